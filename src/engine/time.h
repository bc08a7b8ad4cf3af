#pragma once
// The frame loop's clock as the scene code reads it: time since start, the length of
// the current frame and of one fixed physics step. The app loop writes these values;
// without a running loop they hold their defaults (fixed step 1/50 s).
#include <cstdint>

namespace Engine {

class Time {
public:
    /// Seconds of engine time at the start of the current frame.
    static double TimeSinceStart();
    /// Seconds since the previous frame.
    static float DeltaTime();
    /// Seconds of one fixed step (default 0.02: 50 steps per second). Inside a fixed
    /// step DeltaTime() reads the same value.
    static float FixedDeltaTime();
    /// Fixed steps per second, rounded: 50 by default.
    static int FixedStepsPerSecond();
    static std::uint64_t FrameCount();
    static bool InFixedStep();

    // Written by the app loop.
    static void SetFixedDeltaTime(float seconds);
    static void BeginFrame(double now, float delta, std::uint64_t frame);
    static void SetInFixedStep(bool inside);
    static void Reset();
};

}  // namespace Engine
