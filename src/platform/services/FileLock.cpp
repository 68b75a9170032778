#include "platform/services/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace platform {

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait) {
    // Non-blocking and not through a link: whatever sits at the lock's path, opening it returns.
    _fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (_fd < 0) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
            _state = State::Held;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;  // no locking here: go on as without a file
        if (Clock::now() >= deadline) {
            _state = State::Busy;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(_fd);
    _fd = -1;
}

FileLock::~FileLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace platform
