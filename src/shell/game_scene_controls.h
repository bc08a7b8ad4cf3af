#pragma once
// GameSceneControls: keeps the game scene's own controls in step with the game: the
// hint button answers only while the person may act, the joker powerup button shows
// only while the powerup can be used, and the panel of the player whose turn it is is
// lit (the panels learn the players' names once the board is there).
#include <vector>

#include "engine/component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class GameSceneScript;
class PlayerInfo;

class GameSceneControls : public Engine::Component {
public:
    // Scene data.
    GameSceneScript* driver = nullptr;
    Engine::Button* hintButton = nullptr;
    Engine::GameObject* jokerButton = nullptr;
    std::vector<PlayerInfo*> panels;

    void LateUpdate() override;

private:
    const void* loadedBoard = nullptr;
};
