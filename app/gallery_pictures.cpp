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

// A filled rounded rectangle, or its rim when `thickness` is positive.
Engine::PicturePtr Paint(int width, int height, Engine::Color color, float thickness) {
    if (width <= 0 || height <= 0) return nullptr;
    PixelCanvas canvas(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float radius = std::min({kCornerRadius, w / 2, h / 2});
    if (thickness > 0) {
        canvas.StrokeRoundedRect(0, 0, w, h, radius, thickness, color);
    } else {
        canvas.FillRoundedRect(0, 0, w, h, radius, color);
    }
    return canvas.ToPicture(thickness > 0 ? "gallery rounded frame" : "gallery rounded rectangle");
}

}  // namespace

PictureCache::Key PictureCache::MakeKey(Engine::Vector2 size, Engine::Color color, float thickness) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
            (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b),
            static_cast<int>(std::lround(thickness))};
}

Engine::PicturePtr PictureCache::RoundedRectangle(Engine::Vector2 size, Engine::Color color) {
    return RoundedFrame(size, color, 0);
}

Engine::PicturePtr PictureCache::RoundedFrame(Engine::Vector2 size, Engine::Color color, float thickness) {
    Key key = MakeKey(size, color, thickness);
    auto& picture = pictures[key];
    if (!picture) picture = Paint(std::get<0>(key), std::get<1>(key), color, static_cast<float>(std::get<3>(key)));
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
        return nullptr;
    }
    picture = canvas.ToPicture("gallery symbol " + text);
    return picture;
}

}  // namespace GalleryPictures
