#pragma once
// An exclusive lock between runs of the game (the game and the reminders command) on a lock file
// beside the data it guards. Waiting for it is bounded: a run that holds it for good (stopped in
// a debugger, hung) must not stop the next one from starting.
#include <chrono>
#include <filesystem>

namespace platform {

class FileLock {
public:
    enum class State {
        Held,        // this run has it until the lock is destroyed
        Busy,        // another run held it for the whole wait
        NoLockFile,  // the lock file cannot be opened (a read-only folder): nothing to wait for
    };

    // Tries for up to `wait`, opening (creating) `lockFile` first.
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return _state; }

private:
    int _fd = -1;
    State _state = State::NoLockFile;
};

}  // namespace platform
