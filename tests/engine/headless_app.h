#pragma once
// A headless app for one test: software renderer at 1920 x 1080, hand-driven clock,
// an in-memory store, and the game's platform glue (the sound service on the mixer, the
// synthesised sounds, the desktop ad plug-in) as the game's program installs it. Frames
// are 1/50 s by default, so one frame holds one fixed step.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "shell/platform_glue.h"

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        Platform::Random::Seed(1234);
        ASSERT_TRUE(OpenApp());
    }
    void TearDown() override {
        CloseApp();
        Platform::Random::Unseed();
    }
    /// Opens the app headless at screenWidth x screenHeight, with the glue.
    bool OpenApp() {
        Engine::AppOptions options;
        options.headless = true;
        options.width = screenWidth;
        options.height = screenHeight;
        options.drawEvery = drawEvery;
        if (!app.Initialize(options)) return false;
        PlatformGlue::Install(true);
        return true;
    }
    /// Takes the glue away and closes the app.
    void CloseApp() {
        PlatformGlue::Uninstall();
        app.Shutdown();
    }
    /// Presses and releases on an object where it is now, a frame each.
    void Tap(const Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        const Engine::Vector3 at = object->Position();
        app.PointerDown({at.x, at.y});
        Frame();
        app.PointerUp({at.x, at.y});
        Frame();
    }
    /// The back key as the platform delivers it: an Escape key press, read in the next frame.
    void PressBackKey() {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&press);
        Frame();
    }
    /// One frame of one fixed step.
    void Frame(int count = 1) { app.RunFrames(count, kStep); }
    static constexpr double kStep = 0.02;
    /// The headless screen: the reference size, or smaller for tests that run many frames
    /// and look at no pixels (the canvases scale down to fit it).
    int screenWidth = 1920;
    int screenHeight = 1080;
    /// Draw one frame in this many: for tests that run whole games and look at no pixels.
    int drawEvery = 1;
    Engine::App app;
};
