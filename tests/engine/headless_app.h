#pragma once
// A headless app for one test: software renderer at 1920 x 1080, hand-driven clock,
// an in-memory store. Frames are 1/50 s by default, so one frame holds one fixed step.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "platform/key_value_store.h"
#include "platform/random.h"

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        Platform::Random::Seed(1234);
        Engine::AppOptions options;
        options.headless = true;
        ASSERT_TRUE(app.Initialize(options));
    }
    void TearDown() override {
        app.Shutdown();
        Platform::Random::Unseed();
    }
    /// One frame of one fixed step.
    void Frame(int count = 1) { app.RunFrames(count, kStep); }
    static constexpr double kStep = 0.02;
    Engine::App app;
};
