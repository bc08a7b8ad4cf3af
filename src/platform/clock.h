#pragma once
// The clocks the game reads: seconds since start (the engine's frame time) and the
// wall-clock date and time. Tests and hand-driven frame loops set them explicitly.
#include <chrono>
#include <ctime>

namespace Platform {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Seconds since the program started; the frame loop may drive it by hand.
    static double TimeSinceStart();
    /// Makes TimeSinceStart return this value until the next call (hand-driven time).
    static void SetTimeSinceStart(double seconds);
    /// Back to the real steady clock.
    static void UseRealTimeSinceStart();

    /// The current moment (UTC, as every system_clock time point is).
    static TimePoint UtcNow();
    /// Fixes the current moment (tests); UseRealDateTime() undoes it.
    static void SetUtcNow(TimePoint moment);
    static void UseRealDateTime();

    /// The calendar fields of a moment in UTC and in the local time zone.
    static std::tm ToUtcCalendar(TimePoint moment);
    static std::tm ToLocalCalendar(TimePoint moment);
    /// The moment of calendar fields given in UTC.
    static TimePoint FromUtcCalendar(const std::tm& calendar);
    /// The moment of a UTC date and time of day (month 1 to 12).
    static TimePoint FromUtcDate(int year, int month, int day, int hour, int minute, int second);
};

}  // namespace Platform
