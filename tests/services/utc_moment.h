#pragma once
// A fixed moment given by its UTC calendar fields, for tests of dates and weekly resets.
#include "platform/clock.h"

namespace ServicesTest {

/// The moment at year-month-day hour:minute:second UTC (month 1 to 12).
inline Platform::Clock::TimePoint UtcMoment(int year, int month, int day, int hour, int minute, int second = 0) {
    return Platform::Clock::FromUtcDate(year, month, day, hour, minute, second);
}

}  // namespace ServicesTest
