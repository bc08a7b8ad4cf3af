#pragma once
// ThemeArtPainter: paints the pictures of the game's themes by code: the table surfaces
// (a plain lit cloth in any colour, saloon wood, card-room baize with its rail, sea
// water, a night sky) and the decoration pictures (cactus, tumbleweed, bubble, star
// sparkle, crescent moon). The theme writer (rummy-theme-art-writer) paints the pictures
// of the themes' folders with it; the theme manager paints the plain surface when a
// theme has no background picture of its own. Painting is deterministic: the same call
// always gives the same pixels.
#include "engine/math_types.h"
#include "engine/pixel_canvas.h"

namespace ThemeArtPainter {

enum class Surface { Plain, Wood, Baize, Sea, Night };

/// A table surface of `width` x `height` pixels in the `base` colour, fully opaque.
Engine::PixelCanvas PaintSurface(Surface surface, Engine::Color base, int width, int height);

/// A saguaro cactus on a little mound of sand, 180 x 260.
Engine::PixelCanvas Cactus();
/// A ball of dry twigs, 128 x 128.
Engine::PixelCanvas Tumbleweed();
/// One soap-film bubble with its highlight, 48 x 48.
Engine::PixelCanvas Bubble();
/// A four-pointed star sparkle with its glow, 64 x 64.
Engine::PixelCanvas Sparkle();
/// A crescent moon with a soft halo, 200 x 200.
Engine::PixelCanvas Moon();

}  // namespace ThemeArtPainter
