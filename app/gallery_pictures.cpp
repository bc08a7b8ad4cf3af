#include "gallery_pictures.h"

#include <algorithm>
#include <cmath>

#include "table/pixel_canvas.h"

namespace GalleryPictures {
namespace {
constexpr float kCornerRadius = 18;
constexpr int kSparkSize = 32;
}  // namespace

Engine::PicturePtr MakeRoundedRectangle(Engine::Vector2 size, Engine::Color color) {
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    if (width <= 0 || height <= 0) return nullptr;
    PixelCanvas canvas(width, height);
    canvas.FillRoundedRect(0, 0, static_cast<float>(width), static_cast<float>(height),
                           std::min({kCornerRadius, size.x / 2, size.y / 2}), color);
    return canvas.ToPicture("gallery rounded rectangle");
}

Engine::PicturePtr MakeSpark() {
    PixelCanvas canvas(kSparkSize, kSparkSize);
    const float centre = kSparkSize / 2.f;
    canvas.FillEllipse(centre, centre, centre * 0.45f, centre * 0.45f, Engine::Color::White());
    // The blur turns the small disc into a glow that fades out to the rim.
    canvas.Blur(4);
    return canvas.ToPicture("gallery spark");
}

}  // namespace GalleryPictures
