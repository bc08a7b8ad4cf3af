// The software frame's own drawing of stretched pictures and filled rectangles against
// SDL's: two software renderers on two surfaces take the same calls, one drawing into
// its surface itself (as a headless app does) and one leaving everything to SDL, and
// every byte must agree. Also the cache of stretched pictures: found by texture, region
// and size, never confusing a new texture with an old one, and kept within its budget.
#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/picture.h"
#include "engine/renderer.h"
#include "engine/stretched_picture_cache.h"
#include "headless_app.h"

using namespace Engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;

// A picture of `format` whose texels run through every alpha and many colours, with a
// texture on `renderer`; `keepPixels` gives it the copy the engine draws from itself.
PicturePtr GradientPicture(SDL_Renderer* renderer, Uint32 format, int width, int height, bool keepPixels,
                           int seed = 0) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Uint8 a = (x * 8 + y * 3 + seed) & 255, r = (x * 37 + y + seed) & 255, g = (y * 4 + x) & 255;
            const Uint8 b = (x * y + seed * 7) & 255;
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, r, g, b, a);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto owner = std::make_shared<Texture>(texture, width, height);
    // Kept in the picture's own order, as a software renderer's texture lends them.
    if (keepPixels) owner->KeepPixels(SDL_ConvertSurfaceFormat(surface, format, 0));
    SDL_FreeSurface(surface);
    return Picture::Whole(owner, "gradient");
}

// One software renderer on a surface of its own.
struct SoftwareFrame {
    explicit SoftwareFrame(bool ownDrawing) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, kWidth, kHeight);
        if (ownDrawing) renderer->SetPixelTarget(surface);
    }
    ~SoftwareFrame() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
};

// Counts the pixels in which the two frames differ.
int Differences(SoftwareFrame& a, SoftwareFrame& b) {
    SDL_RenderFlush(a.sdl);
    SDL_RenderFlush(b.sdl);
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.surface->pixels) + y * a.surface->pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.surface->pixels) + y * b.surface->pitch);
        for (int x = 0; x < kWidth; ++x) different += rowA[x] != rowB[x];
    }
    return different;
}

class StretchedDrawingTest : public HeadlessAppTest {};

TEST_F(StretchedDrawingTest, StretchedPicturesAndFilledRectanglesDrawExactlyLikeSdl) {
    SoftwareFrame own(true), sdl(false);
    const Uint32 formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    const Color tints[] = {{1, 1, 1, 1}, {1, 1, 1, 0.6f}, {0.9f, 0.5f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 0.4f}};
    // Half size, a third larger, squeezed one way and stretched the other, tiny.
    const Vector2 sizes[] = {{48, 32}, {128, 85}, {30, 90}, {7, 5}};
    for (SoftwareFrame* frame : {&own, &sdl}) {
        Renderer& renderer = *frame->renderer;
        renderer.Clear({0.05f, 0.2f, 0.12f, 1});
        // Translucent and opaque fills, at fractional places, one cut by a clip.
        renderer.FillRect(Affine2{}, 10.6f, 12.3f, 600.2f, 330.9f, {0.9f, 0.3f, 0.5f, 0.45f});
        renderer.FillRect(Affine2{}, 500, 20, 90.5f, 40, {0.2f, 0.8f, 0.1f, 1});
        renderer.FillRect(Affine2{}, 300, 100, 0.4f, 0.2f, {1, 1, 0, 0.7f});  // at least a pixel
        renderer.PushClip(520, 200, 60, 50);
        renderer.FillRect(Affine2{}, 500, 180, 200, 200, {0.1f, 0.1f, 0.9f, 0.3f});
        renderer.PopClip();
        for (std::size_t f = 0; f < 2; ++f) {
            PicturePtr picture = GradientPicture(frame->sdl, formats[f], 96, 64, frame == &own);
            for (std::size_t s = 0; s < 4; ++s) {
                for (std::size_t t = 0; t < 4; ++t) {
                    const float x = 8.3f + 150.f * static_cast<float>(s) + 9.f * static_cast<float>(t);
                    const float y = 10.7f + 170.f * static_cast<float>(f) + 25.f * static_cast<float>(t);
                    renderer.DrawPicture(*picture, Affine2{}, x, y, sizes[s].x, sizes[s].y, tints[t]);
                }
            }
            // Partly off the screen on each side: SDL stretches the whole and blits a part.
            renderer.DrawPicture(*picture, Affine2{}, -20.5f, 150, 48, 32, tints[f]);
            renderer.DrawPicture(*picture, Affine2{}, 610, 300, 48, 80, tints[3 - f]);
            // Cut by a clip while on the screen: SDL stretches only the part kept.
            renderer.PushClip(200, 140, 50, 30);
            renderer.DrawPicture(*picture, Affine2{}, 190, 130, 128, 85, tints[f]);
            renderer.PopClip();
        }
    }
    EXPECT_EQ(Differences(own, sdl), 0);
    // The pictures drawn at other sizes than their own came from the cache, one entry
    // at least for each size of each picture.
    EXPECT_GE(own.renderer->Stretched().Count(), 2u * 4u);
    EXPECT_EQ(sdl.renderer->Stretched().Count(), 0u);
}

