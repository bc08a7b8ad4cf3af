// The whole app from a fresh data folder, driven only by pointer input (and the back key
// for the dialogs, as a person on a phone would use it): the loading scene opens the
// first-time screen; its tutorial (the introduction closed first) is played to the end by
// the computer's hints through the same taps and drags as a person, through the level-up
// on the game-over screen, back to the main menu with the game counted and experience
// won; the next start shows the strip; a game left in the middle (the process gone, the
// store on disk) resumes from its card exactly as its last move saved it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "menu/game_type_options.h"
#include "menu/game_type_options_layout.h"
#include "menu/game_variant_menu_card.h"
#include "menu/main_menu_scene.h"
#include "menu/main_menu_script.h"
#include "platform/key_value_store.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/saved_game_codec.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "shell/game_scene.h"
#include "shell/loading_scene.h"
#include "table/game_scene_script.h"
#include "table/game_view.h"
#include "table/hint_autoplayer.h"
#include "table/table_board_check.h"

namespace {

using Vantrel::Difficulty;
using Vantrel::GameAccessLayer;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::StatisticType;
using Vantrel::StatisticsAccessLayer;

// Whole games, no pixels looked at: a small screen, drawn now and then.
constexpr int kFramesPerDraw = 50;
// A generous bound on the frames of one game at the quickest speed.
constexpr int kGameFrames = 120000;

struct ScreenSize {
    int width;
    int height;
};

// A small 16:9 screen, and one wider than 16:9 (whose canvases take the wide-screen
// reference resolution): the same taps reach the same places on both.
class FirstRunEndToEndTest : public HeadlessAppTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    FirstRunEndToEndTest() {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        drawEvery = kFramesPerDraw;
    }
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rummy-first-run-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        HeadlessAppTest::SetUp();
        StartProgram();
    }
    void TearDown() override {
        StopProgram();
        HeadlessAppTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    /// What the program does at its start: the store of the data folder, the player
    /// service, the scenes, the loading scene first.
    void StartProgram() {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder.string())));
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        StorageManager::Start();
        players = std::make_unique<PlayerManager>();
        LoadingScene::Register(app.Scenes());
        MainMenuScene::Register(app.Scenes());
        GameScene::Register(app.Scenes());
        app.Scenes().LoadScene(LoadingScene::kSceneName);
    }
    /// The process ends at once, wherever it is: nothing is saved on the way out.
    void StopProgram() {
        autoplayer = nullptr;
        players.reset();
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
    }
    void Restart() {
        StopProgram();
        CloseApp();
        ASSERT_TRUE(OpenApp());
        StartProgram();
    }

    std::string Scene() { return app.Scenes().ActiveSceneName(); }
    /// Runs frames until the scene is `name` (and has run a few frames), or the bound.
    bool RunUntilScene(const std::string& name, int frames = 2000) {
        for (int i = 0; i < frames && failure.empty(); ++i) {
            Frame();
            PlayTheGameScene();
            if (Scene() == name) {
                Frame(5);
                return true;
            }
        }
        return false;
    }
    MainMenuScript* Menu() {
        for (Engine::GameObject* root : app.Tree().Roots()) {
            if (auto* found = root->GetComponentInChildren<MainMenuScript>()) return found;
        }
        return nullptr;
    }
    GameSceneScript* Driver() {
        for (Engine::GameObject* root : app.Tree().Roots()) {
            if (auto* found = root->GetComponentInChildren<GameSceneScript>()) return found;
        }
        return nullptr;
    }
    GameTypeOptions* ShownOptions() {
        MainMenuScript* menu = Menu();
        Engine::GameObject* shown = menu ? menu->CurrentMenu() : nullptr;
        return shown ? shown->GetComponent<GameTypeOptions>() : nullptr;
    }
    GameVariantMenuCard* StripCard(GameMode mode) {
        GameTypeOptions* strip = ShownOptions();
        if (!strip || strip->isFirstTime) return nullptr;
        for (MainMenuCard* card : strip->MainMenuCards()) {
            auto* variant = static_cast<GameVariantMenuCard*>(card);
            if (variant->gameVariant == mode) return variant;
        }
        return nullptr;
    }
    /// The person's seat of a game scene is played by the hints, through the pointer.
    void PlayTheGameScene() {
        GameSceneScript* driver = Driver();
        if (!autoplay || !driver || driver->Object()->GetComponent<HintAutoplayer>()) return;
        autoplayer = driver->Object()->AddComponent<HintAutoplayer>();
        autoplayer->driver = driver;
        if (Engine::GameObject* playArea = driver->Object()->Parent()->FindChild("PlayArea")) {
            autoplayer->hintButton = playArea->FindChild("HintButton");
        }
        autoplayer->failed = [this](const std::string& report) { failure = report; };
    }
    /// The game as the store holds it on disk (StorageManager keeps the live board it
    /// saved, whose cards the table may have turned since).
    static std::shared_ptr<Vantrel::RummyBoard> StoredGame() {
        std::string error;
        auto board = SavedGameCodec::Decode(
            Platform::KeyValueStore::Shared().GetString(StorageManager::LOCAL_SAVED_GAME_KEY), error);
        EXPECT_NE(board, nullptr) << error;
        return board;
    }
    /// The saved form of a board with every card's face left out: the faces are the
    /// table's to turn as it lays the cards out (the person's own face up, the rest down),
    /// and a save keeps them as they were when its move was made.
    static std::string WithoutFaces(const Vantrel::RummyBoard& board) {
        SavedGameCodec::Json json = SavedGameCodec::ToJson(board);
        ClearFaces(json);
        return json.dump();
    }
    static void ClearFaces(SavedGameCodec::Json& json) {
        if (json.is_object()) {
            if (json.contains("currentState")) json["currentState"] = 0;
            for (auto& [name, member] : json.items()) ClearFaces(member);
        } else if (json.is_array()) {
            for (auto& element : json) ClearFaces(element);
        }
    }
    static int Games(GameMode mode) {
        int games = 0;
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
            games += StatisticsAccessLayer::GetStatistic(mode, StatisticType::GameCount, difficulty);
        }
        return games;
    }

    std::filesystem::path folder;
    std::unique_ptr<PlayerManager> players;
    HintAutoplayer* autoplayer = nullptr;
    /// Whether the hints play the person's seat of the game scenes.
    bool autoplay = true;
    std::string failure;
};

