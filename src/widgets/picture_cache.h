#pragma once
// PictureCache: the pictures that screens draw their furniture with, painted in memory
// on first use: rounded rectangles in a colour (panels, buttons, dialogs and their
// shadows), a soft round spark and text symbols (particles, icons). A panel's picture is
// a nine-slice: its corners and a middle of one texel, a few kilobytes for a box of any
// size, which the software renderer draws by copying the corners and spreading the
// edges and the middle (no slower than a copy of the whole panel, and a dialog never
// needs a picture of its full size). Each picture is painted once per app and kept
// with the app's resources (freed when the app closes).
#include <functional>
#include <string>

#include "engine/math_types.h"
#include "engine/picture.h"

class PictureCache {
public:
    /// A rounded rectangle of `size` pixels filled with `color`, to be drawn sliced (as
    /// Panel); null for an empty size.
    static Engine::PicturePtr RoundedRectangle(Engine::Vector2 size, Engine::Color color);
    /// A rounded panel of `size` pixels in `fill` with corners of `radius` pixels and an
    /// outline of `outlineWidth` pixels in `outline` (none when 0), as a nine-slice
    /// picture to be drawn sliced over a box of that size (Image::SetSliced). A side
    /// too short for slices is painted whole (its borders 0). Null for an empty size.
    static Engine::PicturePtr Panel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline,
                                    float outlineWidth, float radius = CORNER_RADIUS);
    /// The same panel painted whole at `size`: for a panel drawn turned, whose slices
    /// would not meet exactly.
    static Engine::PicturePtr WholePanel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline,
                                         float outlineWidth, float radius = CORNER_RADIUS);
    /// A white glow fading out to its rim.
    static Engine::PicturePtr Spark();
    /// A white symbol ("♥") centred in a small square; null when the font is missing.
    static Engine::PicturePtr Symbol(const std::string& text);

    /// The picture kept under `path`, painted by `paint` and kept there on first use (a
    /// null picture is not kept). Painters of other pictures keep theirs the same way.
    static Engine::PicturePtr Cached(const std::string& path, const std::function<Engine::PicturePtr()>& paint);

    /// Corner radius of the rounded rectangles, in pixels (less on small boxes).
    static constexpr float CORNER_RADIUS = 18;
};
