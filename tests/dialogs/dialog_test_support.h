#pragma once
// The headless app of the dialog tests: the kit's screen test (a canvas that owns the
// dialogs as the game scene's driver does, the game's sounds) with a fresh store and
// services, a level table and a card factory. Frames hold one fixed step (0.02 s) and
// the clock is driven by hand.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/object_template.h"
#include "services/ads_manager.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/storage_manager.h"
#include "table/card_factory.h"
#include "widgets/screen_test.h"

class DialogTest : public ScreenTest {
protected:
    /// Five levels; beyond level 5 every 2000 points is a level.
    static std::vector<LevelDefinition> Levels() {
        return {{1, 0, 500}, {2, 100, 200}, {3, 300, 300}, {4, 600, 400}, {5, 1000, 500}};
    }

    void SetUp() override {
        ScreenTest::SetUp();
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        AdsManager::Reset();
        PlayerManager::SetLevels(Levels());
        players = std::make_unique<PlayerManager>();
        PlayerManager::Initialize();
        factory = Engine::GameObject::Create("CardFactory")->AddComponent<CardFactory>();
        screen = canvas;
    }
    void TearDown() override {
        players.reset();
        PlayerManager::ResetLevels();
        ScreenTest::TearDown();
    }

    /// A dialog made from `dialogTemplate` under the screen, and its component.
    template <typename T>
    std::pair<Engine::GameObject*, T*> Open(const Engine::ObjectTemplate& dialogTemplate) {
        Engine::GameObject* root = dialogTemplate.Instantiate(screen);
        return {root, root ? root->GetComponent<T>() : nullptr};
    }
    /// Frames of one fixed step until `seconds` have passed.
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kStep))); }
    /// Frames of five fixed steps until `seconds` have passed: long waits, drawn less often.
    void Idle(double seconds) { app.RunFrames(static_cast<int>(std::lround(seconds / kIdleFrame)), kIdleFrame); }
    static constexpr double kIdleFrame = 0.1;
    /// A tap (press and release) on the centre of an object, through the pointer events.
    void Tap(Engine::GameObject* object) {
        const Engine::Vector3 centre = object->Position();
        app.PointerDown({centre.x, centre.y});
        app.PointerUp({centre.x, centre.y});
    }
    /// The object of that name in the subtree, or null.
    static Engine::GameObject* Find(Engine::GameObject* root, const std::string& name) {
        return root ? root->FindInChildren(name) : nullptr;
    }

    std::unique_ptr<PlayerManager> players;
    CardFactory* factory = nullptr;
    Engine::GameObject* screen = nullptr;
};
