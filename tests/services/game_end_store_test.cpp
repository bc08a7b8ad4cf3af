// The end of a game killed at every change it makes to the store's files, in every mode
// and for a forfeit: the next process finds either the game still saved and not counted
// (its resume counts it) or the game counted once, with its outcome, its experience and
// the prize of the level it reached, and no saved game. Each kill is real: a forked
// child ends the game and dies by SIGKILL just before its N-th change to a file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board_fixtures.h"
#include "killing_file_system.h"
#include "platform/file_size_limit.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/uuid.h"
#include "rules/rummy_configuration.h"
#include "services/currency_manager.h"
#include "services/play_fab_manager.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"

namespace {

namespace fs = std::filesystem;
using Platform::KeyValueStore;
using Vantrel::Difficulty;
using Vantrel::GameAccessLayer;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;
using Vantrel::StatisticsAccessLayer;
using Vantrel::StatisticType;

struct GameEndCase {
    const char* name;
    GameMode mode;
    /// The person gives up in the middle instead of the game being played to its end.
    bool forfeit;
};

void PrintTo(const GameEndCase& c, std::ostream* out) { *out << c.name; }

constexpr Difficulty kDifficulty = Difficulty::Hard;
/// Any experience takes the player from level 1 to level 2, whose prize is paid.
constexpr int kLevelTwoCoins = 200;

// Installs the store of `folder` as a new process would find it.
void OpenFolder(const fs::path& folder) {
    KeyValueStore::SetShared(KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder.string())));
    StorageManager::Shutdown();
    GameAccessLayer::Reset();
    StorageManager::Start();
}

// Closes it again: the last connection's checkpoint changes the files too.
void CloseFolder() {
    StorageManager::Shutdown();
    GameAccessLayer::Reset();
    KeyValueStore::SetShared(KeyValueStore::OpenInMemory());
}

// What the game-over path of a process does with the saved game: resume it, end it,
// and show the experience as the game-over screen does.
void EndSavedGame(const std::shared_ptr<Vantrel::RummyBoard>& board, bool forfeit) {
    board->ResumeGame();
    if (forfeit) {
        board->ForfeitForPlayer(PlayerId::One);
    } else {
        board->EndHand();
    }
    ASSERT_EQ(board->Stage(), GameStage::GameOver);
    board->RecordExperience();
}

class GameEndStoreTest : public ::testing::TestWithParam<GameEndCase> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rummy-game-end-" + Platform::Uuid::NewRandom().ToString());
        fs::create_directories(root / "before");
        PlayerManager::SetLevels({{1, 0, 500}, {2, 1, kLevelTwoCoins}, {3, 100000, 900}});
    }
    void TearDown() override {
        CloseFolder();
        PlayerManager::ResetLevels();
        fs::remove_all(root);
    }

    // Plays a game in `before` up to the moment its end is recorded: the last hand over
    // (or, for a forfeit, a turn in the middle of the game), and keeps the files as the
    // store left them then.
    void PrepareGameEnd() {
        OpenFolder(root / "play");
        Platform::Random::Seed(7);
        auto config = std::make_shared<Vantrel::RummyConfiguration>(GetParam().mode);
        config->SetDifficulty(kDifficulty);
        auto board = std::make_shared<Vantrel::RummyBoard>(config);
        board->SaveGame();
        const fs::path store = Platform::StoreFileInFolder((root / "play").string());
        auto keep = [&] {
            for (const std::string suffix : {"", "-wal"}) {
                const fs::path file(store.string() + suffix);
                if (fs::exists(file)) {
                    fs::copy_file(file, root / "before" / file.filename(), fs::copy_options::overwrite_existing);
                }
            }
        };
        if (GetParam().forfeit) {
            ASSERT_TRUE(ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) {
                return b.Stage() == GameStage::Meld && b.ScoreCard()->HandCount() >= 1;
            }));
            keep();
        } else {
            while (board->Stage() != GameStage::GameOver) {
                ASSERT_TRUE(ServicesTest::PlayUntil(
                    *board, [](const Vantrel::RummyBoard& b) { return b.Stage() == GameStage::HandOver; }));
                keep();
                board->EndHand();
            }
        }
        CloseFolder();
    }

    // A child process that ends the saved game of a copy of `before` and is killed
    // just before its change number `killAt` (0: never). Returns the number of changes
    // when it was not killed, -1 when it was.
    int EndGameInChild(int killAt) {
        const fs::path work = root / "work";
        fs::remove_all(work);
        fs::copy(root / "before", work);
        const fs::path changesFile = root / "changes";
        const pid_t child = fork();
        if (child == 0) {
            ServicesTest::KillingFileSystem killing(killAt);
            OpenFolder(work);
            PlayerManager manager;
            PlayerManager::Initialize();
            auto board = GameAccessLayer::SavedGame(Vantrel::GameType::Single);
            if (board) EndSavedGame(board, GetParam().forfeit);
            CloseFolder();
            std::ofstream(changesFile) << ServicesTest::KillingFileSystem::Changes();
            _exit(board && !::testing::Test::HasFailure() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed; kill at " << killAt;
        int changes = 0;
        std::ifstream(changesFile) >> changes;
        return changes;
    }

    fs::path root;
};

TEST_P(GameEndStoreTest, EveryKillLeavesTheGameCountedOnceWithItsExperience) {
    const GameEndCase& c = GetParam();
    PrepareGameEnd();
    const int changes = EndGameInChild(0);
    ASSERT_GT(changes, 0);

    int resumedAfterKill = 0;
    int countedBeforeKill = 0;
    for (int killAt = 1; killAt <= changes; ++killAt) {
        SCOPED_TRACE("killed before change " + std::to_string(killAt) + " of " + std::to_string(changes));
        ASSERT_EQ(EndGameInChild(killAt), -1);

        // The next process: a saved game still there is resumed and ended.
        OpenFolder(root / "work");
        PlayerManager manager;
        PlayerManager::Initialize();
        if (auto saved = GameAccessLayer::SavedGame(Vantrel::GameType::Single)) {
            ++resumedAfterKill;
            EndSavedGame(saved, c.forfeit);
        } else {
            ++countedBeforeKill;
        }

        EXPECT_EQ(KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY), "");
        const int games = StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::GameCount, kDifficulty);
        const int victories = StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::Victory, kDifficulty);
        const int losses = StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::Loss, kDifficulty);
        EXPECT_EQ(games, 1);
        EXPECT_EQ(victories + losses, 1);
        const int difficulty = static_cast<int>(kDifficulty);
        const int experience = c.forfeit ? 0 : victories == 1 ? 60 + 20 * difficulty : 30 + 8 * difficulty;
        EXPECT_EQ(StatisticsAccessLayer::GetExperience(), experience);
        EXPECT_EQ(PlayFabManager::PendingStatistic(StatisticsAccessLayer::EXPERIENCE_STATISTIC), experience);
        EXPECT_EQ(PlayFabManager::PendingStatistic(
                      StatisticsAccessLayer::StatisticName(c.mode, StatisticType::GameCount, kDifficulty)),
                  1);
        const int coins = c.forfeit ? 0 : kLevelTwoCoins;
        EXPECT_EQ(CurrencyManager::CurrentBalance(), coins);
        EXPECT_EQ(PlayFabManager::PendingCurrency(CurrencyManager::COIN_CODE), coins);
        EXPECT_EQ(CurrencyManager::IsCurrencyUnlocked(), !c.forfeit);
        CloseFolder();
        if (HasFailure()) break;
    }
    // Both sides of the commit were hit.
    EXPECT_GT(resumedAfterKill, 0);
    EXPECT_GT(countedBeforeKill, 0);
}

