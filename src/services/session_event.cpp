/*
 * Keeps a count and a UTC moment as tagged JSON properties and converts the moment between text
 * and time point. The constructors store ISO text, Date() parses it again on each call, and
 * ToDictionary() rewrites it in the export form. Both text forms share one formatter and one
 * parser, which differ only in the format string and the highest hour.
 */
#include "services/session_event.h"

#include <cstdio>
#include <ctime>

#include "platform/clock.h"
#include "services/json_tags.h"

namespace {

std::optional<SessionEvent::TimePoint> ReadFields(const std::string& text, const char* format, bool twelveHour) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = '\0';
    const int read = std::sscanf(text.c_str(), format, &year, &month, &day, &hour, &minute, &second, &tail);
    // The format's last %c catches a leftover character: a seventh conversion means trailing text,
    // fewer than six a missing field, and both are refused.
    if (read != 6) return std::nullopt;
    const int maxHour = twelveHour ? 12 : 23;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > maxHour || minute < 0 || minute > 59 ||
        second < 0 || second > 60) {
        return std::nullopt;
    }
    return Platform::Clock::FromUtcDate(year, month, day, hour, minute, second);
}

std::string Format(SessionEvent::TimePoint moment, const char* format) {
    const std::tm utc = Platform::Clock::ToUtcCalendar(moment);
    // Both formats give about 20 characters; a longer one must still fit, since strftime leaves
    // the buffer unspecified on overflow.
    char buffer[64];
    std::strftime(buffer, sizeof buffer, format, &utc);
    return buffer;
}

}  // namespace

SessionEvent::SessionEvent() : SessionEvent(1, Platform::Clock::UtcNow()) {}

SessionEvent::SessionEvent(std::int64_t count, TimePoint date) {
    properties["type"] = TYPE;
    properties["count"] = count;
    properties["date"] = ToIsoText(date);
}

std::int64_t SessionEvent::Count() const {
    auto found = properties.find("count");
    return found == properties.end() ? 1 : JsonTags::ToInteger(*found, 1);
}

SessionEvent::TimePoint SessionEvent::Date() const {
    auto found = properties.find("date");
    if (found != properties.end() && found->is_string()) {
        if (auto moment = FromIsoText(found->get<std::string>())) return *moment;
    }
    // With a missing or unreadable date, two calls can return different moments.
    return Platform::Clock::UtcNow();
}

AppEvent::Json SessionEvent::ToDictionary() const {
    Json dict = Json::object();
    dict["type"] = Type();
    dict["date"] = ToExportText(Date());
    dict["count"] = Count();
    return dict;
}

std::string SessionEvent::ToIsoText(TimePoint moment) { return Format(moment, "%Y-%m-%dT%H:%M:%SZ"); }

std::optional<SessionEvent::TimePoint> SessionEvent::FromIsoText(const std::string& text) {
    return ReadFields(text, "%4d-%2d-%2dT%2d:%2d:%2dZ%c", false);
}

std::string SessionEvent::ToExportText(TimePoint moment) { return Format(moment, "%Y-%m-%d %I:%M:%S"); }

std::optional<SessionEvent::TimePoint> SessionEvent::FromExportText(const std::string& text) {
    return ReadFields(text, "%4d-%2d-%2d %2d:%2d:%2d%c", true);
}
