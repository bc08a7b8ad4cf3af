/*
 * Holds the frame clock in one static state that the accessors share. BeginFrame stores the values
 * it is handed, and the fixed-step flag picks which delta DeltaTime reports. Nothing here locks
 * that state.
 */
#include "engine/time.h"

#include <cmath>

namespace Engine {
namespace {
struct TimeState {
    double now = 0;
    float delta = 0;
    float fixedDelta = 0.02f;
    std::uint64_t frame = 0;
    bool inFixedStep = false;
};
TimeState& State() {
    static TimeState state;
    return state;
}
}  // namespace

double Time::TimeSinceStart() { return State().now; }
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDelta : State().delta; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
// Rounding absorbs float error: 0.02f is not exactly 1/50, yet this gives 50.
int Time::FixedStepsPerSecond() { return static_cast<int>(std::lround(1.0 / State().fixedDelta)); }
std::uint64_t Time::FrameCount() { return State().frame; }
bool Time::InFixedStep() { return State().inFixedStep; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative values are ignored, which keeps the division in FixedStepsPerSecond away
    // from zero.
    if (seconds > 0) State().fixedDelta = seconds;
}
void Time::BeginFrame(double now, float delta, std::uint64_t frame) {
    State().now = now;
    State().delta = delta;
    State().frame = frame;
}
void Time::SetInFixedStep(bool inside) { State().inFixedStep = inside; }
void Time::Reset() { State() = TimeState{}; }

}  // namespace Engine
