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
//   there is nothing to replace; the write and close are still checked. A FIFO that nobody reads
//   fails at once instead of waiting for a reader;
// - a folder: an error, nothing written.
// Outputs that must be files (the headless run's dumps, screenshots and recordings) ask
// ReplaceableFileProblem first and refuse anything else.
#include <cstdint>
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

// Empty when `path` can be replaced by a new file: nothing is there yet (or what stands in the
// way is only found by writing), or a regular file or a link to one. Otherwise what is there,
// for a message: "it is a FIFO, not a regular file", "it is a folder, not a regular file", ...
std::string ReplaceableFileProblem(const std::filesystem::path& path);

// A file written in pieces and put in place at the end, for what is too long to hold in memory
// (a recording): the bytes go to a temporary file beside the target, and Commit() flushes it,
// renames it over the target and flushes the folder. Until then the target is untouched; a
// writer closed or destroyed without a successful Commit() removes its temporary file.
// Every call returns false with the reason in `error` (naming the file and the step) on failure;
// after a failure the writer is closed.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { Discard(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Only an absent or regular target (or a link to one) is taken: see ReplaceableFileProblem.
    bool Open(const std::filesystem::path& target, std::string& error);
    bool Write(std::string_view bytes, std::string& error);
    // Overwrites bytes already written, from `offset` (a header filled in at the end).
    bool WriteAt(std::uint64_t offset, std::string_view bytes, std::string& error);
    bool Commit(std::string& error);
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();
    bool isOpen() const { return _fd >= 0; }

private:
    bool Failed(std::string& error, std::string_view step, std::string_view reason);

    std::filesystem::path _target;
    std::string _temporary;
    int _fd = -1;
};

// Removes the temporary files that runs killed in the middle of writing `path` left beside it:
// regular files in its folder named "<name>.tmp-" and six letters or digits, nothing else (not a
// link, a folder or any other name). Only for a caller that knows nobody is writing `path` now
// (it holds the file's lock). Returns the names removed.
std::vector<std::filesystem::path> RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);

}  // namespace platform
