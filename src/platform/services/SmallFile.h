#pragma once
// Reading a small data file the game keeps whole (the reminders schedule), so that whatever sits
// at its path the read ends at once with bounded memory: only a regular file (or a link to one)
// is opened at all, without blocking, and at most `maxBytes` of it are read. A named pipe, a
// device such as /dev/zero or /dev/urandom, a folder or a socket is never opened: opening some
// devices does something by itself, and reading a pipe or a device may never end.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct SmallFileRead {
    enum class Outcome {
        Read,        // `contents` holds the whole file
        Absent,      // nothing at the path (or a link to nothing, or a path through a file)
        NotRegular,  // `reason` names the kind: "a named pipe (FIFO)", "a folder", ...
        TooLarge,    // `size` bytes, more than allowed; nothing kept
        Unreadable,  // a regular file that cannot be opened or read; `reason` says why
    };
    Outcome outcome = Outcome::Absent;
    std::string contents;
    std::string reason;
    std::uintmax_t size = 0;
};

SmallFileRead ReadSmallFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
