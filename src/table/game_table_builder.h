#pragma once
// GameTableBuilder: builds the game table of two or three seats under a play area, in
// code, by the boxes of GameTableLayout: the panels of the meld tables, the piles and
// the melding area, every fan, highlight and button, the joker choice and the status
// line, all wired into one GameView. The play area should span the reference screen
// with its origin at the centre (a child of a canvas at 1920 x 1080).
#include "engine/math_types.h"

namespace Engine {
class GameObject;
}
class GameView;

namespace GameTableBuilder {

// The table's colours. Its places are shades over the theme's surface, which shows
// through them, so that they suit every theme.
inline const Engine::Color kMeldTableColor{0, 0, 0, 0.26f};
inline const Engine::Color kMeldTableOutline{1, 1, 1, 0.24f};
inline const Engine::Color kMeldingAreaColor{0, 0, 0, 0.2f};
inline const Engine::Color kMeldingAreaOutline{1, 1, 1, 0.5f};
inline const Engine::Color kPileColor{0, 0, 0, 0.34f};
inline const Engine::Color kButtonColor{0.86f, 0.63f, 0.2f, 1};
inline const Engine::Color kButtonTextColor{0.13f, 0.08f, 0.02f, 1};
inline const Engine::Color kDiscardTargetColor{0.95f, 0.8f, 0.3f, 1};

/// A table for `playerCount` seats (2 or 3) under `playArea`; the view object is a child
/// of the play area at its origin. Needs a card factory awake in the scene.
GameView* Build(Engine::GameObject* playArea, int playerCount);

}  // namespace GameTableBuilder
