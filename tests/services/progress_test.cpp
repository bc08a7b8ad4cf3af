// Statistics, experience, levels and the local outbox.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_fixtures.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/currency_manager.h"
#include "services/play_fab_manager.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "utc_moment.h"

namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::StatisticsAccessLayer;
using Vantrel::StatisticType;

// Five levels with rising steps and prizes; beyond level 5 every 2000 points is a level.
const std::vector<LevelDefinition> kLevels = {
    {1, 0, 500}, {2, 100, 200}, {3, 300, 300}, {4, 600, 400}, {5, 1000, 500},
};

// Gives each test a fresh store, the small level table above and one initialized player manager.
// The table is set before the manager starts, so that its first level is worked out from these
// rows.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServicesTest::FreshStore();
        PlayerManager::SetLevels(kLevels);
        player = std::make_unique<PlayerManager>();
        PlayerManager::Initialize();
    }
    void TearDown() override {
        // The manager goes before the table it reads. The clock is put back because the weekly
        // test sets it to a fixed moment.
        player.reset();
        PlayerManager::ResetLevels();
        Platform::Clock::UseRealDateTime();
    }

    // The first manager built becomes the shared one behind the static calls. A test may reset it
    // early to see how they answer without it.
    std::unique_ptr<PlayerManager> player;
};

TEST_F(ProgressTest, GamesAreCountedPerModeAndDifficultyInTheStoreAndTheOutbox) {
    StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, Difficulty::Easy, true, 250);
    StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, Difficulty::Easy, true, 260);
    StatisticsAccessLayer::RecordGameStatistics(GameMode::Contract, Difficulty::Hard, false, 80);

    const auto& statistics = StorageManager::StatisticsObject();
    // The store keeps counts as text, while the outbox answers with numbers.
    EXPECT_EQ(statistics["Standard.GameCount.Easy"], "2");
    EXPECT_EQ(statistics["Standard.Victory.Easy"], "2");
    // A count that has never risen has no key at all, and GetStatistic reads such a missing key as
    // 0.
    EXPECT_FALSE(statistics.contains("Standard.Loss.Easy"));
    EXPECT_EQ(statistics["Contract.Loss.Hard"], "1");
    EXPECT_EQ(PlayFabManager::PendingStatistic("Standard.GameCount.Easy"), 2);
    EXPECT_EQ(PlayFabManager::PendingStatistic("Standard.Victory.Easy"), 2);
    EXPECT_EQ(PlayFabManager::PendingStatistic("Contract.Loss.Hard"), 1);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Standard, StatisticType::Victory, Difficulty::Easy), 2);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::ThreePlayers, StatisticType::Victory, Difficulty::Easy), 0);

    // Written and flushed with the app state: a restart reads the same counts.
    StorageManager::Shutdown();
    StorageManager::Start();
    // The lost contract game counts as a game played too, so its GameCount is 1 after the restart.
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Contract, StatisticType::GameCount, Difficulty::Hard), 1);
}

