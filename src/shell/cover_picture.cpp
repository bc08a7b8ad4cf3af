#include "shell/cover_picture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/math_types.h"
#include "engine/screen_fit.h"

namespace CoverPicture {
namespace {

constexpr Engine::Color kCentre{0.1f, 0.32f, 0.21f, 1};
constexpr Engine::Color kRim{0.02f, 0.09f, 0.06f, 1};
// The light falls off towards each edge, to this share of the centre's at the middle of
// an edge and its square in the corners.
constexpr float kEdgeLight = 0.3f;
// Steps of light between rim and centre: finer than a colour step of any channel.
constexpr int kLevels = 1024;
// A 4 x 4 ordered dither, in sixteenths of a colour step, so that the dark gradient
// shows no bands.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// The bands of rows painted at once.
constexpr int kBands = 4;

// The light along one axis of `length` pixels: 1 in the middle, kEdgeLight at the ends,
// smooth (a raised cosine).
std::vector<float> Falloff(int length) {
    std::vector<float> light(length);
    const float centre = length / 2.f;
    for (int i = 0; i < length; ++i) {
        const float distance = std::abs(i + 0.5f - centre) / centre;  // 0 to 1
        const float bell = 0.5f + 0.5f * std::cos(distance * 3.14159265f);
        light[i] = kEdgeLight + (1 - kEdgeLight) * bell;
    }
    return light;
}

// One channel from rim (light 0) to centre (light 1), in sixteenths of a colour step.
int Sixteenths(float rim, float centre, float light) {
    return static_cast<int>((rim + (centre - rim) * light) * 255 * 16);
}

// The cover being painted into ARGB8888 pixels (not owned) in bands of rows on worker
// threads; the pixels are plain memory, so the workers need nothing of SDL's renderer.
class Painting {
public:
    explicit Painting(SDL_Surface* surface)
        : surface(surface),
          across(Falloff(surface ? surface->w : 0)),
          down(Falloff(surface ? surface->h : 0)),
          colours(kLevels + 1) {
        // The light is the product of the two axes' falloffs (the corners darkest); each
        // level's colour is worked out once.
        for (int level = 0; level <= kLevels; ++level) {
            const float light = static_cast<float>(level) / kLevels;
            colours[level] = {Sixteenths(kRim.r, kCentre.r, light), Sixteenths(kRim.g, kCentre.g, light),
                              Sixteenths(kRim.b, kCentre.b, light)};
        }
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { Finish(); }

    /// Starts the bands on worker threads; the last one is left to Finish when `lastHere`
    /// (the caller would wait idle otherwise). A band without a thread is painted here.
    void Start(bool lastHere) {
        if (!surface) return;
        const int height = surface->h;
        const int bandRows = (height + kBands - 1) / kBands;
        for (int first = 0; first < height; first += bandRows) {
            const int last = std::min(height, first + bandRows);
            if (lastHere && last == height) {
                leftHere = first;
                break;
            }
            try {
                bands.push_back(std::async(std::launch::async, [this, first, last] { PaintRows(first, last); }));
            } catch (const std::system_error&) {
                PaintRows(first, last);
            }
        }
    }
    /// Paints what was left here and waits for the workers; the surface is whole after.
    void Finish() {
        if (leftHere >= 0 && surface) PaintRows(leftHere, surface->h);
        leftHere = -1;
        for (auto& band : bands) band.get();
        bands.clear();
    }

private:
    void PaintRows(int first, int last) {
        auto byte = [](int sixteenths) { return static_cast<Uint32>(std::min(255, sixteenths >> 4)); };
        const int width = surface->w;
        for (int y = first; y < last; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            const float rowLight = down[y] * kLevels;
            for (int x = 0; x < width; ++x) {
                const auto& colour = colours[static_cast<int>(rowLight * across[x])];
                const int dither = kDither[y & 3][x & 3];
                row[x] = 0xff000000u | byte(colour[0] + dither) << 16 | byte(colour[1] + dither) << 8 |
                         byte(colour[2] + dither);
            }
        }
    }

    SDL_Surface* surface;
    std::vector<float> across, down;
    std::vector<std::array<int, 3>> colours;
    int leftHere = -1;
    // Last, so that the workers are waited for before what they paint goes.
    std::vector<std::future<void>> bands;
};

/// The size of the cover being painted ahead (Prepare, into the assets' preparation under
/// kPath), until ForScreen takes it.
std::optional<std::pair<int, int>>& PreparedSize() {
    static std::optional<std::pair<int, int>> prepared;
    return prepared;
}

/// The cover prepared ahead at that size, or null (none of that size, or it could not be
/// made); a preparation of another size is dropped.
Engine::PicturePtr TakePrepared(int width, int height) {
    auto& size = PreparedSize();
    if (!size) return nullptr;
    const bool asked = *size == std::pair{width, height};
    size.reset();
    Engine::PicturePtr prepared = Engine::Assets::TakePreparedPicture(kPath);
    return asked ? prepared : nullptr;
}

Engine::PicturePtr KeptPicture(int width, int height) {
    Engine::PicturePtr picture = Engine::Assets::CachedPicture(kPath);
    return picture && picture->width == width && picture->height == height ? picture : nullptr;
}

}  // namespace

void Prepare(int width, int height) {
    if (width <= 0 || height <= 0 || KeptPicture(width, height)) return;
    auto& size = PreparedSize();
    if (size == std::pair{width, height}) return;
    // The bands are painted straight into the picture's texture, made here meanwhile: the
    // first frame takes the cover without making a texture or copying it there.
    const bool started = Engine::Assets::PreparePicture(kPath, kPath, width, height, Engine::Assets::Blending::Alpha,
                                                        [](const Engine::Assets::PixelTarget& target) {
                                                            SDL_Surface* pixels = target();
                                                            if (!pixels) return false;
                                                            Painting painting(pixels);
                                                            painting.Start(true);
                                                            painting.Finish();
                                                            return true;
                                                        });
    size = started ? std::optional(std::pair{width, height}) : std::nullopt;
}

Engine::PicturePtr ForScreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    if (Engine::PicturePtr kept = KeptPicture(width, height)) return kept;
    Engine::PicturePtr picture = TakePrepared(width, height);
    if (!picture) {
        // A screen of pixels is some ten milliseconds of painting: bands of rows are
        // painted on worker threads at once, the last one here.
        Engine::OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return nullptr;
        Painting painting(surface.get());
        painting.Start(true);
        painting.Finish();
        picture = Engine::Assets::PictureFromSurface(surface.get(), kPath);
    }
    // The picture of the previous size goes with its last holder.
    if (picture) Engine::Assets::RegisterPicture(kPath, picture);
    return picture;
}

}  // namespace CoverPicture
