// The start of the app: the first run sets up the balances (the coins of level 1 and 200
// chips), the first session, a tutorial for a player without experience and the mark
// that the set-up is done, then the main menu opens; later starts touch none of it and
// open the main menu at once; and the start reaches the main menu even without a player
// service.
#include "shell/loading_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/currency_manager.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/storage_manager.h"
#include "shell/loading_scene_script.h"

namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Vantrel::GameAccessLayer;
using Vantrel::GameType;

constexpr int kLevelOneCoins = 750;
const std::vector<LevelDefinition> kLevels = {{1, 0, kLevelOneCoins}, {2, 100, 300}, {3, 300, 400}};
constexpr const char* kMainMenu = LoadingSceneScript::MAIN_MENU_SCENE;

class LoadingSceneTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        PlayerManager::SetLevels(kLevels);
        FreshInstall();
        LoadingScene::Register(app.Scenes());
        // The menu itself is another screen's business: here it is only somewhere to go.
        app.Scenes().RegisterScene(kMainMenu, [] { Engine::GameObject::Create("Menu"); });
    }
    void TearDown() override {
        players.reset();
        PlayerManager::ResetLevels();
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        HeadlessAppTest::TearDown();
    }
    // An empty store, loaded afresh, and a new player service.
    void FreshInstall() {
        players.reset();
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        StorageManager::Start();
        players = std::make_unique<PlayerManager>();
    }
    // A store as an earlier run of the app left it.
    void AfterEarlierRun(std::int64_t coins, std::int64_t chips, int experience) {
        CurrencyManager::SetIsCurrencyUnlocked(true);
        CurrencyManager::SetCurrency(coins);
        CurrencyManager::SetIsChipsCurrencyUnlocked(true);
        CurrencyManager::SetChips(chips);
        StorageManager::StatisticsObject()["Experience"] = std::to_string(experience);
        StorageManager::StatisticsUpdated();
        StorageManager::SetLocalValue(LoadingSceneScript::FIRST_RUN_DONE_KEY, "false");
        GameAccessLayer::UpdateCurrentGame(GameType::Single);
    }
    void Start() { app.Scenes().LoadScene(LoadingScene::kSceneName); }
    std::string Scene() { return app.Scenes().ActiveSceneName(); }
    std::unique_ptr<PlayerManager> players;
};

TEST_F(LoadingSceneTest, FirstRunGivesTheBalancesAndATutorialAndMarksTheSetUpDone) {
    Start();
    Frame();
    // The first frame only shows the scene (written for people to look at).
    EXPECT_EQ(app.TargetFrameRate(), LoadingSceneScript::TARGET_FRAME_RATE);
    EXPECT_FALSE(CurrencyManager::IsCurrencyUnlocked());
    std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
    EXPECT_TRUE(app.SaveScreenshot(std::string(RUMMY_SCREENSHOT_DIR) + "/loading.png"));
    Frame();
    EXPECT_TRUE(CurrencyManager::IsCurrencyUnlocked());
    EXPECT_TRUE(CurrencyManager::IsChipsCurrencyUnlocked());
    EXPECT_EQ(CurrencyManager::CurrentBalance(), kLevelOneCoins);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 200);
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 1);
    // The set-up pauses before it stores anything.
    EXPECT_TRUE(StorageManager::LocalValue(LoadingSceneScript::FIRST_RUN_DONE_KEY).is_null());
    Frame(14);  // 0.28 s
    EXPECT_EQ(Scene(), LoadingScene::kSceneName);
    EXPECT_FALSE(GameAccessLayer::IsFirstSession());
    Frame(2);
    EXPECT_EQ(StorageManager::LocalValue(LoadingSceneScript::FIRST_RUN_DONE_KEY), "false");
    EXPECT_TRUE(GameAccessLayer::IsFirstSession());
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Tutorial);
    EXPECT_EQ(Scene(), kMainMenu);
    // The choice reached the store, not only the memory.
    GameAccessLayer::Reset();
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Tutorial);
}

