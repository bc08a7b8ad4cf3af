#pragma once
// The scene "MainMenu" on a headless app as the program opens it: a started store of
// the test's own, the player service, the menu and the real game scenes registered.
// Helpers make a saved game of a mode, give the player a level, tap scene objects and
// find the menu's parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/game_object.h"
#include "menu/game_type_options.h"
#include "menu/game_variant_menu_card.h"
#include "menu/main_menu_scene.h"
#include "menu/main_menu_script.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "shell/game_scene.h"
#include "widgets/screen_test.h"

class MainMenuTest : public ScreenTest {
protected:
    // Long enough for a dialog's 0.35 s entry or exit (one fixed step a frame).
    static constexpr int kPopFrames = 20;
    // Long enough for the whole fade of a scene change: 0.3 s in, the change, 0.3 s out
    // (the cover takes the taps until it has gone).
    static constexpr int kFadeFrames = 35;

    void SetUp() override {
        ScreenTest::SetUp();
        StorageManager::Shutdown();
        StorageManager::Start();
        Vantrel::GameAccessLayer::Reset();
        players = std::make_unique<PlayerManager>();
        MainMenuScene::Register(app.Scenes());
        GameScene::Register(app.Scenes());
    }
    void TearDown() override {
        players.reset();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Shutdown();
        ScreenTest::TearDown();
    }

    /// Loads the scene and runs its first frames.
    void OpenMenu() {
        PlayerManager::Initialize();
        app.Scenes().LoadScene(MainMenuScene::kSceneName);
        Frame(2);
        script = nullptr;
        for (Engine::GameObject* root : app.Tree().Roots()) {
            if (auto* found = root->GetComponentInChildren<MainMenuScript>()) script = found;
        }
        ASSERT_NE(script, nullptr);
    }
    /// An unfinished game of `mode`, saved as the game scene saves a new one.
    static std::shared_ptr<Vantrel::RummyBoard> SaveGameOf(Vantrel::GameMode mode) {
        auto board =
            std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
        board->SaveGame();
        return board;
    }
    /// Experience enough for level 2 (the level table starts it at 100).
    static void ReachLevelTwo() { Vantrel::StatisticsAccessLayer::RecordExperience(150); }

    /// The strip shown now, or null (the first-time screen has no cards).
    GameTypeOptions* Strip() const {
        Engine::GameObject* menu = script ? script->CurrentMenu() : nullptr;
        auto* options = menu ? menu->GetComponent<GameTypeOptions>() : nullptr;
        return options && !options->isFirstTime ? options : nullptr;
    }
    bool ShowsFirstTimeScreen() const {
        Engine::GameObject* menu = script ? script->CurrentMenu() : nullptr;
        auto* options = menu ? menu->GetComponent<GameTypeOptions>() : nullptr;
        return options && options->isFirstTime;
    }
    /// The strip's cards' modes in strip order, and whether each shows a game to resume.
    struct Shown {
        Vantrel::GameMode mode;
        bool resume;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<Shown> StripCards() const {
        std::vector<Shown> shown;
        if (!Strip()) return shown;
        for (MainMenuCard* card : Strip()->MainMenuCards()) {
            auto* variant = static_cast<GameVariantMenuCard*>(card);
            shown.push_back({variant->gameVariant, variant->IsResume()});
        }
        return shown;
    }
    /// The strip's card of a mode, or the Contract card beside it.
    GameVariantMenuCard* CardOf(Vantrel::GameMode mode) const {
        if (!Strip()) return nullptr;
        if (mode == Vantrel::GameMode::Contract) return Strip()->ContractCard();
        for (MainMenuCard* card : Strip()->MainMenuCards()) {
            auto* variant = static_cast<GameVariantMenuCard*>(card);
            if (variant->gameVariant == mode) return variant;
        }
        return nullptr;
    }
    /// Lets a scene change that has begun fade over to the new scene and the cover go.
    void AwaitSceneChange() { Frame(kFadeFrames); }
    /// The name of the scene open now.
    std::string Scene() { return app.Scenes().ActiveSceneName(); }

    std::unique_ptr<PlayerManager> players;
    MainMenuScript* script = nullptr;
};