TEST_F(ProgressTest, StatisticNamesFollowModeTypeAndDifficulty) {
    // The difficulty is an int so that a row can hold a value outside the enumeration. The two
    // names come from separate functions, which differ only for unknown values.
    struct Case {
        GameMode mode;
        StatisticType type;
        int difficulty;
        const char* local;
        const char* outbox;
    };
    // Experience ignores mode and difficulty. For unknown values the local name falls back or
    // leaves the part out, while the outbox name carries the number: mode 9 gives "Standard"
    // against "9", difficulty 7 gives nothing against ".7".
    const Case cases[] = {
        {GameMode::Standard, StatisticType::GameCount, 0, "Standard.GameCount.Easy", "Standard.GameCount.Easy"},
        {GameMode::ThreePlayers, StatisticType::Victory, 1, "ThreePlayers.Victory.Medium", "ThreePlayers.Victory.Medium"},
        {GameMode::Contract, StatisticType::Loss, 3, "Contract.Loss.Expert", "Contract.Loss.Expert"},
        {GameMode::Contract, StatisticType::Experience, 2, "Experience", "Experience"},
        {static_cast<GameMode>(9), StatisticType::Loss, 2, "Standard.Loss.Hard", "9.Loss.Hard"},
        {GameMode::Standard, StatisticType::Victory, 7, "Standard.Victory", "Standard.Victory.7"},
    };
    for (const Case& c : cases) {
        const auto difficulty = static_cast<Difficulty>(c.difficulty);
        EXPECT_EQ(StatisticsAccessLayer::StatisticName(c.mode, c.type, difficulty), c.local);
        EXPECT_EQ(PlayFabManager::CreateStatisticName(c.mode, difficulty, c.type), c.outbox);
    }
    // Online names carry the word Online where the difficulty would stand.
    EXPECT_EQ(StatisticsAccessLayer::OnlineStatisticName(GameMode::ThreePlayers, StatisticType::Victory),
              "ThreePlayers.Victory.Online");
    // An unknown type leaves its part empty but keeps both dots.
    EXPECT_EQ(StatisticsAccessLayer::OnlineStatisticName(GameMode::Standard, static_cast<StatisticType>(8)),
              "Standard..Online");
}

TEST_F(ProgressTest, StoredCountsAreReadLeniently) {
    auto& statistics = StorageManager::StatisticsObject();
    // Leading digits count and the rest is dropped, so this reads as 12; text without leading
    // digits reads as 0. A JSON number, as for Experience below, is accepted like text.
    statistics["Standard.GameCount.Easy"] = "12abc";
    statistics["Standard.Victory.Easy"] = "not a number";
    statistics["Experience"] = 42;
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Standard, StatisticType::GameCount, Difficulty::Easy), 12);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Standard, StatisticType::Victory, Difficulty::Easy), 0);
    EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 42);
    EXPECT_EQ(StatisticsAccessLayer::GetOnlineStatistic(GameMode::Standard, StatisticType::Victory), 0);
}

TEST_F(ProgressTest, LevelAndProgressFollowTheTableAndContinueBeyondIt) {
    struct Case {
        int experience;
        int level;
        float progress;
    };
    // Progress is the share of the current level's step already earned, with a floor of 0.01. At
    // 450 it is (450 - 300) / (600 - 300) = 0.5, and at 999 it is 399 / 400 = 0.9975. At 5500 the
    // 4500 points past the last row make two steps of 2000 with 500 left over: level 7 and 500 /
    // 2000 = 0.25.
    const Case cases[] = {
        {0, 1, 0.01f},        // at a threshold: the floor, not 0
        {50, 1, 0.5f},
        {100, 2, 0.01f},
        {450, 3, 0.5f},
        {999, 4, 0.9975f},
        {1000, 5, 0.01f},
        {2999, 5, 0.9995f},   // last row at 1000: level 6 starts at 3000
        {5500, 7, 0.25f},     // 1000 + 4500: two levels beyond the table
    };
    for (const Case& c : cases) {
        StorageManager::StatisticsObject()["Experience"] = std::to_string(c.experience);
        // The store was changed directly, so the event is raised by hand to make the manager work
        // out the level again.
        StatisticsAccessLayer::PlayerExperienceUpdated().Invoke();
        EXPECT_EQ(PlayerManager::GetCurrentLevel(), c.level) << c.experience;
        // The tolerance absorbs float rounding yet is fine enough to tell 0.9995 from a full 1.
        EXPECT_NEAR(PlayerManager::GetLevelCompletionPercent(), c.progress, 1e-4) << c.experience;
        EXPECT_EQ(PlayerManager::GetExperience(), c.experience);
    }
    EXPECT_EQ(PlayerManager::ExperienceForLevel(2), 100);
    // Two levels past the table: 1000 + 2 * 2000.
    EXPECT_EQ(PlayerManager::ExperienceForLevel(7), 5000);
    EXPECT_EQ(PlayerManager::GetCoinsForLevel(4), 400);
    EXPECT_EQ(PlayerManager::GetCoinsForLevel(12), 500);  // beyond the table: the last prize
    // Below the first level there is no prize, unlike above the last one.
    EXPECT_EQ(PlayerManager::GetCoinsForLevel(0), 0);
}

