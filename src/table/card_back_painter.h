#pragma once
// Paints the back of the cards for a theme: a white margin around a panel in the
// theme's colour, covered by one of four patterns (lattice, diamonds, dots, frames)
// chosen by the theme's place in the theme table, and a gold-ringed medallion with the
// theme's initial in the middle. Every theme of the table thus gets a back of its own.
#include <optional>
#include <string>

#include "engine/math_types.h"
#include "engine/picture.h"
#include "engine/pixel_canvas.h"

class ThemeConfiguration;

namespace CardBackPainter {

enum class Pattern { Lattice = 0, Diamonds = 1, Dots = 2, Frames = 3 };

/// The pattern of a theme: the themes of the table in turn (the first four all
/// differ); an identifier outside the table always gets the same pattern.
Pattern PatternForTheme(const std::string& themeId);
/// The back of a theme at the card's natural size, in `base` (the theme's colour when
/// none is given), as pixels.
Engine::PixelCanvas PaintCanvas(const ThemeConfiguration& theme, std::optional<Engine::Color> base = std::nullopt);
/// The back of a theme at the card's natural size; null without a renderer.
Engine::PicturePtr Paint(const ThemeConfiguration& theme, const std::string& pictureName);

}  // namespace CardBackPainter
