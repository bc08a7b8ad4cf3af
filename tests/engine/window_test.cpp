// A windowed app (on SDL's dummy video driver in tests): pointer positions from the
// mouse and from touches in a letterboxed window, screenshots of windows of every
// shape, and the ad placeholder.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/event_system.h"
#include "engine/frame_capture.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/pointer_handler.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/android_bridge.h"
#include "shell/desktop_ad_plugin.h"
#include "shell/platform_glue.h"

using namespace Engine;

namespace {

class PressRecorder : public Component, public PointerHandler {
public:
    std::vector<PointerEventData> presses;
    int enters = 0, exits = 0;
    void OnPointerDown(const PointerEventData& data) override { presses.push_back(data); }
    void OnPointerEnter(const PointerEventData&) override { ++enters; }
    void OnPointerExit(const PointerEventData&) override { ++exits; }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        AppOptions options;
        options.audio = false;
        ASSERT_TRUE(app.Initialize(options));
        ASSERT_NE(app.Window(), nullptr);
        PlatformGlue::Install(false);
    }
    void TearDown() override {
        PlatformGlue::Uninstall();
        app.Shutdown();
    }

    // A 4:3 window: the 16:9 picture keeps its shape, with bars of 120 pixels above and below.
    void MakeWindowFourByThree() {
        SDL_SetWindowSize(app.Window(), 1280, 960);
        app.Step(0.02);
    }
    PressRecorder* CoverTheScreen() {
        GameObject* cover = GameObject::Create("cover");
        cover->SetSize({1920, 1080});
        cover->SetLocalPosition({960, 540, 0});
        cover->AddComponent<HitArea>();
        return cover->AddComponent<PressRecorder>();
    }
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

TEST_F(WindowTest, MouseAndTouchAtOneWindowPointMeetAtOneLogicalPointDespiteTheBars) {
    MakeWindowFourByThree();
    PressRecorder* recorder = CoverTheScreen();
    app.Step(0.02);
    // Window point (640, 240): 120 pixels below the top bar, i.e. a sixth of the way
    // down the 720-pixel picture, so 180 logical pixels from the top: y = 900.
    PushMouse(640, 240);
    PushFinger(0.5f, 0.25f, 3);
    app.Step(0.02);
    ASSERT_EQ(recorder->presses.size(), 2u);
    EXPECT_EQ(recorder->presses[0].pointerId, -1);
    EXPECT_NEAR(recorder->presses[0].position.x, 960, 2);
    EXPECT_NEAR(recorder->presses[0].position.y, 900, 2);
    EXPECT_EQ(recorder->presses[1].pointerId, 3);
    EXPECT_NEAR(recorder->presses[1].position.x, 960, 2);
    EXPECT_NEAR(recorder->presses[1].position.y, 900, 2);
}

TEST_F(WindowTest, TheMouseLeavingTheWindowExitsWhatItHovered) {
    PressRecorder* recorder = CoverTheScreen();
    app.Step(0.02);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(app.Window());
    motion.motion.x = 640;
    motion.motion.y = 360;
    SDL_PushEvent(&motion);
    app.Step(0.02);
    EXPECT_EQ(recorder->enters, 1);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.windowID = SDL_GetWindowID(app.Window());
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
        app.Step(0.02);
        EXPECT_FALSE(Input::BackKeyPressed()) << "for one frame only";
    }
    EXPECT_EQ(Input::Acceleration(), Vector3()) << "no tilt without a sensor";
}

TEST_F(WindowTest, AnInterstitialShowsAPlaceholderForAMomentThenAnswers) {
    int answers = 0;
    AndroidBridge::AddReceiver("ExternalMessage", &answers, [&](const std::string& method, const std::string&) {
        if (method == "interstitialAdCallBack") ++answers;
    });
    AdsManager::Reset();
    AdsManager::Instance();
    app.Step(31);
    Platform::LogCapture log;
    AdsManager::Instance().OnShowInterstitial();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Information, "ShowAdInt()"));
    app.Step(0.02);
    GameObject* placeholder = app.Tree().Find("AdPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    GameObject* hit = app.Events().Raycast({960, 540});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(placeholder)) << "the placeholder takes the pointer";
    app.Step(1.0);
    EXPECT_EQ(answers, 0);
    app.Step(0.6);
    app.Step(0.02);
    EXPECT_EQ(app.Tree().Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(answers, 1);
    AndroidBridge::RemoveReceiver(&answers);
    AdsManager::Reset();
}

}  // namespace