TEST_F(ProgressTest, ExperienceRaisesTheLevelAndPaysOnlyTheLastLevelsPrize) {
    int infoUpdates = 0;
    Platform::Subscription info = PlayerManager::PlayerInfoUpdated().Subscribe([&infoUpdates]() { ++infoUpdates; });
    // Passes the thresholds at 100 and 300, but only level 3's prize of 300 is paid, not the 200
    // of level 2.
    StatisticsAccessLayer::RecordExperience(350);  // level 1 -> 3
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 3);
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 300);
    EXPECT_TRUE(CurrencyManager::IsCurrencyUnlocked());

    // 350 + 700 passes 600 and 1000. Level 4's prize of 400 is skipped, so the balance is 300 +
    // 500 = 800.
    StatisticsAccessLayer::RecordExperience(700);  // 1050: level 3 -> 5, prize of 5 only
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 5);
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 800);
    // The outbox adds up both prizes as well.
    EXPECT_EQ(PlayFabManager::PendingCurrency(CurrencyManager::COIN_CODE), 800);

    StatisticsAccessLayer::RecordExperience(10);  // same level: no prize
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 800);
    EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 1060);
    EXPECT_EQ(StorageManager::StatisticsObject()["Experience"], "1060");
    EXPECT_EQ(PlayFabManager::PendingStatistic("Experience"), 1060);
    // One update for each recording, including the last one, which left the level as it was.
    EXPECT_EQ(infoUpdates, 3);
}

TEST_F(ProgressTest, AnExperienceUpdateAboveLevelOneUnlocksCoins) {
    // 150 points lie in level 2, whose prize is 200. Writing to the store alone unlocks nothing;
    // the event does.
    StorageManager::StatisticsObject()["Experience"] = "150";
    EXPECT_FALSE(CurrencyManager::IsCurrencyUnlocked());
    StatisticsAccessLayer::PlayerExperienceUpdated().Invoke();
    EXPECT_TRUE(CurrencyManager::IsCurrencyUnlocked());
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);  // unlocked, no prize
}

TEST_F(ProgressTest, WithoutASharedInstanceTheStaticCallsAnswerDefaults) {
    // Removes the only manager, so the static calls have no instance to ask.
    player.reset();
    bool called = false;
    LogCapture log;
    PlayerManager::Initialize([&called]() { called = true; });
    // The handler is still called (start-up waits for it), with the reason logged.
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "there is no player manager"));
    // 0 means that no level is known; real levels start at 1.
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 0);
    EXPECT_EQ(PlayerManager::GetLevelCompletionPercent(), 0.0f);
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerManager::State::Started);
    EXPECT_EQ(PlayerManager::GetAccountType(), PlayerManager::AccountType::None);
    EXPECT_FALSE(PlayerManager::GetPlayerName().has_value());
    // Experience is still recorded; no level is known, so no prize is paid.
    StatisticsAccessLayer::RecordExperience(5000);
    EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 5000);
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);
}

TEST_F(ProgressTest, InitializeRunsOnceAndCallsTheHandlerEveryTime) {
    // SetUp has already initialized the manager, so both calls below are repeats.
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerManager::State::Started);
    // Would be level 3 if it were read again. The level staying at 1 shows that a repeat only
    // calls the handler.
    StorageManager::StatisticsObject()["Experience"] = "400";
    int handled = 0;
    PlayerManager::Initialize([&handled]() { ++handled; });
    PlayerManager::Initialize([&handled]() { ++handled; });
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 1);  // no second experience update
    // A second manager does not take the shared place.
    PlayerManager other;
    EXPECT_EQ(PlayerManager::Shared(), player.get());
}

