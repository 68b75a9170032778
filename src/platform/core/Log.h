#pragma once
// The game's log facade. Messages are written byte for byte (UTF-8, accents kept) through spdlog.
// Tests capture what was logged with LogCapture and assert on the exact text.
// The log lives until the process ends: destructors of objects with static storage (the save,
// closing at exit with what it could not write) may log whatever order the exit runs them in.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

struct Debug {
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

// While alive, records every message logged (in addition to the normal output).
// Captures nest: each sees the messages logged during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsText(std::string_view fragment) const;
    void Clear() { _entries.clear(); }

private:
    friend void WriteToCaptures(LogLevel, std::string_view);
    std::vector<LogEntry> _entries;
};

// Quiet mode keeps messages out of the console (tests, benchmarks); captures still see them.
void SetLogQuiet(bool quiet);

}  // namespace platform
