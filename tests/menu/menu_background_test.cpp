// The main menu's background is fitted to the screen's pixels once, ahead on a worker
// thread or on the spot, and draws the very pixels that the theme's picture stretched
// over the screen at every frame draws, for each theme and screen shape; a picture
// prepared for a theme changed since is dropped, and a kept one is not made again.
#include "menu/menu_background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "engine/image.h"
#include "engine/screen.h"
#include "services/settings_access_layer.h"
#include "services/theme_configuration.h"
#include "services/theme_table.h"

namespace {

using Engine::GameObject;

class MenuBackgroundTest : public HeadlessAppTest {
protected:
    /// Reopens the app on a screen of another size.
    void Reopen(int width, int height) {
        CloseApp();
        screenWidth = width;
        screenHeight = height;
        ASSERT_TRUE(OpenApp());
    }
    /// A canvas over the screen holding one object of the canvas's size.
    GameObject* OnCanvas() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Frame();
        GameObject* object = GameObject::Create("Background", canvas);
        object->SetSize(canvas->Size());
        return object;
    }
    /// The frame's colours on a grid over the whole screen, its last row and column included.
    std::vector<unsigned> Drawn() {
        Frame();
        std::vector<unsigned> colours;
        for (int y : Grid(screenHeight)) {
            for (int x : Grid(screenWidth)) {
                const Engine::Color pixel = app.PixelAt(x, y);
                colours.push_back(Engine::ChannelByte(pixel.r) << 16 | Engine::ChannelByte(pixel.g) << 8 |
                                  Engine::ChannelByte(pixel.b));
            }
        }
        return colours;
    }
    /// Every seventh place along a side of `length` pixels, and the last.
    static std::vector<int> Grid(int length) {
        std::vector<int> places;
        for (int at = 0; at < length; at += 7) places.push_back(at);
        if (places.back() != length - 1) places.push_back(length - 1);
        return places;
    }
    void Clear(GameObject* object) {
        GameObject::Destroy(object->Parent());
        Frame();
    }
};

struct Case {
    const char* theme;
    int width, height;
};

TEST_F(MenuBackgroundTest, APictureFittedAheadOrOnTheSpotDrawsWhatTheStretchedPictureDraws) {
    for (const Case& shown : {Case{"Western", 1920, 1080}, Case{"Ocean", 1920, 1080}, Case{"Midnight", 1600, 720},
                              Case{"Felt", 1280, 1024}}) {
        SCOPED_TRACE(std::string(shown.theme) + " " + std::to_string(shown.width) + "x" +
                     std::to_string(shown.height));
        Reopen(shown.width, shown.height);
        Vantrel::SettingsAccessLayer::UpdateTheme(shown.theme);
        const auto path = ThemeTable::GetConfigurationForTheme(shown.theme)->GetImagePath("background");
        ASSERT_TRUE(path);

        // The theme's picture stretched over the screen by the renderer at every frame.
        GameObject* stretched = OnCanvas();
        stretched->AddComponent<Engine::Image>(Engine::Assets::LoadPicture(*path));
        const std::vector<unsigned> expected = Drawn();
        Clear(stretched);
        Engine::Assets::Clear();

        MenuBackground::PrepareThemePicture();
        GameObject* ahead = OnCanvas();
        ahead->AddComponent<MenuBackground>();
        const Engine::PicturePtr fitted = ahead->GetComponent<Engine::Image>()->GetPicture();
        ASSERT_NE(fitted, nullptr);
        EXPECT_EQ(fitted->width, shown.width);
        EXPECT_EQ(fitted->height, shown.height);
        EXPECT_TRUE(Drawn() == expected) << "fitted ahead";
        Clear(ahead);
        Engine::Assets::Clear();

        GameObject* onTheSpot = OnCanvas();
        onTheSpot->AddComponent<MenuBackground>();
        EXPECT_TRUE(Drawn() == expected) << "fitted on the spot";
        Clear(onTheSpot);
    }
}

TEST_F(MenuBackgroundTest, AStalePreparationIsDroppedAndAKeptPictureIsNotMadeAgain) {
    Vantrel::SettingsAccessLayer::UpdateTheme("Western");
    MenuBackground::PrepareThemePicture();
    Vantrel::SettingsAccessLayer::UpdateTheme("Midnight");
    const Engine::PicturePtr midnight = MenuBackground::ThemePicture();
    ASSERT_NE(midnight, nullptr);
    EXPECT_EQ(midnight->name, *ThemeTable::GetConfigurationForTheme("Midnight")->GetImagePath("background"));
    MenuBackground::PrepareThemePicture();
    EXPECT_EQ(MenuBackground::ThemePicture(), midnight) << "kept";

    // The Western picture prepared first was dropped with the change, not kept for later.
    Vantrel::SettingsAccessLayer::UpdateTheme("Western");
    const Engine::PicturePtr western = MenuBackground::ThemePicture();
    ASSERT_NE(western, nullptr);
    EXPECT_EQ(western->name, *ThemeTable::GetConfigurationForTheme("Western")->GetImagePath("background"));
    EXPECT_NE(MenuBackground::ThemePicture(), midnight);
}

TEST_F(MenuBackgroundTest, AScreenOfAnotherSizeGetsThePictureFittedAnew) {
    GameObject* background = OnCanvas();
    background->AddComponent<MenuBackground>();
    auto* image = background->GetComponent<Engine::Image>();
    ASSERT_NE(image->GetPicture(), nullptr);
    EXPECT_EQ(image->GetPicture()->width, 1920);
    Engine::Screen::SetSize(1280, 720);
    Frame();
    const Engine::PicturePtr refitted = image->GetPicture();
    Engine::Screen::SetSize(1920, 1080);
    ASSERT_NE(refitted, nullptr);
    EXPECT_EQ(refitted->width, 1280);
    EXPECT_EQ(refitted->height, 720);
}

}  // namespace