TEST_F(ProgressTest, WeeklyResetMomentIsTheComingSundayMidnightAndStoredOncePerWeek) {
    const auto wednesday = ServicesTest::UtcMoment(2026, 12, 23, 14, 30);
    Platform::Clock::SetUtcNow(wednesday);
    StatisticsAccessLayer::CheckWeeklyReset();
    // Held as a copy, so that it can be compared with what the later check leaves in the store.
    const auto stored = StorageManager::LocalValue(StatisticsAccessLayer::WEEKLY_RESET_TIME_KEY);
    ASSERT_TRUE(stored.is_string());
    const std::time_t reset = std::stoll(stored.get<std::string>());
    std::tm local{};
    // The moment is midnight in local time, so it is taken apart in the machine's own zone. In a
    // UTC zone it is 27 December 00:00, 81.5 hours after the Wednesday set above.
    localtime_r(&reset, &local);
    EXPECT_EQ(local.tm_wday, 0);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_GT(reset, std::chrono::system_clock::to_time_t(wednesday));
    // Never more than a week ahead, whatever the zone.
    EXPECT_LE(reset - std::chrono::system_clock::to_time_t(wednesday), 7 * 24 * 3600);

    // Later the same week: the stored moment stays.
    Platform::Clock::SetUtcNow(wednesday + std::chrono::hours(48));
    StatisticsAccessLayer::CheckWeeklyReset();
    EXPECT_EQ(StorageManager::LocalValue(StatisticsAccessLayer::WEEKLY_RESET_TIME_KEY), stored);

    // Past the moment: the next Sunday, a week later.
    Platform::Clock::SetUtcNow(std::chrono::system_clock::from_time_t(reset) + std::chrono::hours(1));
    StatisticsAccessLayer::CheckWeeklyReset();
    const std::time_t next = std::stoll(StorageManager::LocalValue(StatisticsAccessLayer::WEEKLY_RESET_TIME_KEY)
                                            .get<std::string>());
    // A local week in which the clocks change lasts 167 or 169 hours, hence the hour of tolerance.
    EXPECT_NEAR(static_cast<double>(next - reset), 7 * 24 * 3600.0, 3600.0);  // a summer-time change at most
}

TEST_F(ProgressTest, WinningsGoToTheWeeklyOutboxTotalOnly) {
    // The fraction is dropped, not rounded: the total is 1250, where rounding would give 1251.
    StatisticsAccessLayer::RecordWinnings(350.9);
    StatisticsAccessLayer::RecordWinnings(900);
    EXPECT_EQ(PlayFabManager::PendingStatistic("Tournament.Weekly"), 1250);
    EXPECT_FALSE(StorageManager::StatisticsObject().contains("Tournament.Weekly"));
    // Recording winnings also sets the weekly reset moment, without a separate call to
    // CheckWeeklyReset.
    EXPECT_FALSE(StorageManager::LocalValue(StatisticsAccessLayer::WEEKLY_RESET_TIME_KEY).is_null());
}

TEST_F(ProgressTest, OutboxTotalsAddUpAndClearByKind) {
    PlayFabManager::PublishStatisticsUpdate("Experience", 60, true);
    // Amounts are added with their sign: 60 - 10 = 50.
    PlayFabManager::PublishStatisticsUpdate("Experience", -10, false);
    PlayFabManager::PublishCurrencyUpdate("CH", 900, true);
    PlayFabManager::PublishThemeUnlock("Ocean", true);
    auto& outbox = StorageManager::PlayfabObject();
    EXPECT_EQ(outbox["Statistics"]["Experience"], 50);
    EXPECT_EQ(outbox["Currencies"]["CH"], 900);
    EXPECT_EQ(outbox["Unlocks"], StorageManager::Json::array());

    // Removes the whole Statistics entry and leaves the currencies waiting; each kind is cleared
    // on its own.
    PlayFabManager::ClearStatisticsCache();
    EXPECT_FALSE(StorageManager::PlayfabObject().contains("Statistics"));
    EXPECT_EQ(PlayFabManager::PendingCurrency("CH"), 900);
    PlayFabManager::ClearCurrencyCache();
    // A cleared currency reads as 0, like one never published.
    EXPECT_EQ(PlayFabManager::PendingCurrency("CH"), 0);
}

// ----- The level table -------------------------------------------------------------------

