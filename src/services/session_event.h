#pragma once
// An app event for played sessions: a count and the moment (UTC), waiting in the
// game-event queue.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "services/app_event.h"

class SessionEvent : public AppEvent {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* TYPE = "Session";
    /// The date form of the export: 12-hour clock without a marker.
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd hh:mm:ss";

    /// Type "Session", count 1, date now (UTC).
    SessionEvent();
    SessionEvent(std::int64_t count, TimePoint date);

    std::int64_t Count() const;
    /// The stored date; now when it cannot be read.
    TimePoint Date() const;

    /// "type", "date" in DATE_FORMAT and "count".
    Json ToDictionary() const override;
    const char* ClassName() const override { return "SessionEvent"; }

    /// ISO 8601 UTC text ("2026-12-23T14:05:00Z"), the form dates are stored in.
    static std::string ToIsoText(TimePoint moment);
    static std::optional<TimePoint> FromIsoText(const std::string& text);
    /// DATE_FORMAT text of a moment in UTC, and its reading as UTC.
    static std::string ToExportText(TimePoint moment);
    static std::optional<TimePoint> FromExportText(const std::string& text);
};