TEST_P(GameEndStoreTest, AnEndTheStoreCannotTakeIsCountedOnlyByTheResume) {
    const GameEndCase& c = GetParam();
    PrepareGameEnd();
    const fs::path work = root / "work";
    fs::copy(root / "before", work);
    {
        OpenFolder(work);
        PlayerManager manager;
        PlayerManager::Initialize();
        auto board = GameAccessLayer::SavedGame(Vantrel::GameType::Single);
        ASSERT_NE(board, nullptr);
        const GameStage stageBefore = board->Stage();
        board->ResumeGame();
        Platform::LogCapture capture;
        {
            // No write reaches a file any more, as on a full disk.
            PlatformTest::FileSizeLimit full(1);
            if (c.forfeit) {
                board->ForfeitForPlayer(PlayerId::One);
            } else {
                board->EndHand();
            }
        }
        // The game is over in memory, and says that progress cannot be saved.
        EXPECT_EQ(board->Stage(), GameStage::GameOver);
        EXPECT_TRUE(StorageManager::SavingFailed());
        EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "progress cannot be saved"));
        // Nothing of the end is counted, not even in memory; the saved game is the one
        // the file holds, from before the end.
        board->RecordExperience();
        EXPECT_EQ(StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::GameCount, kDifficulty), 0);
        EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 0);
        EXPECT_EQ(PlayerManager::GetExperience(), 0);
        EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);
        auto saved = StorageManager::SavedGame();
        ASSERT_NE(saved, nullptr);
        EXPECT_NE(saved, board);
        EXPECT_EQ(saved->Stage(), stageBefore);
        // Once writes succeed again, none stores a part of the end.
        EXPECT_TRUE(KeyValueStore::Shared().SetInt("GameSpeed", 2));
        StorageManager::StatisticsUpdated();
        CloseFolder();
    }
    OpenFolder(work);
    PlayerManager manager;
    PlayerManager::Initialize();
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::GameCount, kDifficulty), 0);
    auto saved = GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    ASSERT_NE(saved, nullptr);
    EndSavedGame(saved, c.forfeit);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(c.mode, StatisticType::GameCount, kDifficulty), 1);
    EXPECT_EQ(StatisticsAccessLayer::GetExperience(), saved->RecordExperience());
    EXPECT_EQ(CurrencyManager::CurrentBalance(), c.forfeit ? 0 : kLevelTwoCoins);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameEndStoreTest,
                         ::testing::Values(GameEndCase{"Standard", GameMode::Standard, false},
                                           GameEndCase{"ThreePlayers", GameMode::ThreePlayers, false},
                                           GameEndCase{"Contract", GameMode::Contract, false},
                                           GameEndCase{"Forfeit", GameMode::Standard, true}),
                         [](const ::testing::TestParamInfo<GameEndCase>& info) { return info.param.name; });

}  // namespace
