#pragma once
// GameScene: the scenes "GameScene" (two players) and "ThreeGameScene" (three players):
// the table for the current game mode, the players' panels and the person's header, the
// menu, hint and joker powerup buttons, the joker confirmation, the dialogs, and the
// driver that runs the game on them.
#include "engine/scene_manager.h"

class GameSceneScript;

class GameScene {
public:
    static constexpr const char* kTwoPlayerScene = "GameScene";
    static constexpr const char* kThreePlayerScene = "ThreeGameScene";

    /// Makes both scenes known to the scene manager.
    static void Register(Engine::SceneManager& scenes);
    /// The scene of a mode's number of players.
    static const char* SceneForMode(int playerCount);
    /// Builds the scene of `playerCount` seats; returns its driver.
    static GameSceneScript* Build(int playerCount);
};
