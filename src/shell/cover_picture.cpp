#include "shell/cover_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/pixel_canvas.h"

namespace CoverPicture {
namespace {

// 16:9, stretched over any screen; a smooth light needs few pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr Engine::Color kCentre{0.1f, 0.32f, 0.21f, 1};
constexpr Engine::Color kRim{0.02f, 0.09f, 0.06f, 1};

Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

Engine::PicturePtr Get() {
    if (auto picture = Engine::Assets::CachedPicture(kPath)) return picture;
    Engine::PixelCanvas canvas(kWidth, kHeight);
    const float cx = kWidth / 2.f, cy = kHeight / 2.f;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Distance from the centre in an ellipse of the picture's shape: 1 at the
            // middle of each edge, about 1.4 in the corners.
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            const float t = std::min(1.f, std::sqrt(dx * dx + dy * dy) / 1.4f);
            canvas.Blend(x, y, Mix(kCentre, kRim, t * t), 1);
        }
    }
    Engine::PicturePtr picture = canvas.ToPicture(kPath);
    if (picture) Engine::Assets::RegisterPicture(kPath, picture);
    return picture;
}

}  // namespace CoverPicture