TEST(LevelTableTest, TheGamesTableStartsAtLevelOneAndRisesSteadily) {
    // Drops the table in use, so that Levels() below loads the game's own one while the log is
    // being captured.
    PlayerManager::ResetLevels();
    LogCapture capture;
    const auto& levels = PlayerManager::Levels();
    EXPECT_FALSE(capture.Contains("Could not load levels"));
    // Stops here on a wrong size, since front() on an empty table would be invalid.
    ASSERT_EQ(levels.size(), 50u);
    EXPECT_EQ(levels.front().level, 1);
    EXPECT_EQ(levels.front().xpThreshold, 0);
    int previousStep = 0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Levels run without gaps: index i holds level i + 1.
        EXPECT_EQ(levels[i].level, static_cast<int>(i) + 1);
        const int step = levels[i].xpThreshold - levels[i - 1].xpThreshold;
        // Steps may repeat but not shrink. As the first is compared with 0, the thresholds cannot
        // fall either.
        EXPECT_GE(step, previousStep) << "level " << levels[i].level;
        // Beyond the table a level costs 2000; the table never asks for more.
        EXPECT_LE(step, PlayerManager::EXPERIENCE_PER_EXTRA_LEVEL) << "level " << levels[i].level;
        EXPECT_GT(levels[i].coins, 0);
        previousStep = step;
    }
    PlayerManager::ResetLevels();
}

TEST(LevelTableTest, MalformedTablesAreRefusedWithTheReason) {
    // Covers text that is not JSON, a wrong outer type, an empty list, a missing prize, and prizes
    // given as text, negative, fractional or too large for a 32-bit int. After these come a
    // repeated level, a repeated threshold and a row that is not an object.
    const char* bad[] = {
        "",
        "{}",
        "[]",
        R"([{"level":1,"xpThreshold":0}])",
        R"([{"level":1,"xpThreshold":0,"coins":"5"}])",
        R"([{"level":1,"xpThreshold":0,"coins":-5}])",
        R"([{"level":1,"xpThreshold":0,"coins":1.5}])",
        R"([{"level":1,"xpThreshold":0,"coins":99999999999}])",
        R"([{"level":1,"xpThreshold":0,"coins":5},{"level":1,"xpThreshold":10,"coins":5}])",
        R"([{"level":1,"xpThreshold":10,"coins":5},{"level":2,"xpThreshold":10,"coins":5}])",
        R"([5])",
    };
    for (const char* text : bad) {
        // New for each text, so that a message from an earlier one cannot pass for this one's
        // reason.
        std::string error;
        EXPECT_FALSE(PlayerManager::ParseLevels(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // An unknown key such as "note" is ignored, and a single row is enough for a table.
    auto good = PlayerManager::ParseLevels(R"([{"level":1,"xpThreshold":0,"coins":5,"note":"x"}])", error);
    ASSERT_TRUE(good.has_value()) << error;
    EXPECT_EQ(good->front().coins, 5);
}

TEST(LevelTableTest, AMissingTableIsLoggedAndLevelsStillWork) {
    // Kept to be put back at the end: the root is shared, and later tests need the real resources.
    const std::string root = Platform::Resources::Root();
    Platform::Resources::SetRoot("/nonexistent-rummy-resources");
    // Needed after the change of root, or a table loaded earlier would still be used and nothing
    // would be logged.
    PlayerManager::ResetLevels();
    LogCapture capture;
    EXPECT_TRUE(PlayerManager::Levels().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not load levels"));
    // As if the table held level 1 at 0 without a prize.
    EXPECT_EQ(PlayerManager::LevelForExperience(0), 1);
    // 4500 holds two whole steps of 2000, so the level is 1 + 2 = 3.
    EXPECT_EQ(PlayerManager::LevelForExperience(4500), 3);
    // An empty table has no last prize to repeat, so the answer is 0.
    EXPECT_EQ(PlayerManager::GetCoinsForLevel(3), 0);
    Platform::Resources::SetRoot(root);
    // Forgets the empty table, so that the next use loads from the restored root.
    PlayerManager::ResetLevels();
}

}  // namespace
