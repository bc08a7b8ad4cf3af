// A picture prepared on a worker thread: the writer's pixels land in the very texture the
// picture draws from, opaque or blended, and it draws as a picture made from the same
// pixels, by the engine or by SDL (whose texture is made from the writer's own pixels then);
// a writer that fails, a stale preparation replaced under its key and a take
// without a preparation answer no picture; and the assets wait for a writer still at work
// before its texture goes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "headless_app.h"

using namespace Engine;

namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr const char* kKey = "Test/Prepared";

// A pattern that differs in every channel from pixel to pixel, translucent in places
// (an opaque picture keeps the alpha it is given but is drawn without blending).
Uint32 PatternAt(int x, int y, Uint32 seed) {
    const Uint32 alpha = (x + y) % 3 == 0 ? 0x40u : 0xFFu;
    return alpha << 24 | ((x * 5 + seed) & 0xFF) << 16 | ((y * 7 + seed) & 0xFF) << 8 | ((x * y + seed) & 0xFF);
}

bool WritePattern(SDL_Surface* target, Uint32 seed) {
    if (!target || target->w != kWidth || target->h != kHeight) return false;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < kWidth; ++x) row[x] = PatternAt(x, y, seed);
    }
    return true;
}

Assets::PixelWriter Pattern(Uint32 seed) {
    return [seed](const Assets::PixelTarget& target) { return WritePattern(target(), seed); };
}

// The pixels of a picture's texture, as the renderer draws them.
std::vector<Uint32> TexturePixels(const Picture& picture) {
    SDL_Texture* texture = picture.texture->Handle();
    void* pixels = nullptr;
    int pitch = 0;
    std::vector<Uint32> read;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return read;
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        read.insert(read.end(), row, row + picture.width);
    }
    SDL_UnlockTexture(texture);
    return read;
}

std::vector<Uint32> PatternPixels(Uint32 seed) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) pixels.push_back(PatternAt(x, y, seed));
    }
    return pixels;
}

// Where the texture keeps its pixels.
const void* TextureMemory(const Picture& picture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture.texture->Handle(), nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(picture.texture->Handle());
    return pixels;
}

constexpr Assets::Blending kOpaque = Assets::Blending::Opaque;
constexpr Assets::Blending kAlpha = Assets::Blending::Alpha;

class PreparedPictureTest : public HeadlessAppTest {
protected:
    /// The screen's pixels around the picture drawn near the bottom left corner (y up).
    std::vector<Uint32> DrawnAtHalfOpacity(const PicturePtr& picture) {
        GameObject* object = GameObject::Create("Picture");
        object->SetLocalPosition({100.3f, 100.6f, 0});
        object->SetSize({kWidth, kHeight});
        object->AddComponent<Image>(picture, Color{1, 1, 1, 0.5f});
        Frame();
        std::vector<Uint32> pixels;
        for (int y = 60; y < 140; ++y) {
            for (int x = 60; x < 140; ++x) {
                const Color pixel = app.PixelAt(x, y);
                pixels.push_back(ChannelByte(pixel.r) << 16 | ChannelByte(pixel.g) << 8 | ChannelByte(pixel.b));
            }
        }
        GameObject::Destroy(object);
        Frame();
        return pixels;
    }
};

TEST_F(PreparedPictureTest, ThePictureDrawsFromTheTextureItsWriterFilled) {
    struct Case {
        Assets::Blending blending;
        SDL_BlendMode drawn;
        bool keepsPixels;  // lent by the texture, for the engine's own drawing of a headless run
    };
    for (const Case& look : {Case{kOpaque, SDL_BLENDMODE_NONE, false}, Case{kAlpha, SDL_BLENDMODE_BLEND, true}}) {
        SCOPED_TRACE(look.keepsPixels ? "blended" : "opaque");
        ASSERT_TRUE(Assets::PreparePicture(kKey, "Pattern", kWidth, kHeight, look.blending, Pattern(3)));
        const PicturePtr picture = Assets::TakePreparedPicture(kKey);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->name, "Pattern");
        EXPECT_EQ(picture->width, kWidth);
        EXPECT_EQ(picture->height, kHeight);
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(picture->texture->Handle(), &blend);
        EXPECT_EQ(blend, look.drawn);
        EXPECT_TRUE(TexturePixels(*picture) == PatternPixels(3));
        const SDL_Surface* kept = picture->texture->Pixels();
        ASSERT_EQ(kept != nullptr, look.keepsPixels);
        if (kept) {
            EXPECT_EQ(kept->pixels, TextureMemory(*picture)) << "lent, not copied";
        }
        EXPECT_EQ(Assets::TakePreparedPicture(kKey), nullptr) << "taken once";
    }
}

