#pragma once
// MainMenuScene: the scene "MainMenu": the theme's background, the person's header,
// the game's name, the statistics and themes buttons, the place of the strip of mode
// cards (or the first-time screen), the difficulty picker, and the controller
// (MainMenuScript) that runs them, laid out by MainMenuLayout.
#include <vector>

#include "engine/scene_manager.h"

class MainMenuScript;

class MainMenuScene {
public:
    static constexpr const char* kSceneName = "MainMenu";

    /// Makes the scene known to the scene manager, with its preparation and its head
    /// start (the background fitted to the screen and the mode fans painted on worker
    /// threads while the loading scene shows).
    static void Register(Engine::SceneManager& scenes);
    /// The pictures the menu's first frames would otherwise paint, one or a few per step:
    /// the fans of the game modes, the difficulty stars and the theme's background.
    static std::vector<Engine::SceneManager::PreparationStep> Preparation();
    /// Builds the scene; returns its controller.
    static MainMenuScript* Build();
};
