#pragma once
// Holds the reminders file's lock ("<file>.lock") as another run of the game would, until
// released or destroyed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace services_testing {

class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& file)
        : _fd(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_GE(_fd, 0);
        EXPECT_EQ(::flock(_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void Release() {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

private:
    int _fd;
};

}  // namespace services_testing
