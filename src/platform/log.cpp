/*
 * Passes messages at or above a minimum level to the installed sink, or prints them to standard
 * error when there is none. The sink and the minimum are shared by the whole process, and the
 * calls named after a level all go through Write. A LogCapture saves and replaces both settings,
 * and puts them back when destroyed, so nested captures must end in the reverse order of their
 * creation.
 */
#include "platform/log.h"

#include <cstdio>

namespace Platform {
namespace {

// Built on first use, so a line logged while another static object is being constructed still
// finds a valid sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& CurrentMinimum() {
    static LogLevel minimum = LogLevel::Information;
    return minimum;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information: return "Information";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "Unknown";
}

void Log::Info(const std::string& message) { Write(LogLevel::Information, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }
void Log::Exception(const std::string& message) { Write(LogLevel::Exception, message); }

void Log::Write(LogLevel level, const std::string& message) {
    // Levels compare by number: with the minimum at Warning (1), Information (0) is dropped and
    // Error (2) passes.
    if (level < CurrentMinimum()) return;
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { CurrentMinimum() = level; }
LogLevel Log::MinimumLevel() { return CurrentMinimum(); }

LogCapture::LogCapture() : previousMinimum_(Log::MinimumLevel()) {
    // The sink keeps a bare pointer to this capture, so the destructor has to uninstall it before
    // lines_ goes away.
    previousSink_ = Log::SetSink([this](LogLevel level, const std::string& message) {
        lines_.push_back({level, message});
    });
    Log::SetMinimumLevel(LogLevel::Information);
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previousSink_));
    Log::SetMinimumLevel(previousMinimum_);
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Platform
