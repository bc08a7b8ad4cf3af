/*
 * Turns each request into a key of whole numbers and paints only when the map holds no picture for
 * it; equal keys share one picture.
 */
#include "table/table_pictures.h"

#include <algorithm>
#include <cmath>

#include "table/pixel_canvas.h"

namespace {
unsigned ColorKey(Engine::Color color) {
    auto byte = [](float v) { return static_cast<unsigned>(Engine::ChannelByte(v)); };
    // Alpha goes in the top byte, so bytes 255, 255, 0, 0 for a, r, g, b give 0xFFFF0000.
    return (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
}
}  // namespace

Engine::PicturePtr TablePictures::Panel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline,
                                        float outlineWidth, float radius) {
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    if (width <= 0 || height <= 0) return nullptr;
    // The outline width is keyed in quarter pixels: 1.5 becomes 6.
    Key key{width, height, ColorKey(fill), ColorKey(outline), static_cast<int>(std::lround(outlineWidth * 4)),
            static_cast<int>(std::lround(radius))};
    // A reference into the map, so the assignment after painting fills the cache entry itself.
    auto& picture = panels[key];
    if (picture) return picture;
    PixelCanvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = std::min({radius, w / 2, h / 2});
    canvas.FillRoundedRect(0, 0, w, h, r, fill);
    if (outlineWidth > 0) canvas.StrokeRoundedRect(0, 0, w, h, r, outlineWidth, outline);
    picture = canvas.ToPicture("table panel");
    return picture;
}
