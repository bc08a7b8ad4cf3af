// The step timer's clock: it measures the same intervals as the steady clock, and its
// readings never go back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/tick_clock.h"

using Platform::TickClock;

namespace {

double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST(TickClockTest, IntervalsAgreeWithTheSteadyClock) {
    // Each interval of one clock lies inside the interval of the other taken around it,
    // so a busy machine that interrupts the test widens both alike. The tolerance covers
    // the calibration's error on these spans.
    SCOPED_TRACE(TickClock::ReadsCounter() ? "the processor's counter" : "the steady clock");
    for (int sleepMilliseconds : {2, 15, 40}) {
        SCOPED_TRACE(sleepMilliseconds);
        const double outerTickStart = TickClock::Milliseconds();
        const double steadyStart = SteadyMilliseconds();
        const double innerTickStart = TickClock::Milliseconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMilliseconds));
        const double innerTickEnd = TickClock::Milliseconds();
        const double steadyEnd = SteadyMilliseconds();
        const double outerTickEnd = TickClock::Milliseconds();

        const double steady = steadyEnd - steadyStart;
        const double tolerance = 0.01 * steady + 0.005;
        EXPECT_GE(steady, sleepMilliseconds);
        EXPECT_LE(innerTickEnd - innerTickStart, steady + tolerance);
        EXPECT_GE(outerTickEnd - outerTickStart, steady - tolerance);
    }
}

TEST(TickClockTest, ReadingsNeverGoBack) {
    double previous = TickClock::Milliseconds();
    for (int i = 0; i < 100000; ++i) {
        const double now = TickClock::Milliseconds();
        ASSERT_GE(now, previous) << "reading " << i;
        previous = now;
    }
}
