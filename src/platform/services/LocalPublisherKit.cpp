/*
 * Turns game events into single JSON objects and appends them to the log path given at
 * construction, opening and closing the file anew for each event. Both event methods hand their
 * dumped text to Append, which reduces every outcome to a failure text that stays empty on
 * success. The failure counter and the failing flag carry over between calls. Haptics bypass the
 * log.
 */
#include "platform/services/LocalPublisherKit.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace platform {
namespace {

using ordered_json = nlohmann::ordered_json;

std::int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LocalPublisherKit::LocalPublisherKit(std::filesystem::path eventLog) : _eventLog(std::move(eventLog)) {}

void LocalPublisherKit::GameStarted(int levelNumber) {
    // ordered_json keeps insertion order, so the keys reach the log as listed here; plain json
    // would sort them by name.
    const ordered_json event = {{"event", "game-started"}, {"level", levelNumber}, {"time", UnixSeconds()}};
    Append(event.dump());
}

void LocalPublisherKit::GameFinished(bool completed, int score, int levelNumber) {
    const ordered_json event = {{"event", "game-finished"},
                                {"completed", completed},
                                {"score", score},
                                {"level", levelNumber},
                                {"time", UnixSeconds()}};
    Append(event.dump());
}

void LocalPublisherKit::Haptic(HapticTypes kind) { _haptics.Play(kind); }

// One write() per line on an O_APPEND descriptor: lines from two processes never interleave,
// and a crash leaves at worst the last line missing. A short write (a full disk) is taken back,
// so that the next line does not start in the middle of this one.
bool LocalPublisherKit::Append(const std::string& line) {
    const std::string text = line + "\n";
    std::string failure;
    const int fd = ::open(_eventLog.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = fmt::format("open failed: {}", std::strerror(errno));
    } else {
        ssize_t n;
        // EINTR means the signal came before any byte was written, so trying again cannot
        // duplicate the line.
        do n = ::write(fd, text.data(), text.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            failure = fmt::format("write failed: {}", std::strerror(errno));
        } else if (static_cast<std::size_t>(n) != text.size()) {
            failure = fmt::format("short write ({} of {} bytes)", n, text.size());
            // After an append the offset stands just past the bytes written, so end - n is where
            // this line began: 40 bytes of a line added to a 1000-byte log give 1040, cut back to
            // 1000. The test end >= n also rules out lseek's -1.
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            if (end >= n && ::ftruncate(fd, end - n) != 0) failure += ", and the partial line stays";
        }
        if (::close(fd) != 0 && failure.empty()) failure = fmt::format("close failed: {}", std::strerror(errno));
    }
    if (failure.empty()) {
        _failing = false;
        return true;
    }
    ++_failedWrites;
    // The flag is read before it is set, and a success clears it: fail, fail, success, fail counts
    // three failures but warns twice.
    if (!_failing)
        Debug::LogWarning(fmt::format("Event log \"{}\" cannot be written: {}", _eventLog.string(), failure));
    _failing = true;
    return false;
}

std::unique_ptr<PublisherKit> MakeLocalPublisherKit() {
    return std::make_unique<LocalPublisherKit>(DataDirectory::Get() / "events.log");
}

}  // namespace platform
