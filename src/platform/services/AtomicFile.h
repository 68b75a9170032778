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
#include <vector>

namespace platform {

// True when all of `bytes` reached the target. Otherwise false, with the reason in `*error`
// (when `error` is not null) naming the file and the failed step; the old contents are then
// untouched and no temporary file is left behind. For the dump, store-export and screenshot
// commands, the reminders file and anything else the game writes whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// Removes the temporary files that runs killed in the middle of writing `path` left beside it:
// regular files in its folder named "<name>.tmp-" and six letters or digits, nothing else (not a
// link, a folder or any other name). Only for a caller that knows nobody is writing `path` now
// (it holds the file's lock). Returns the names removed.
std::vector<std::filesystem::path> RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);

struct AtomicFile {
    // The same, for callers that keep the reason.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
        return WriteFileAtomically(file, contents, &error);
    }
};

}  // namespace platform