TEST(LetterboxAreaTest, ThePictureKeepsItsShapeCentredBetweenBars) {
    struct Case {
        int outputWidth, outputHeight;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},  // the reference size itself
        {1280, 720, {0, 0, 1280, 720}},    // smaller, same shape
        {3840, 2160, {0, 0, 3840, 2160}},  // larger, same shape
        {1280, 960, {0, 120, 1280, 720}},  // 4:3: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // wider: bars left and right
        {481, 270, {0, 0, 480, 270}},      // within SDL's tolerance of 16:9
        {0, 720, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SDL_Rect area = LetterboxArea(c.outputWidth, c.outputHeight, 1920, 1080);
        EXPECT_EQ(area.x, c.expected.x) << c.outputWidth << " x " << c.outputHeight;
        EXPECT_EQ(area.y, c.expected.y) << c.outputWidth << " x " << c.outputHeight;
        EXPECT_EQ(area.w, c.expected.w) << c.outputWidth << " x " << c.outputHeight;
        EXPECT_EQ(area.h, c.expected.h) << c.outputWidth << " x " << c.outputHeight;
    }
}

TEST_F(WindowTest, AScreenshotOfAnyWindowHoldsTheWholePictureAtTheReferenceSize) {
    // Red in the lower-left corner, blue in the upper-right one (logical, y up).
    auto corner = [](const char* name, Vector3 centre, Color color) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition(centre);
        object->SetSize({200, 200});
        object->AddComponent<Image>(nullptr, color);
    };
    corner("lower left", {100, 100, 0}, {1, 0, 0, 1});
    corner("upper right", {1820, 980, 0}, {0, 0, 1, 1});
    const std::string path = ::testing::TempDir() + "rummy_window_screenshot.png";
    const int sizes[][2] = {{1280, 720}, {1280, 960}, {2560, 1080}, {1920, 1080}, {800, 450}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        SDL_SetWindowSize(app.Window(), size[0], size[1]);
        app.Step(0.02);
        app.Step(0.02);
        ASSERT_TRUE(app.SaveScreenshot(path));
        SDL_Surface* file = IMG_Load(path.c_str());
        ASSERT_NE(file, nullptr);
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(file);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 1920);
        EXPECT_EQ(shot->h, 1080);
        // File rows run from the top.
        auto pixel = [&](int x, int row) {
            return static_cast<Uint32*>(shot->pixels)[row * (shot->pitch / 4) + x] & 0xFFFFFFu;
        };
        EXPECT_EQ(pixel(20, 1060), 0xFF0000u);   // near the lower-left corner
        EXPECT_EQ(pixel(180, 900), 0xFF0000u);
        EXPECT_EQ(pixel(1900, 20), 0x0000FFu);   // near the upper-right corner
        EXPECT_EQ(pixel(1740, 180), 0x0000FFu);
        EXPECT_NE(pixel(960, 540), 0xFF0000u);   // the background between them
        EXPECT_NE(pixel(960, 540), 0x0000FFu);
        EXPECT_NE(pixel(960, 540), 0u);
        SDL_FreeSurface(shot);
        // One pixel of the frame agrees with the screenshot.
        Color lowerLeft = app.PixelAt(20, 20), upperRight = app.PixelAt(1900, 1060);
        EXPECT_GT(lowerLeft.r, 0.95f);
        EXPECT_LT(lowerLeft.b, 0.05f);
        EXPECT_GT(upperRight.b, 0.95f);
        EXPECT_LT(upperRight.r, 0.05f);
    }
    std::remove(path.c_str());
}
