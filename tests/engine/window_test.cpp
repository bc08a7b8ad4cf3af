// A windowed app (on SDL's dummy video driver in tests): the screen follows the
// window's shape, pointer positions from the mouse and from touches, screenshots of
// windows of every shape, and the ad placeholder.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/pointer_handler.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/android_bridge.h"
#include "shell/desktop_ad_plugin.h"
#include "shell/platform_glue.h"

using namespace Engine;

namespace {

// Keeps a copy of each press in order of arrival, so a test can compare pointers that went down in
// the same frame. Enters and exits are only counted.
class PressRecorder : public Component, public PointerHandler {
public:
    std::vector<PointerEventData> presses;
    int enters = 0, exits = 0;
    void OnPointerDown(const PointerEventData& data) override { presses.push_back(data); }
    void OnPointerEnter(const PointerEventData&) override { ++enters; }
    void OnPointerExit(const PointerEventData&) override { ++exits; }
};

// Runs the app with a real SDL window, unlike the fixtures built on the headless app. Tests push
// events into SDL's queue, and the next Step handles them.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the app starts, so what goes through the shared store during the test stays
        // in memory.
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        AppOptions options;
        options.audio = false;
        ASSERT_TRUE(app.Initialize(options));
        ASSERT_NE(app.Window(), nullptr);
        PlatformGlue::Install(false);
    }
    // Undoes SetUp in reverse: the glue was installed on a running app, so it goes before the app
    // shuts down.
    void TearDown() override {
        PlatformGlue::Uninstall();
        app.Shutdown();
    }

    // A 4:3 window: the screen is 1280 x 960.
    void MakeWindowFourByThree() {
        SDL_SetWindowSize(app.Window(), 1280, 960);
        app.Step(0.02);
    }
    // Centred at (960, 540), the object spans 0 to 1920 across and 0 to 1080 up, which also covers
    // the whole 1280 x 960 screen.
    PressRecorder* CoverTheScreen() {
        GameObject* cover = GameObject::Create("cover");
        cover->SetSize({1920, 1080});
        cover->SetLocalPosition({960, 540, 0});
        cover->AddComponent<HitArea>();
        return cover->AddComponent<PressRecorder>();
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y down, while
    // PushMouse takes window pixels.
    void PushFinger(float x, float y, SDL_FingerID finger) {
        SDL_Event event{};
        event.type = SDL_FINGERDOWN;
        event.tfinger.windowID = SDL_GetWindowID(app.Window());
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void PushMouse(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = SDL_GetWindowID(app.Window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    App app;
};

TEST_F(WindowTest, MouseAndTouchAtOneWindowPointMeetAtOneScreenPointOfAScreenOfTheWindowsShape) {
    MakeWindowFourByThree();
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 960);
    PressRecorder* recorder = CoverTheScreen();
    app.Step(0.02);
    // Window point (640, 240): a quarter of the way down the 960-pixel screen: y = 720.
    PushMouse(640, 240);
    // The same point as the mouse press: 0.5 x 1280 = 640 and 0.25 x 960 = 240. Both events are
    // queued before one Step, so they arrive in one frame, mouse first.
    PushFinger(0.5f, 0.25f, 3);
    app.Step(0.02);
    ASSERT_EQ(recorder->presses.size(), 2u);
    // The mouse reports itself as pointer -1, while a touch keeps its SDL finger id.
    EXPECT_EQ(recorder->presses[0].pointerId, -1);
    EXPECT_NEAR(recorder->presses[0].position.x, 640, 2);
    // Window y runs down and screen y runs up: 960 - 240 = 720.
    EXPECT_NEAR(recorder->presses[0].position.y, 720, 2);
    EXPECT_EQ(recorder->presses[1].pointerId, 3);
    EXPECT_NEAR(recorder->presses[1].position.x, 640, 2);
    EXPECT_NEAR(recorder->presses[1].position.y, 720, 2);
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullScreenOnAndOffAndOtherKeysDoNot) {
    // SDL's desktop full screen flag contains the bit of ordinary full screen, so the whole mask
    // is compared; a test for non-zero would accept either mode.
    auto fullScreen = [&] {
        return (SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    auto press = [&](SDL_Keycode key, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(app.Window());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        app.Step(0.02);
    };
    ASSERT_FALSE(fullScreen());
    // Each press starts from the state the last one left: F11 turns full screen on, Enter alone
    // must keep it, and Alt+Enter turns it off.
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(fullScreen());
    press(SDLK_RETURN, KMOD_NONE);
    EXPECT_TRUE(fullScreen()) << "Enter alone";
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(fullScreen());
}

TEST_F(WindowTest, TheMouseLeavingTheWindowExitsWhatItHovered) {
    PressRecorder* recorder = CoverTheScreen();
    app.Step(0.02);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(app.Window());
    motion.motion.x = 640;
    motion.motion.y = 360;
    // The pointer has to be over the cover first, since only something hovered can be exited.
    SDL_PushEvent(&motion);
    app.Step(0.02);
    EXPECT_EQ(recorder->enters, 1);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.windowID = SDL_GetWindowID(app.Window());
    // This event carries no pointer position, so the exit has to follow from the leaving itself
    // and not from a move off the cover.
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&leave);
    app.Step(0.02);
    EXPECT_EQ(recorder->exits, 1);
}

TEST_F(WindowTest, EscapeAndTheAndroidBackKeyAreTheBackKeyButRepeatsAndOtherKeysAreNot) {
    struct Case {
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    };
    // A held Escape sends repeats, which must not count as further presses. Backspace is a
    // different key from Android's back key.
    for (Case c : {Case{SDLK_ESCAPE, 0, true}, Case{SDLK_AC_BACK, 0, true}, Case{SDLK_ESCAPE, 1, false},
                   Case{SDLK_BACKSPACE, 0, false}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(app.Window());
        event.key.state = SDL_PRESSED;
        event.key.repeat = c.repeat;
        event.key.keysym.sym = c.key;
        SDL_PushEvent(&event);
        app.Step(0.02);
        EXPECT_EQ(Input::BackKeyPressed(), c.back);
        // The second step sends no key, so the press must be gone by then. It also gives the next
        // case a clean start.
        app.Step(0.02);
        EXPECT_FALSE(Input::BackKeyPressed()) << "for one frame only";
    }
    EXPECT_EQ(Input::Acceleration(), Vector3()) << "no tilt without a sensor";
}

TEST_F(WindowTest, AnInterstitialShowsAPlaceholderForAMomentThenAnswers) {
    int answers = 0;
    // The address of the counter serves as the receiver's identity, and the same address removes
    // it below. Other messages are ignored.
    AndroidBridge::AddReceiver("ExternalMessage", &answers, [&](const std::string& method, const std::string&) {
        if (method == "interstitialAdCallBack") ++answers;
    });
    AdsManager::Reset();
    AdsManager::Instance();
    app.Step(31);
    // Capture begins just before the request, so the line checked next can't come from the earlier
    // steps.
    Platform::LogCapture log;
    AdsManager::Instance().OnShowInterstitial();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Information, "ShowAdInt()"));
    app.Step(0.02);
    GameObject* placeholder = app.Tree().Find("AdPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    // The centre of the screen must hit the placeholder or something inside it, so nothing beneath
    // it can be pressed while it shows.
    GameObject* hit = app.Events().Raycast({960, 540});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(placeholder)) << "the placeholder takes the pointer";
    // About 1.02 s after the request there must be no answer yet. The steps below bring it to 1.64
    // s, by which time the placeholder is gone and one answer has come.
    app.Step(1.0);
    EXPECT_EQ(answers, 0);
    app.Step(0.6);
    app.Step(0.02);
    EXPECT_EQ(app.Tree().Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(answers, 1);
    // The receiver refers to a local variable, so it is removed before the test returns.
    AndroidBridge::RemoveReceiver(&answers);
    AdsManager::Reset();
}

}  // namespace

TEST_F(WindowTest, AScreenshotOfAnyWindowHoldsTheWholeScreenAtTheWindowsSize) {
    // Red in the lower-left corner, blue in the upper-right one (y up).
    auto corner = [](const char* name, Color color) {
        GameObject* object = GameObject::Create(name);
        object->SetSize({200, 200});
        object->AddComponent<Image>(nullptr, color);
        return object;
    };
    // A 200-pixel square centred at (100, 100) reaches exactly into the corner, covering 0 to 200
    // each way.
    corner("lower left", {1, 0, 0, 1})->SetLocalPosition({100, 100, 0});
    GameObject* upperRight = corner("upper right", {0, 0, 1, 1});
    // A name of this process's own: two test runs at once would overwrite each other's file.
    const std::string path = ::testing::TempDir() + "rummy_window_screenshot_" + std::to_string(getpid()) + ".png";
    // Both wider and narrower shapes than 16:9, and one window smaller than the rest, so a cropped
    // or wrongly scaled shot would show.
    const int sizes[][2] = {{1280, 720}, {1280, 960}, {2560, 1080}, {1920, 1080}, {800, 450}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        const int w = size[0], h = size[1];
        SDL_SetWindowSize(app.Window(), w, h);
        // Moved for each size so that the square stays flush with the upper-right corner.
        upperRight->SetLocalPosition({w - 100.f, h - 100.f, 0});
        app.Step(0.02);
        app.Step(0.02);
        ASSERT_TRUE(app.SaveScreenshot(path));
        SDL_Surface* file = IMG_Load(path.c_str());
        ASSERT_NE(file, nullptr);
        // Converted to a known layout, so a pixel reads as 0xAARRGGBB whatever format the PNG was
        // loaded in.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(file);
        ASSERT_NE(shot, nullptr);
        // The same path is written at each size, so this would also catch a file left over from
        // the previous size.
        EXPECT_EQ(shot->w, w);
        EXPECT_EQ(shot->h, h);
        // File rows run from the top.
        auto pixel = [&](int x, int row) {
            // The pitch is in bytes and may include padding, so it is divided by 4 to step in
            // pixels. The mask drops alpha.
            return static_cast<Uint32*>(shot->pixels)[row * (shot->pitch / 4) + x] & 0xFFFFFFu;
        };
        EXPECT_EQ(pixel(20, h - 20), 0xFF0000u);   // near the lower-left corner
        // Still inside the 200-pixel square, but only just: a picture shrunk by more than a tenth
        // would miss it.
        EXPECT_EQ(pixel(180, h - 180), 0xFF0000u);
        EXPECT_EQ(pixel(w - 20, 20), 0x0000FFu);   // near the upper-right corner
        EXPECT_EQ(pixel(w - 180, 180), 0x0000FFu);
        EXPECT_NE(pixel(w / 2, h / 2), 0xFF0000u);   // the background between them
        EXPECT_NE(pixel(w / 2, h / 2), 0x0000FFu);
        // Black would mean that the background was not in the shot.
        EXPECT_NE(pixel(w / 2, h / 2), 0u);
        SDL_FreeSurface(shot);
        // One pixel of the frame agrees with the screenshot.
        Color lowerLeft = app.PixelAt(20, 20), upperRightPixel = app.PixelAt(w - 20, h - 20);
        EXPECT_GT(lowerLeft.r, 0.95f);
        EXPECT_LT(lowerLeft.b, 0.05f);
        EXPECT_GT(upperRightPixel.b, 0.95f);
        EXPECT_LT(upperRightPixel.r, 0.05f);
    }
    std::remove(path.c_str());
}
