/*
 * Lists the themes' pictures as entries that pair a folder and a file name with a function to
 * paint them; nothing is painted until a caller runs an entry's `paint`. Surfaces take their
 * colour from the theme's record at that moment, card backs join the record with a colour fixed in
 * the list, and decorations ignore the record.
 */
#include "shell/theme_art_catalogue.h"

#include "services/theme_configuration.h"
#include "shell/theme_art_painter.h"
#include "table/card_back_painter.h"

namespace ThemeArtCatalogue {
namespace {

using Engine::Color;
using Engine::PixelCanvas;
using ThemeArtPainter::Surface;

Color ThemeColour(const ThemeConfiguration& theme) {
    const ThemeColor colour = theme.Color();
    return Color::FromBytes(colour.r, colour.g, colour.b);
}

Entry SurfaceOf(const char* themeId, Surface surface) {
    return {themeId, "Background.png", [surface](const ThemeConfiguration& theme) {
                return ThemeArtPainter::PaintSurface(surface, ThemeColour(theme), kSurfaceWidth, kSurfaceHeight);
            }};
}

// Each back is in a colour that stands out on its own table (a red back on the green
// baize), with the pattern of the theme's place in the table.
Entry BackOf(const char* themeId, Color back) {
    return {themeId, "CardBack.png",
            [back](const ThemeConfiguration& theme) { return CardBackPainter::PaintCanvas(theme, back); }};
}

// Wraps a painter that takes no arguments so that it fits the signature of Entry::paint.
Entry DecorationOf(const char* themeId, const char* file, PixelCanvas (*paint)()) {
    return {themeId, file, [paint](const ThemeConfiguration&) { return paint(); }};
}

}  // namespace

const std::vector<Entry>& Entries() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls cost nothing.
    static const std::vector<Entry> entries = {
        SurfaceOf("Western", Surface::Wood),
        BackOf("Western", Color::FromBytes(28, 108, 116)),
        DecorationOf("Western", "Cactus.png", ThemeArtPainter::Cactus),
        DecorationOf("Western", "Tumbleweed.png", ThemeArtPainter::Tumbleweed),
        SurfaceOf("Felt", Surface::Baize),
        BackOf("Felt", Color::FromBytes(146, 28, 40)),
        SurfaceOf("Ocean", Surface::Sea),
        BackOf("Ocean", Color::FromBytes(204, 90, 60)),
        DecorationOf("Ocean", "Bubbles.png", ThemeArtPainter::Bubble),
        SurfaceOf("Midnight", Surface::Night),
        BackOf("Midnight", Color::FromBytes(176, 134, 50)),
        DecorationOf("Midnight", "Stars.png", ThemeArtPainter::Sparkle),
        DecorationOf("Midnight", "Moon.png", ThemeArtPainter::Moon),
    };
    return entries;
}

}  // namespace ThemeArtCatalogue
