#pragma once
// The game's log: four levels, one line per message. Lines go to standard error unless
// a sink is installed; tests install one (LogCapture) to read the literal messages.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

enum class LogLevel { Information = 0, Warning = 1, Error = 2, Exception = 3 };

/// The name of a level as it appears at the start of a printed line ("Warning").
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Exception(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    /// Replaces where lines go; an empty sink restores standard error. Returns the old sink.
    static Sink SetSink(Sink sink);
    /// Lines below this level are dropped before they reach the sink (default: Information).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

/// Collects every line written while it lives, then restores the previous sink.
/// Captures every level, whatever the minimum level is.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// Whether some line of the level contains the text.
    bool Contains(LogLevel level, const std::string& text) const;
    /// Whether some line of any level contains the text.
    bool Contains(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previousSink_;
    LogLevel previousMinimum_;
};

}  // namespace Platform