TEST_F(StretchedDrawingTest, TheCacheKnowsTexturesRegionsAndSizesApartAndKeepsToItsBudget) {
    SoftwareFrame frame(true);
    PicturePtr first = GradientPicture(frame.sdl, SDL_PIXELFORMAT_ARGB8888, 40, 40, true, 0);
    const std::uint64_t firstId = first->texture->Id();
    StretchedPictureCache cache(3 * 20 * 20 * 4);
    const SDL_Surface* small = cache.Stretched(*first->texture, {0, 0, 40, 40}, 20, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(cache.Stretched(*first->texture, {0, 0, 40, 40}, 20, 20), small);  // found again
    EXPECT_NE(cache.Stretched(*first->texture, {0, 0, 20, 40}, 20, 20), small);  // another region
    EXPECT_EQ(cache.Count(), 2u);

    // A new texture, even one made where the old one was freed, has its own stretch: a
    // theme's new card back or a repainted face shows its own pixels at once.
    std::vector<Uint32> before(static_cast<const Uint32*>(small->pixels), static_cast<const Uint32*>(small->pixels) + 20);
    first.reset();
    PicturePtr second = GradientPicture(frame.sdl, SDL_PIXELFORMAT_ARGB8888, 40, 40, true, 99);
    EXPECT_NE(second->texture->Id(), firstId);
    const SDL_Surface* other = cache.Stretched(*second->texture, {0, 0, 40, 40}, 20, 20);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(std::memcmp(other->pixels, before.data(), before.size() * sizeof(Uint32)), 0);
    EXPECT_EQ(cache.Count(), 3u);

    // Kept pixels replaced make a new identity too.
    const std::uint64_t secondId = second->texture->Id();
    second->texture->KeepPixels(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_NE(second->texture->Id(), secondId);

    // A fourth entry is over the budget of three: the least recently used goes.
    const SDL_Surface* larger = cache.Stretched(*second->texture, {0, 0, 40, 40}, 20, 21);
    ASSERT_NE(larger, nullptr);
    EXPECT_LE(cache.Bytes(), static_cast<std::size_t>(3 * 20 * 21 * 4));
    EXPECT_EQ(cache.Count(), 2u);
    // Nothing to stretch from: regions outside the pixels, empty sizes, no pixels.
    EXPECT_EQ(cache.Stretched(*second->texture, {30, 0, 20, 40}, 10, 10), nullptr);
    EXPECT_EQ(cache.Stretched(*second->texture, {0, 0, 40, 40}, 0, 10), nullptr);
    PicturePtr bare = GradientPicture(frame.sdl, SDL_PIXELFORMAT_ARGB8888, 40, 40, false);
    EXPECT_EQ(cache.Stretched(*bare->texture, {0, 0, 40, 40}, 20, 20), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