TEST_P(FirstRunEndToEndTest, TutorialThenStripThenAGameResumedAfterTheProcessWasKilled) {
    // The first start: the loading scene sets up the first run and opens the first-time screen.
    ASSERT_TRUE(RunUntilScene(MainMenuScene::kSceneName)) << Scene();
    ASSERT_NE(ShownOptions(), nullptr);
    ASSERT_TRUE(ShownOptions()->isFirstTime);
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 1);
    EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 0);

    // The tutorial, played to its end and through the game-over screen's level-up.
    Tap(Menu()->CurrentMenu()->FindInChildren(
        GameTypeOptionsLayout::kFirstTimeTable.Part(GameTypeOptionsLayout::FirstTimeId::PlayButton).name));
    ASSERT_TRUE(RunUntilScene(GameScene::kTwoPlayerScene)) << Scene();
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), Vantrel::GameType::Tutorial);
    ASSERT_TRUE(RunUntilScene(MainMenuScene::kSceneName, kGameFrames)) << Scene() << ": " << failure;
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(StorageManager::LocalFlag(GameSceneScript::GAME_INTRO_FLAG)) << "the introduction was shown";
    EXPECT_EQ(Games(GameMode::Standard), 1);
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(GameMode::Standard, StatisticType::GameCount, Difficulty::Easy), 1);
    EXPECT_GT(StatisticsAccessLayer::GetExperience(), 0);
    EXPECT_GE(PlayerManager::GetCurrentLevel(), 2);
    EXPECT_EQ(StorageManager::SavedGame(), nullptr) << "a finished game offers no resume";

    // The next start shows the strip of mode cards, none of them to resume.
    Restart();
    ASSERT_TRUE(RunUntilScene(MainMenuScene::kSceneName)) << Scene();
    ASSERT_NE(StripCard(GameMode::Standard), nullptr) << "the strip, not the first-time screen";
    EXPECT_FALSE(StripCard(GameMode::Standard)->IsResume());

    // A Standard game, left in the middle of the person's turn, after the draw.
    Tap(StripCard(GameMode::Standard)->Object());
    ASSERT_TRUE(RunUntilScene(GameScene::kTwoPlayerScene)) << Scene();
    auto inTheMiddle = [this] {
        GameSceneScript* driver = Driver();
        const auto& board = driver->Board();
        return autoplayer && autoplayer->PersonMoves() >= 6 && board && board->Stage() == GameStage::Meld &&
               board->CurrentPlayer() == Vantrel::PlayerId::One && !driver->View()->Animating();
    };
    for (int i = 0; i < kGameFrames && failure.empty() && !inTheMiddle(); ++i) Frame();
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(inTheMiddle());
    auto stored = StoredGame();
    ASSERT_NE(stored, nullptr);
    const std::string before = SavedGameCodec::ToText(*stored);

    // Killed; the next start offers the game on its card, and the card resumes it.
    Restart();
    ASSERT_TRUE(RunUntilScene(MainMenuScene::kSceneName)) << Scene();
    ASSERT_NE(StripCard(GameMode::Standard), nullptr);
    ASSERT_TRUE(StripCard(GameMode::Standard)->IsResume());
    autoplay = false;
    Tap(StripCard(GameMode::Standard)->Object());
    ASSERT_TRUE(RunUntilScene(GameScene::kTwoPlayerScene)) << Scene();
    GameSceneScript* driver = Driver();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(driver->Board(), nullptr);
    EXPECT_EQ(WithoutFaces(*driver->Board()), WithoutFaces(*stored));
    // The person's turn, waiting for the person: nothing moves on by itself, and the
    // store still holds exactly what it held before the kill.
    Frame(100);
    EXPECT_EQ(SavedGameCodec::ToText(*StoredGame()), before);
    EXPECT_EQ(TableBoardCheck::Disagreement(*driver->View(), *driver->Board()), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstRunEndToEndTest,
                         ::testing::Values(ScreenSize{480, 270}, ScreenSize{1280, 540}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
