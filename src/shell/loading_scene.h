#pragma once
// LoadingScene: the first scene of the app. Over the cover picture it shows the game's
// name above a fan of the four aces and a line that says it is loading, while its
// LoadingSceneScript readies the balances and the player data and moves on to the
// main menu.
#include "engine/scene_manager.h"

class LoadingScene {
public:
    static constexpr const char* kSceneName = "LoadingScene";

    /// Makes the scene known to the scene manager.
    static void Register(Engine::SceneManager& scenes);
    /// Builds the scene's objects in the current scene.
    static void Build();
};
