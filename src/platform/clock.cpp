/*
 * Returns elapsed time and the current date from the real clocks unless the calling thread has set
 * a value by hand, and converts moments to and from calendar fields. The two overrides are
 * independent, and one thread's are unseen by another. The origin of real elapsed time is shared
 * by all threads.
 */
#include "platform/clock.h"

#include <optional>

namespace Platform {
namespace {

// The moment the clock was first read, for the whole process.
std::chrono::steady_clock::time_point Start() {
    static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return start;
}

// The times set by hand, per thread: a game played on a thread of its own (the
// simulator's) drives its own clock.
struct ClockState {
    std::optional<double> manualTimeSinceStart;
    std::optional<Clock::TimePoint> manualUtcNow;
};

ClockState& State() {
    thread_local ClockState state;
    return state;
}

}  // namespace

double Clock::TimeSinceStart() {
    // While a manual time is set, Start() is not reached, so the origin is fixed by the first call
    // without one.
    if (State().manualTimeSinceStart) return *State().manualTimeSinceStart;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start()).count();
}

void Clock::SetTimeSinceStart(double seconds) { State().manualTimeSinceStart = seconds; }
void Clock::UseRealTimeSinceStart() { State().manualTimeSinceStart.reset(); }

Clock::TimePoint Clock::UtcNow() {
    if (State().manualUtcNow) return *State().manualUtcNow;
    return std::chrono::system_clock::now();
}

void Clock::SetUtcNow(TimePoint moment) { State().manualUtcNow = moment; }
void Clock::UseRealDateTime() { State().manualUtcNow.reset(); }

std::tm Clock::ToUtcCalendar(TimePoint moment) {
    // Calendar fields hold whole seconds, so a round trip through them loses the fraction.
    std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

std::tm Clock::ToLocalCalendar(TimePoint moment) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

Clock::TimePoint Clock::FromUtcCalendar(const std::tm& calendar) {
    // timegm normalizes the fields it is given in place, hence the copy.
    std::tm copy = calendar;
    return std::chrono::system_clock::from_time_t(timegm(&copy));
}

Clock::TimePoint Clock::FromUtcDate(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return FromUtcCalendar(calendar);
}

}  // namespace Platform
