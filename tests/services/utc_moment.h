#pragma once
// A fixed moment given by its UTC calendar fields, for tests of dates and weekly resets.
#include "platform/clock.h"

namespace ServicesTest {

/// The moment at year-month-day hour:minute:second UTC (month 1 to 12).
inline Platform::Clock::TimePoint UtcMoment(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return Platform::Clock::FromUtcCalendar(calendar);
}

}  // namespace ServicesTest
