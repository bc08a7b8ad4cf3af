/*
 * Paints the gallery's pictures in memory and keeps them for later requests. Each public method
 * looks in its own store first; on a miss it draws on a PixelCanvas, turns that into a picture and
 * stores it. Rectangles are filed by size and colour, symbols by their text.
 */
#include "gallery_pictures.h"

#include <algorithm>
#include <cmath>

#include "table/pixel_canvas.h"

namespace GalleryPictures {
namespace {

constexpr int kSparkSize = 32;
constexpr int kSymbolSize = 40;
constexpr int kSymbolPixels = 32;
constexpr const char* kSymbolFont = "Fonts/DejaVuSans";

constexpr float kCornerRadius = 18;

Engine::PicturePtr PaintRoundedRectangle(int width, int height, Engine::Color color) {
    if (width <= 0 || height <= 0) return nullptr;
    PixelCanvas canvas(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // The radius may not exceed half a side: a 20 by 100 panel gets 10 instead of 18.
    canvas.FillRoundedRect(0, 0, w, h, std::min({kCornerRadius, w / 2, h / 2}), color);
    return canvas.ToPicture("gallery rounded rectangle");
}

}  // namespace

PictureCache::Key PictureCache::MakeKey(Engine::Vector2 size, Engine::Color color) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
            (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b)};
}

Engine::PicturePtr PictureCache::RoundedRectangle(Engine::Vector2 size, Engine::Color color) {
    Key key = MakeKey(size, color);
    auto& picture = pictures[key];
    if (!picture) picture = PaintRoundedRectangle(std::get<0>(key), std::get<1>(key), color);
    return picture;
}

Engine::PicturePtr PictureCache::Spark() {
    if (spark) return spark;
    PixelCanvas canvas(kSparkSize, kSparkSize);
    const float centre = kSparkSize / 2.f;
    canvas.FillEllipse(centre, centre, centre * 0.45f, centre * 0.45f, Engine::Color::White());
    // The blur turns the small disc into a glow that fades out to the rim.
    canvas.Blur(4);
    spark = canvas.ToPicture("gallery spark");
    return spark;
}

Engine::PicturePtr PictureCache::Symbol(const std::string& text) {
    auto& picture = symbols[text];
    if (picture) return picture;
    PixelCanvas canvas(kSymbolSize, kSymbolSize);
    if (!canvas.DrawText(text, kSymbolFont, kSymbolPixels, Engine::Color::White(), kSymbolSize / 2.f,
                         kSymbolSize / 2.f)) {
        // The slot stays empty, so a later call tries again; BuildParty skips the null.
        return nullptr;
    }
    picture = canvas.ToPicture("gallery symbol " + text);
    return picture;
}

}  // namespace GalleryPictures
