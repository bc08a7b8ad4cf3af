// The software frame's own drawing of stretched pictures, nine-slice pictures and
// filled rectangles against SDL's: two software renderers on two surfaces take the
// same calls, one drawing into its surface itself (as a headless app does) and one
// leaving everything to SDL, and every byte must agree. Nine-slices at fractional
// places land on whole pixels with slices that meet, drawn either way. Also the cache of stretched
// pictures: found by texture, region and size, never confusing a new texture with an
// old one, and kept within its budget.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/picture.h"
#include "engine/renderer.h"
#include "engine/software_raster.h"
#include "engine/stretched_picture_cache.h"
#include "headless_app.h"

using namespace Engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;
// Pictures in either channel order, drawn plain, faded, tinted, and both.
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
constexpr Color kTints[] = {{1, 1, 1, 1}, {1, 1, 1, 0.6f}, {0.9f, 0.5f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 0.4f}};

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

// Counts the pixels in which the two frames differ (inside `region` of pixels, y down,
// or everywhere).
int Differences(SoftwareFrame& a, SoftwareFrame& b, SDL_Rect region = {0, 0, kWidth, kHeight}) {
    SDL_RenderFlush(a.sdl);
    SDL_RenderFlush(b.sdl);
    int different = 0;
    for (int y = region.y; y < region.y + region.h; ++y) {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.surface->pixels) + y * a.surface->pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.surface->pixels) + y * b.surface->pitch);
        for (int x = region.x; x < region.x + region.w; ++x) different += rowA[x] != rowB[x];
    }
    return different;
}

class StretchedDrawingTest : public HeadlessAppTest {};

// Rows blended eight pixels at a time (where the processor can) or four, for one scope.
class RowWidth {
public:
    explicit RowWidth(bool wide) { SoftwareRaster::AllowWideRows(wide); }
    ~RowWidth() { SoftwareRaster::AllowWideRows(true); }
};

TEST_F(StretchedDrawingTest, StretchedPicturesAndFilledRectanglesDrawExactlyLikeSdl) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "eight pixels at a time" : "four pixels at a time");
        RowWidth rows(wide);
        SoftwareFrame own(true), sdl(false);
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
                PicturePtr picture = GradientPicture(frame->sdl, kFormats[f], 96, 64, frame == &own);
                for (std::size_t s = 0; s < 4; ++s) {
                    for (std::size_t t = 0; t < 4; ++t) {
                        const float x = 8.3f + 150.f * static_cast<float>(s) + 9.f * static_cast<float>(t);
                        const float y = 10.7f + 170.f * static_cast<float>(f) + 25.f * static_cast<float>(t);
                        renderer.DrawPicture(*picture, Affine2{}, x, y, sizes[s].x, sizes[s].y, kTints[t]);
                    }
                }
                // Partly off the screen on each side: SDL stretches the whole and blits a part.
                renderer.DrawPicture(*picture, Affine2{}, -20.5f, 150, 48, 32, kTints[f]);
                renderer.DrawPicture(*picture, Affine2{}, 610, 300, 48, 80, kTints[3 - f]);
                // Cut by a clip while on the screen: SDL stretches only the part kept.
                renderer.PushClip(200, 140, 50, 30);
                renderer.DrawPicture(*picture, Affine2{}, 190, 130, 128, 85, kTints[f]);
                renderer.PopClip();
            }
        }
        EXPECT_EQ(Differences(own, sdl), 0);
        // The pictures drawn at other sizes than their own came from the cache, one entry
        // at least for each size of each picture.
        EXPECT_GE(own.renderer->Stretched().Count(), 2u * 4u);
        EXPECT_EQ(sdl.renderer->Stretched().Count(), 0u);
    }
}

// A gradient nine-slice: borders of `border` texels across and `border - 5` down
// around a middle of `middle` texels each way.
PicturePtr SlicedGradient(SDL_Renderer* renderer, Uint32 format, int border, int middle, bool keepPixels) {
    const int across = border, down = border - 5;
    PicturePtr picture =
        GradientPicture(renderer, format, 2 * across + middle, 2 * down + middle, keepPixels, border + middle);
    picture->borderLeft = picture->borderRight = static_cast<float>(across);
    picture->borderTop = picture->borderBottom = static_cast<float>(down);
    return picture;
}

