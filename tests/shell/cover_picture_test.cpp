// The cover picture: painted at the screen's own size in bands of rows at once, every
// row of it is painted, opaque, lit in the middle and dark towards the rim, the same on
// both sides; it is kept for the last size asked for. A cover started ahead is the cover
// painted on the spot, byte for byte.
#include "shell/cover_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/headless_app.h"
#include "engine/picture.h"

namespace {

class CoverPictureTest : public HeadlessAppTest {};

// The brightness of a pixel of the kept ARGB or ABGR pixels (green is in the middle of both).
int Green(const SDL_Surface* pixels, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                            y * pixels->pitch);
    return static_cast<int>((row[x] >> 8) & 0xff);
}
int Alpha(const SDL_Surface* pixels, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                            y * pixels->pitch);
    return static_cast<int>(row[x] >> 24);
}

TEST_F(CoverPictureTest, EveryRowIsPaintedOpaqueLitInTheMiddleAndAlikeOnBothSides) {
    struct Size {
        int width, height;
    };
    // The screen, a small one, and shapes with fewer rows than bands or rows left over.
    const Size sizes[] = {{1920, 1080}, {480, 270}, {1001, 7}, {64, 3}, {5, 1}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const Engine::PicturePtr cover = CoverPicture::ForScreen(size.width, size.height);
        ASSERT_NE(cover, nullptr);
        ASSERT_EQ(cover->width, size.width);
        ASSERT_EQ(cover->height, size.height);
        const SDL_Surface* pixels = cover->texture->Pixels();
        ASSERT_NE(pixels, nullptr);
        int unpainted = 0, unlike = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (Alpha(pixels, x, y) != 255) ++unpainted;
                // Mirrored, the light is the same; the dither moves it by a step at most.
                if (std::abs(Green(pixels, x, y) - Green(pixels, size.width - 1 - x, y)) > 1) ++unlike;
            }
        }
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(unlike, 0);
        const int middle = Green(pixels, size.width / 2, size.height / 2);
        EXPECT_GE(middle, Green(pixels, 0, 0));
        if (size.width >= 64 && size.height >= 64) {
            EXPECT_GT(middle, Green(pixels, 0, 0) + 10);
        }
    }
    // The last size asked for is kept; another size is painted anew.
    const Engine::PicturePtr kept = CoverPicture::ForScreen(5, 1);
    EXPECT_EQ(CoverPicture::ForScreen(5, 1), kept);
    EXPECT_NE(CoverPicture::ForScreen(6, 1), kept);
}

// The kept pixels of a picture, row by row.
std::vector<std::uint8_t> BytesOf(const Engine::PicturePtr& picture) {
    std::vector<std::uint8_t> bytes;
    const SDL_Surface* pixels = picture ? picture->texture->Pixels() : nullptr;
    if (!pixels) return bytes;
    const auto* rows = static_cast<const std::uint8_t*>(pixels->pixels);
    for (int y = 0; y < pixels->h; ++y) {
        bytes.insert(bytes.end(), rows + y * pixels->pitch, rows + y * pixels->pitch + pixels->w * 4);
    }
    return bytes;
}

TEST_F(CoverPictureTest, ACoverStartedAheadIsTheCoverPaintedOnTheSpot) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1001, 7}, std::pair{5, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Engine::Assets::Clear();
        const std::vector<std::uint8_t> onTheSpot = BytesOf(CoverPicture::ForScreen(width, height));
        ASSERT_FALSE(onTheSpot.empty());
        Engine::Assets::Clear();
        CoverPicture::Prepare(width, height);
        EXPECT_TRUE(BytesOf(CoverPicture::ForScreen(width, height)) == onTheSpot);
    }
    // A cover started for another size is not taken for this one; a kept one stays.
    Engine::Assets::Clear();
    CoverPicture::Prepare(640, 360);
    const Engine::PicturePtr cover = CoverPicture::ForScreen(320, 180);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->width, 320);
    CoverPicture::Prepare(320, 180);
    EXPECT_EQ(CoverPicture::ForScreen(320, 180), cover);
}

}  // namespace