TEST_F(LoadingSceneTest, FirstRunBalancesAndGameTypeFollowWhatTheStoreAlreadyHolds) {
    struct Case {
        const char* what;
        bool coinsUnlocked, chipsUnlocked;
        int experience;
        std::int64_t coins, chips;
        GameType gameType;
    };
    const Case cases[] = {
        {"nothing yet", false, false, 0, kLevelOneCoins, 200, GameType::Tutorial},
        {"coins unlocked by a level", true, false, 150, 40, 200, GameType::Single},
        {"chips already there", false, true, 0, kLevelOneCoins, 40, GameType::Tutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        CurrencyManager::SetCurrency(40);
        CurrencyManager::SetChips(40);
        if (c.coinsUnlocked) CurrencyManager::SetIsCurrencyUnlocked(true);
        if (c.chipsUnlocked) CurrencyManager::SetIsChipsCurrencyUnlocked(true);
        StorageManager::StatisticsObject()["Experience"] = std::to_string(c.experience);
        StorageManager::StatisticsUpdated();
        Start();
        Frame(20);
        EXPECT_EQ(Scene(), kMainMenu);
        EXPECT_EQ(CurrencyManager::CurrentBalance(), c.coins);
        EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), c.chips);
        EXPECT_EQ(GameAccessLayer::GetCurrentGame(), c.gameType);
        EXPECT_TRUE(GameAccessLayer::IsFirstSession());
    }
}

TEST_F(LoadingSceneTest, LaterStartsTouchNothingAndOpenTheMainMenuAtOnce) {
    AfterEarlierRun(1234, 56, 0);
    Start();
    Frame(2);
    // The frame that read the store asked for the menu; it opened at that frame's end.
    EXPECT_EQ(Scene(), kMainMenu);
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 1234);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 56);
    EXPECT_FALSE(GameAccessLayer::IsFirstSession());
    // Experience 0 would make a first run a tutorial; a later start keeps the choice.
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Single);
    EXPECT_NE(app.Tree().Find("Menu"), nullptr);
}

TEST_F(LoadingSceneTest, TheMainMenusPreparationFillsTheFirstRunsPauseAndALaterStartWaitsForNone) {
    // Each step of the menu's preparation notes the frame it ran in and the scene then.
    std::vector<std::uint64_t> frames;
    std::vector<std::string> scenes;
    constexpr int kSteps = 10;
    app.Scenes().SetPreparation(kMainMenu, [&] {
        std::vector<Engine::SceneManager::PreparationStep> steps;
        for (int i = 0; i < kSteps; ++i) {
            steps.push_back([&] {
                frames.push_back(app.FrameCount());
                scenes.push_back(Scene());
            });
        }
        return steps;
    });
    // A first run: the menu opens when it opens without a preparation (the pause's end),
    // every step having run in the pause, no frame carrying more than its share.
    Start();
    std::uint64_t opened = 0;
    for (int frame = 0; frame < 40 && !opened; ++frame) {
        Frame();
        if (Scene() == kMainMenu) opened = app.FrameCount();
    }
    EXPECT_EQ(opened, 17u) << "the store is read in frame 2, the pause is 15 frames";
    ASSERT_EQ(static_cast<int>(frames.size()), kSteps);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), LoadingScene::kSceneName), kSteps);
    std::map<std::uint64_t, int> perFrame;
    for (std::uint64_t frame : frames) ++perFrame[frame];
    EXPECT_GE(perFrame.size(), 5u) << "spread over the pause";
    for (const auto& [frame, count] : perFrame) EXPECT_LE(count, 1) << "frame " << frame;

    // A later start opens the menu at once, without a frame for the preparation.
    frames.clear();
    FreshInstall();
    AfterEarlierRun(1234, 56, 0);
    Start();
    Frame(2);
    EXPECT_EQ(Scene(), kMainMenu);
    EXPECT_TRUE(frames.empty());
}

TEST_F(LoadingSceneTest, WithoutAPlayerServiceTheStartStillReachesTheMainMenu) {
    players.reset();
    LogCapture log;
    Start();
    Frame(20);
    EXPECT_EQ(Scene(), kMainMenu);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "there is no player manager"));
    EXPECT_EQ(StorageManager::LocalValue(LoadingSceneScript::FIRST_RUN_DONE_KEY), "false");
}

}  // namespace
