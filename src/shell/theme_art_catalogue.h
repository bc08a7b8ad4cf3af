#pragma once
// ThemeArtCatalogue: every picture of the game's own themes' folders (resources/Themes/
// <id>/) and how the game's code paints it: each theme's table surface, card back,
// icon and decorations. rummy-theme-art-writer writes them all; a test checks that the
// folders hold what the painters paint.
#include <functional>
#include <string>
#include <vector>

#include "engine/pixel_canvas.h"

class ThemeConfiguration;

namespace ThemeArtCatalogue {

struct Entry {
    /// The theme's identifier (its folder) and the picture's file name there.
    std::string themeId;
    std::string file;
    /// Paints the picture for the theme's record.
    std::function<Engine::PixelCanvas(const ThemeConfiguration&)> paint;
};

/// The size the table surfaces are painted at: half the reference screen, drawn
/// stretched (the surfaces have no hard edges that would show it).
inline constexpr int kSurfaceWidth = 960;
inline constexpr int kSurfaceHeight = 540;

/// Every picture, theme by theme.
const std::vector<Entry>& Entries();

}  // namespace ThemeArtCatalogue
