// The mode fans painted ahead on worker threads are the very pixels the menu paints on
// the spot; a worker paints texts only from ink rendered before and says when one was
// left out, so that an incomplete picture is never taken.
#include "menu/menu_pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets.h"
#include "engine/headless_app.h"
#include "engine/picture.h"
#include "engine/pixel_canvas.h"

namespace {

using Engine::PixelCanvas;
using Vantrel::GameMode;

class MenuPicturesTest : public HeadlessAppTest {};

// The kept pixels of a picture, row by row.
std::vector<unsigned char> BytesOf(const Engine::PicturePtr& picture) {
    std::vector<unsigned char> bytes;
    if (!picture || !picture->texture || !picture->texture->Pixels()) return bytes;
    const SDL_Surface* pixels = picture->texture->Pixels();
    const auto* rows = static_cast<const unsigned char*>(pixels->pixels);
    for (int y = 0; y < pixels->h; ++y) {
        bytes.insert(bytes.end(), rows + y * pixels->pitch, rows + y * pixels->pitch + pixels->w * 4);
    }
    return bytes;
}

TEST_F(MenuPicturesTest, AFanPaintedAheadIsTheFanPaintedOnTheSpot) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Engine::Assets::Clear();
        MenuPictures::PrepareModeFans();
        const Engine::PicturePtr ahead = MenuPictures::ModeFan(mode);
        Engine::Assets::Clear();
        const Engine::PicturePtr onTheSpot = MenuPictures::ModeFan(mode);
        ASSERT_NE(ahead, nullptr);
        ASSERT_NE(onTheSpot, nullptr);
        EXPECT_EQ(ahead->width, onTheSpot->width);
        EXPECT_EQ(ahead->height, onTheSpot->height);
        const std::vector<unsigned char> aheadBytes = BytesOf(ahead), spotBytes = BytesOf(onTheSpot);
        ASSERT_FALSE(spotBytes.empty());
        EXPECT_TRUE(aheadBytes == spotBytes);
    }
}

TEST_F(MenuPicturesTest, AFanKeptAlreadyIsNotPaintedAgainAhead) {
    const Engine::PicturePtr kept = MenuPictures::ModeFan(GameMode::Contract);
    MenuPictures::PrepareModeFans();
    EXPECT_EQ(MenuPictures::ModeFan(GameMode::Contract), kept);
}

TEST_F(MenuPicturesTest, AWorkerPaintsOnlyFromInkRenderedBeforeAndSaysWhatItLeftOut) {
    // A text and size that nothing else of the game draws, so its ink is new here.
    const std::string text = "Zq";
    constexpr int kSize = 77;
    auto paintOnWorker = [&](bool& drawn, bool& missed) {
        PixelCanvas canvas(120, 120);
        std::thread worker([&] {
            const PixelCanvas::RenderedInkOnly fromRenderedInk;
            drawn = canvas.DrawText(text, "Fonts/DejaVuSans", kSize, Engine::Color::White(), 60, 60);
            missed = fromRenderedInk.Missed();
        });
        worker.join();
        return canvas;
    };
    bool drawn = true, missed = false;
    const PixelCanvas before = paintOnWorker(drawn, missed);
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(missed);
    EXPECT_EQ(before.PixelAt(60, 60).a, 0.f);

    PixelCanvas here(120, 120);
    ASSERT_TRUE(here.DrawText(text, "Fonts/DejaVuSans", kSize, Engine::Color::White(), 60, 60));
    const PixelCanvas after = paintOnWorker(drawn, missed);
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(missed);
    int unlike = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Engine::Color a = after.PixelAt(x, y), b = here.PixelAt(x, y);
            if (std::memcmp(&a, &b, sizeof a) != 0) ++unlike;
        }
    }
    EXPECT_EQ(unlike, 0);
}

}  // namespace