TEST_F(StretchedDrawingTest, SlicedPicturesDrawExactlyLikeSdlAndSpreadTheirOneTexelEdges) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "eight pixels at a time" : "four pixels at a time");
        RowWidth rows(wide);
        SoftwareFrame own(true), sdl(false);
        // Its own size, larger both ways, only wider, only taller, smaller than its borders.
        const Vector2 sizes[] = {{41, 31}, {130, 70}, {140, 31}, {41, 75}, {30, 20}};
        for (SoftwareFrame* frame : {&own, &sdl}) {
            Renderer& renderer = *frame->renderer;
            renderer.Clear({0.05f, 0.2f, 0.12f, 1});
            renderer.FillRect(Affine2{}, 0, 0, 640, 360, {0.9f, 0.3f, 0.5f, 0.45f});
            for (std::size_t f = 0; f < 2; ++f) {
                // A middle of one texel (spread) and one of twelve (stretched).
                PicturePtr thin = SlicedGradient(frame->sdl, kFormats[f], 20, 1, frame == &own);
                PicturePtr wide = SlicedGradient(frame->sdl, kFormats[f], 14, 12, frame == &own);
                for (std::size_t s = 0; s < 5; ++s) {
                    for (std::size_t t = 0; t < 4; ++t) {
                        const float x = 4.f + 126.f * static_cast<float>(s) + 7.f * static_cast<float>(t);
                        const float y = 2.f + 180.f * static_cast<float>(f) + 20.f * static_cast<float>(t);
                        renderer.DrawSliced(*(t % 2 ? wide : thin), Affine2{}, x, y, sizes[s].x, sizes[s].y, kTints[t]);
                    }
                }
                // Partly off the screen (SDL stretches the whole slice, then blits a part;
                // cut by a clip instead it stretches a part of the texel to the part kept).
                renderer.DrawSliced(*thin, Affine2{}, -25, 100, 130, 70, kTints[f]);
                renderer.DrawSliced(*thin, Affine2{}, 560, 300, 130, 70, kTints[3 - f]);
            }
        }
        EXPECT_EQ(Differences(own, sdl), 0);
    }
}

TEST_F(StretchedDrawingTest, SlicedPicturesAtFractionalPlacesLandOnWholePixelsWithTheirSlicesMeeting) {
    struct Case {
        Vector2 place;
        Vector2 size;
        Vector2 pixels;  // where it lands: the lower left corner in whole pixels
    };
    const Case cases[] = {
        {{100.4f, 50.7f}, {130, 70}, {100, 51}},
        {{100.5f, 50.5f}, {130, 70}, {100, 51}},
        // Float sums a hair short of a whole pixel count as reaching it.
        {{99.99999f, 50.000004f}, {130, 70}, {100, 50}},
        {{20.25f, 200.75f}, {41.f + 1e-5f, 75}, {20, 201}},
    };
    for (const Case& test : cases) {
        // Drawn by the engine and by SDL (as a window's renderer draws), moved by the
        // map as a dialog sliding in is, and drawn at the whole pixels.
        SoftwareFrame moved(true), movedBySdl(false), placed(true);
        PicturePtr picture = SlicedGradient(moved.sdl, SDL_PIXELFORMAT_ABGR8888, 20, 1, true);
        PicturePtr sdlPicture = SlicedGradient(movedBySdl.sdl, SDL_PIXELFORMAT_ABGR8888, 20, 1, false);
        PicturePtr same = SlicedGradient(placed.sdl, SDL_PIXELFORMAT_ABGR8888, 20, 1, true);
        const Affine2 move{1, 0, 0, 1, test.place.x - 5, test.place.y - 5};
        for (SoftwareFrame* frame : {&moved, &movedBySdl, &placed}) frame->renderer->Clear({0.05f, 0.2f, 0.12f, 1});
        moved.renderer->DrawSliced(*picture, move, 5, 5, test.size.x, test.size.y, {1, 1, 1, 0.8f});
        movedBySdl.renderer->DrawSliced(*sdlPicture, move, 5, 5, test.size.x, test.size.y, {1, 1, 1, 0.8f});
        placed.renderer->DrawSliced(*same, Affine2{}, test.pixels.x, test.pixels.y, std::round(test.size.x),
                                    std::round(test.size.y), {1, 1, 1, 0.8f});
        EXPECT_EQ(Differences(moved, placed), 0) << test.place.x << ", " << test.place.y;
        EXPECT_EQ(Differences(movedBySdl, placed), 0) << test.place.x << ", " << test.place.y << " by SDL";
        // Every slice was copied or spread: nothing was stretched.
        EXPECT_EQ(moved.renderer->Stretched().Count(), 0u);
    }

    // Cut by a clip, it shows inside the clip what it shows uncut, and nothing outside.
    SoftwareFrame cut(true), whole(true), bare(true);
    PicturePtr picture = SlicedGradient(cut.sdl, SDL_PIXELFORMAT_ARGB8888, 20, 1, true);
    PicturePtr same = SlicedGradient(whole.sdl, SDL_PIXELFORMAT_ARGB8888, 20, 1, true);
    for (SoftwareFrame* frame : {&cut, &whole, &bare}) frame->renderer->Clear({0.05f, 0.2f, 0.12f, 1});
    cut.renderer->PushClip(300.5f, 140, 50, 30);
    cut.renderer->DrawSliced(*picture, Affine2{}, 290.5f, 130, 130, 70, {0.3f, 0.6f, 0.9f, 0.4f});
    cut.renderer->PopClip();
    whole.renderer->DrawSliced(*same, Affine2{}, 290.5f, 130, 130, 70, {0.3f, 0.6f, 0.9f, 0.4f});
    const SDL_Rect kept{300, kHeight - 170, 50, 30};
    EXPECT_EQ(Differences(cut, whole, kept), 0);
    EXPECT_EQ(Differences(cut, bare), Differences(cut, bare, kept));
    EXPECT_GT(Differences(cut, bare, kept), 0);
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
