#pragma once
// The fixture of the tests of the themed game table: a game of the "GameScene" on the
// headless app (a fresh store, the player service, a single Standard game at the
// quickest speed), built and dealt by Deal, with helpers to read colours off the screen
// and the screenshot folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless_app.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"
#include "shell/game_scene.h"
#include "table/card_fan_controller.h"
#include "table/game_scene_script.h"
#include "table/game_view.h"

// A game at the table of the "GameScene", dealt, with the theme chosen as the test says.
class ThemedTableTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        ThemeTable::Reset();
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Vantrel::GameAccessLayer::Initialize();
        players = std::make_unique<PlayerManager>();
        PlayerManager::Initialize();
        Vantrel::GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Single);
        Vantrel::GameAccessLayer::UpdateCurrentGameMode(Vantrel::GameMode::Standard);
        Vantrel::GameAccessLayer::UpdateLoadSavedGame(false);
        Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Zippy);
    }
    void TearDown() override {
        players.reset();
        StorageManager::Shutdown();
        ThemeTable::Reset();
        HeadlessAppTest::TearDown();
    }
    /// Builds the scene and lets the deal and the upturn play out.
    void Deal() {
        driver = GameScene::Build(2);
        Frame(150);
        ASSERT_NE(driver->View(), nullptr);
        ASSERT_FALSE(driver->View()->deckFan->Cards().empty());
    }
    /// The mean colour of a square of the screen around a point of the table (reference
    /// pixels from the screen's centre).
    Engine::Color MeanAround(Engine::Vector2 point, int half = 12) {
        Engine::Color sum{0, 0, 0, 0};
        int count = 0;
        for (int dy = -half; dy <= half; dy += 2) {
            for (int dx = -half; dx <= half; dx += 2) {
                const Engine::Color c = app.PixelAt(960 + static_cast<int>(point.x) + dx, 540 + static_cast<int>(point.y) + dy);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                ++count;
            }
        }
        return {sum.r / count, sum.g / count, sum.b / count, 1};
    }
    static float Distance(Engine::Color a, Engine::Color b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    }
    /// Where screenshots go: the build folder's screenshots.
    static std::string ShotPath(const std::string& name) {
        std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
        return (std::filesystem::path(RUMMY_SCREENSHOT_DIR) / name).string();
    }

    std::unique_ptr<PlayerManager> players;
    GameSceneScript* driver = nullptr;
};

