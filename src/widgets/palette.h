#pragma once
// The colours that the game's screens share: dialog panels, the buttons of the choice
// a dialog asks for (the main one and the other), text and titles, also the light green and red
// that counts of victories and losses are written in (light enough to read on any
// theme's panels).
#include "engine/math_types.h"

namespace Palette {

inline constexpr Engine::Color kDialog{0.13f, 0.2f, 0.36f, 1};
inline constexpr Engine::Color kPanel{0.09f, 0.3f, 0.2f, 1};
inline constexpr Engine::Color kMainButton{0.85f, 0.62f, 0.18f, 1};
inline constexpr Engine::Color kOtherButton{0.55f, 0.6f, 0.68f, 1};
inline constexpr Engine::Color kWarningButton{0.72f, 0.2f, 0.18f, 1};
inline constexpr Engine::Color kText{1, 1, 1, 1};
/// The gold of every dialog's title (and of the figures and marks that stand out).
inline constexpr Engine::Color kGold{0.98f, 0.8f, 0.3f, 1};
inline constexpr Engine::Color kQuietText{0.8f, 0.85f, 0.92f, 1};
inline constexpr Engine::Color kWonText{0.55f, 0.95f, 0.6f, 1};
inline constexpr Engine::Color kLostText{1.0f, 0.62f, 0.55f, 1};

}  // namespace Palette
