#pragma once
// HighlightFrame: the picture of a highlighter's glowing frame, drawn by the game: a
// soft white glow around a rounded outline, transparent inside. It carries slice
// borders, so an image that shows it sliced can be resized to any fan, meld or button
// (CardHighlighter::Resize) without stretching the glow. White, so that the
// highlighter's colour (its opacity) and any tint apply as they are.
#include "engine/picture.h"

namespace HighlightFrame {

/// The width of the glow band around the outline, in pixels (also the slice borders).
inline constexpr int GLOW = 24;

/// The frame picture for the current renderer (drawn once while it is in use); null
/// without a renderer.
Engine::PicturePtr Picture();

}  // namespace HighlightFrame
