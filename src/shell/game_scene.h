#pragma once
// GameScene: the scenes "GameScene" (two players) and "ThreeGameScene" (three players):
// the table for the current game mode, the players' panels and the person's header, the
// menu, hint and joker powerup buttons, the joker confirmation, the dialogs, and the
// driver that runs the game on them.
#include "engine/math_types.h"
#include <vector>

#include "engine/scene_manager.h"

class GameSceneScript;

class GameScene {
public:
    static constexpr const char* kTwoPlayerScene = "GameScene";
    static constexpr const char* kThreePlayerScene = "ThreeGameScene";
    /// Where the person's header (at its own size) sits in the play area: left of the
    /// person's hand, between the pile button above and the person's panel below, clear
    /// of the hand's leftmost card even with a powerup joker in it.
    static constexpr Engine::Vector2 kHeaderCentre{-797, -256};

    /// Makes both scenes known to the scene manager, with their preparation.
    static void Register(Engine::SceneManager& scenes);
    /// What a table's build and first frames would otherwise make, made ahead while the
    /// cover comes in: the theme's background fitted to the screen (started on a worker
    /// thread first, made a picture last), the card art of the deck of the setting, one
    /// picture per step, and the theme's decoration pictures.
    static std::vector<Engine::SceneManager::PreparationStep> Preparation();
    /// The scene of a mode's number of players.
    static const char* SceneForMode(int playerCount);
    /// Builds the scene of `playerCount` seats; returns its driver.
    static GameSceneScript* Build(int playerCount);
};
