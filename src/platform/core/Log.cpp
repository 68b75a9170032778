#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace platform {
namespace {

// The log and its captures are never destroyed: objects with static storage (the process's
// save among them) log from their destructors at exit, in whatever order the exit runs them, and
// must find the log still there. (Reachable until the end, so a leak check does not count them.)
std::vector<LogCapture*>& Captures() {
    static auto* const captures = new std::vector<LogCapture*>;
    return *captures;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

spdlog::logger& Logger() {
    static auto* const logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto* l = new spdlog::logger("cartguard", std::move(sink));
        l->set_pattern("[%l] %v");
        return l;
    }();
    return *logger;
}

}  // namespace

// Stays outside the unnamed namespace so that it is the function LogCapture befriends; otherwise
// _entries would be inaccessible.
void WriteToCaptures(LogLevel level, std::string_view message) {
    for (LogCapture* c : Captures()) c->_entries.push_back({level, std::string(message)});
}

namespace {

void Write(LogLevel level, std::string_view message) {
    WriteToCaptures(level, message);
    if (Quiet()) return;
    switch (level) {
        // The message is passed as an argument, not as the format string, so braces in it are
        // printed as they are.
        case LogLevel::Info: Logger().info("{}", message); break;
        case LogLevel::Warning: Logger().warn("{}", message); break;
        case LogLevel::Error: Logger().error("{}", message); break;
    }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

LogCapture::LogCapture() { Captures().push_back(this); }
// Erases by address, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

bool LogCapture::ContainsText(std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

void SetLogQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace platform
