#pragma once
// Writing a whole file so that a failure is always reported and a crash at any moment leaves
// either the old or the new contents, never a half-written file: write a temporary file beside
// it, flush it to disk, rename it over the old one, flush the folder. Every step's result is
// checked: a failed or short write, a failed fsync or close, a failed rename.
//
// The target decides the way of writing:
// - absent or a regular file: replaced atomically as above (a symbolic link to a regular file
//   replaces the file it points to, and the link stays);
// - a device, pipe or socket (/dev/stdout, /dev/full, a FIFO): written straight through, since
//   there is nothing to replace; the write and close are still checked;
// - a folder: an error, nothing written.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// True when all of `bytes` reached the target. Otherwise false, with the reason in `*error`
// (when `error` is not null) naming the file and the failed step; the old contents are then
// untouched and no temporary file is left behind. For the dump, store-export and screenshot
// commands, the reminders file and anything else the game writes whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

struct AtomicFile {
    // The same, for callers that keep the reason.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
        return WriteFileAtomically(file, contents, &error);
    }
};

}  // namespace platform
