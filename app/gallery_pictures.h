#pragma once
// Pictures the gallery draws its own furniture with, made in memory: rounded
// rectangles in a colour (panels, buttons, the dialog, the notice) and a soft round
// spark (particles). A panel's picture is made at the panel's own size, so that the
// software renderer copies it without stretching (much faster than a nine-slice).
#include "engine/math_types.h"
#include "engine/picture.h"

namespace GalleryPictures {

/// A rounded rectangle of `size` pixels filled with `color`.
Engine::PicturePtr MakeRoundedRectangle(Engine::Vector2 size, Engine::Color color);
/// A white disc fading to transparent at its rim.
Engine::PicturePtr MakeSpark();

}  // namespace GalleryPictures