TEST_F(PreparedPictureTest, APreparedPictureDrawsAsOneMadeFromItsPixels) {
    struct Case {
        const char* what;
        Assets::Blending blending;
        bool keepPixels;  // false: SDL draws, as in a window, and the writer has pixels of its own
    };
    const Case cases[] = {{"blended, drawn by the engine", kAlpha, true},
                          {"blended, drawn by SDL", kAlpha, false},
                          {"opaque, drawn by the engine", kOpaque, true},
                          {"opaque, drawn by SDL", kOpaque, false}};
    for (const Case& look : cases) {
        SCOPED_TRACE(look.what);
        Assets::SetKeepPixels(look.keepPixels);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(WritePattern(surface, 6));
        const PicturePtr made = look.blending == kAlpha ? Assets::PictureFromSurface(surface, "Made")
                                                        : Assets::OpaquePictureFromSurface(surface, "Made");
        SDL_FreeSurface(surface);
        ASSERT_TRUE(Assets::PreparePicture(kKey, "Prepared", kWidth, kHeight, look.blending, Pattern(6)));
        const PicturePtr prepared = Assets::TakePreparedPicture(kKey);
        ASSERT_NE(prepared, nullptr);
        EXPECT_EQ(prepared->texture->Pixels() != nullptr, made->texture->Pixels() != nullptr);
        // Each at half opacity, a little off the pixel grid, over the app's background.
        const std::vector<Uint32> expected = DrawnAtHalfOpacity(made);
        EXPECT_TRUE(DrawnAtHalfOpacity(prepared) == expected);
    }
    Assets::SetKeepPixels(true);
}

TEST_F(PreparedPictureTest, WhatCannotBeMadeAnswersNoPicture) {
    struct Case {
        const char* what;
        Assets::PixelWriter write;
    };
    const std::vector<Case> cases = {
        {"a writer that fails before asking for its target", [](const Assets::PixelTarget&) { return false; }},
        {"a writer that fails after writing", [](const Assets::PixelTarget& target) {
             WritePattern(target(), 1);
             return false;
         }},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.what);
        ASSERT_TRUE(Assets::PreparePicture(kKey, "Failing", kWidth, kHeight, kOpaque, failing.write));
        EXPECT_EQ(Assets::TakePreparedPicture(kKey), nullptr);
    }
    EXPECT_EQ(Assets::TakePreparedPicture("Test/NeverPrepared"), nullptr);
    EXPECT_FALSE(Assets::PreparePicture(kKey, "Empty", 0, kHeight, kOpaque, Pattern(1)));
    EXPECT_FALSE(Assets::PreparePicture(kKey, "No writer", kWidth, kHeight, kOpaque, nullptr));
    SDL_Renderer* renderer = Assets::Renderer();
    Assets::SetRenderer(nullptr);
    EXPECT_FALSE(Assets::PreparePicture(kKey, "No renderer", kWidth, kHeight, kOpaque, Pattern(1)));
    Assets::SetRenderer(renderer);
    EXPECT_EQ(Assets::TakePreparedPicture(kKey), nullptr);
}

TEST_F(PreparedPictureTest, APreparationUnderTheSameKeyReplacesTheEarlierOne) {
    ASSERT_TRUE(Assets::PreparePicture(kKey, "First", kWidth, kHeight, kOpaque, Pattern(1)));
    ASSERT_TRUE(Assets::PreparePicture(kKey, "Second", kWidth, kHeight, kOpaque, Pattern(2)));
    ASSERT_TRUE(Assets::PreparePicture("Test/Other", "Other", kWidth, kHeight, kOpaque, Pattern(5)));
    const PicturePtr second = Assets::TakePreparedPicture(kKey);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, "Second");
    EXPECT_TRUE(TexturePixels(*second) == PatternPixels(2));
    EXPECT_EQ(Assets::TakePreparedPicture(kKey), nullptr) << "the first was dropped, not kept";
    const PicturePtr other = Assets::TakePreparedPicture("Test/Other");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(TexturePixels(*other) == PatternPixels(5));
}

TEST_F(PreparedPictureTest, TheAssetsWaitForAWriterStillAtWorkBeforeItsTextureGoes) {
    // The writer is still writing when the app closes: the texture it writes into must
    // outlive it (the sanitizers see a write into freed memory otherwise).
    std::atomic<bool> written{false};
    ASSERT_TRUE(Assets::PreparePicture(kKey, "Slow", kWidth, kHeight, kOpaque,
                                             [&written](const Assets::PixelTarget& target) {
                                                 SDL_Surface* pixels = target();
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                                 const bool made = WritePattern(pixels, 4);
                                                 written = true;
                                                 return made;
                                             }));
    CloseApp();
    EXPECT_TRUE(written) << "the app closed before the writer was done";
    ASSERT_TRUE(OpenApp());
    EXPECT_EQ(Assets::TakePreparedPicture(kKey), nullptr) << "the preparation went with the app";
}

}  // namespace
