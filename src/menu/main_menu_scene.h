#pragma once
// MainMenuScene: the scene "MainMenu": the theme's background, the person's header,
// the game's name, the statistics and themes buttons, the place of the strip of mode
// cards (or the first-time screen), the difficulty picker, and the controller
// (MainMenuScript) that runs them, laid out by MainMenuLayout.
#include "engine/scene_manager.h"

class MainMenuScript;

class MainMenuScene {
public:
    static constexpr const char* kSceneName = "MainMenu";

    /// Makes the scene known to the scene manager.
    static void Register(Engine::SceneManager& scenes);
    /// Builds the scene; returns its controller.
    static MainMenuScript* Build();
};
