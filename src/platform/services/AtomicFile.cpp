/*
 * Replaces a file so that a reader sees either the old contents or the complete new ones.
 * AtomicFileWriter writes to a temporary file beside the target, and Commit flushes it and renames
 * it over the target. The order is Open, then Write or WriteAt, then Commit; a failure before the
 * rename goes through Discard, which closes and deletes the temporary file. WriteFileAtomically
 * wraps these steps and writes straight into targets such as devices, while
 * RemoveLeftoverTemporaryFiles clears up after runs that ended before either step.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// mkostemp's pattern: "<target>.tmp-" and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
// Shared by the pattern in Open and the name check in RemoveLeftoverTemporaryFiles, which have to
// agree.
constexpr std::size_t kTemporaryLetters = 6;

// Empty on success, else the reason. From `at` (pwrite) when given, else at the file's offset.
// A write that makes no progress without an error (a device that takes nothing) is a short
// write, not a success.
std::string WriteAll(int fd, std::string_view data, std::optional<std::uint64_t> at = std::nullopt) {
    while (!data.empty()) {
        const ssize_t n = at ? ::pwrite(fd, data.data(), data.size(), static_cast<off_t>(*at))
                             : ::write(fd, data.data(), data.size());
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return fmt::format("short write ({} bytes not written)", data.size());
        // A call may take just part of the data; the loop goes on with the rest, and `at` moves
        // along with it.
        data.remove_prefix(static_cast<std::size_t>(n));
        if (at) *at += static_cast<std::uint64_t>(n);
    }
    return {};
}

// Returns false in every case, so callers can write `return Fail(...)` or `ok || Fail(...)`. A
// null `error` drops the message.
bool Fail(std::string* error, const fs::path& path, std::string_view step, std::string_view reason) {
    if (error) *error = fmt::format("\"{}\": {} failed: {}", path.string(), step, reason);
    return false;
}

// Opened without waiting: a FIFO with no reader would otherwise hold the game until one comes.
bool WriteThrough(const fs::path& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // For a FIFO opened for writing without waiting, ENXIO means that no reader has it open.
    if (fd < 0 && errno == ENXIO) return Fail(error, path, "open", "nothing reads from it");
    if (fd < 0) return Fail(error, path, "open", std::strerror(errno));
    // Once open, a reader is there: its pace is waited for like a disk's.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string failed = WriteAll(fd, bytes);
    // Closing can report a late write error. It is used only when the writing itself succeeded, so
    // the first reason is kept.
    if (::close(fd) != 0 && failed.empty()) failed = std::strerror(errno);
    return failed.empty() || Fail(error, path, "write", failed);
}

}  // namespace

std::string ReplaceableFileProblem(const fs::path& path) {
    std::error_code ec;
    const char* what = nullptr;
    // fs::status follows symbolic links, so a link to a folder is reported as a folder.
    switch (fs::status(path, ec).type()) {
        case fs::file_type::directory: what = "a folder"; break;
        case fs::file_type::fifo: what = "a FIFO"; break;
        case fs::file_type::character: what = "a device"; break;
        case fs::file_type::block: what = "a block device"; break;
        case fs::file_type::socket: what = "a socket"; break;
        case fs::file_type::unknown: what = "not a file"; break;
        default: return {};  // absent, regular, or unreadable: the write itself tells
    }
    return fmt::format("it is {}, not a regular file", what);
}

bool AtomicFileWriter::Failed(std::string& error, std::string_view step, std::string_view reason) {
    Fail(&error, _target, step, reason);
    Discard();
    return false;
}

bool AtomicFileWriter::Open(const fs::path& target, std::string& error) {
    // Reusing a writer abandons a file that was opened but not committed.
    Discard();
    _target = target;
    if (const std::string problem = ReplaceableFileProblem(target); !problem.empty()) {
        error = fmt::format("\"{}\": {}", target.string(), problem);
        return false;
    }
    std::error_code ec;
    // A link to a regular file is resolved first, because renaming onto the link would replace the
    // link and leave the file it points to unchanged.
    if (fs::is_symlink(fs::symlink_status(target, ec)) && fs::is_regular_file(target, ec)) {
        _target = fs::canonical(target, ec);
        if (ec) {
            _target = target;
            return Failed(error, "resolve", ec.message());
        }
    }
    // Built from the target's full path so that both lie in the same folder; rename cannot move a
    // file between file systems. "save.json" gives "save.json.tmp-XXXXXX".
    std::string pattern = _target.string() + std::string(kTemporarySuffix) + std::string(kTemporaryLetters, 'X');
    // mkostemp writes the chosen letters over the X's, so it needs a writable buffer ending in a
    // zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    _fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (_fd < 0) return Failed(error, "create a temporary file", std::strerror(errno));
    _temporary = name.data();
    return true;
}

// A failed write discards the temporary file, so later calls report that the file is not open and
// Commit cannot publish partial contents.
bool AtomicFileWriter::Write(std::string_view bytes, std::string& error) {
    if (_fd < 0) return Fail(&error, _target, "write", "the file is not open");
    const std::string failed = WriteAll(_fd, bytes);
    return failed.empty() || Failed(error, "write", failed);
}

// pwrite leaves the file's own offset alone, so earlier bytes can be filled in between calls to
// Write without moving where the next one lands.
bool AtomicFileWriter::WriteAt(std::uint64_t offset, std::string_view bytes, std::string& error) {
    if (_fd < 0) return Fail(&error, _target, "write", "the file is not open");
    const std::string failed = WriteAll(_fd, bytes, offset);
    return failed.empty() || Failed(error, "write", failed);
}

bool AtomicFileWriter::Commit(std::string& error) {
    if (_fd < 0) return Fail(&error, _target, "write", "the file is not open");
    // Must come before the rename; otherwise a crash could leave the new name on disk with
    // contents that never got there.
    if (::fsync(_fd) != 0) return Failed(error, "fsync", std::strerror(errno));
    const int fd = _fd;
    // Cleared before closing, so that Discard does not close the same descriptor again when close
    // fails.
    _fd = -1;
    if (::close(fd) != 0) return Failed(error, "close", std::strerror(errno));
    if (std::rename(_temporary.c_str(), _target.c_str()) != 0) return Failed(error, "rename", std::strerror(errno));
    // The temporary name is gone after the rename, so a later Discard must have nothing to delete.
    _temporary.clear();
    // The rename itself is durable only once the folder's entry is on disk. Some file systems
    // cannot flush a folder (EINVAL): the contents are in place, so that is no failure.
    const fs::path folder = _target.has_parent_path() ? _target.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        const bool synced = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS;
        // Saved because the close below may change errno.
        const int syncError = errno;
        ::close(dir);
        // Calls Fail and not Failed: the target already holds the new contents and there is
        // nothing to discard. A false result here means that the rename may not survive a crash.
        if (!synced) return Fail(&error, folder, "fsync of the folder", std::strerror(syncError));
    }
    return true;
}

// Can be called repeatedly, and does nothing before Open or after a successful Commit.
void AtomicFileWriter::Discard() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
    if (!_temporary.empty()) ::unlink(_temporary.c_str());
    _temporary.clear();
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) return Fail(error, path, "write", "it is a folder");
    // Renaming over a device or FIFO would put a regular file in its place, so those are written
    // directly. If the status could not be read, the writer below is tried and reports the reason.
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular && !ec)
        return WriteThrough(path, bytes, error);
    AtomicFileWriter file;
    std::string reason;
    // Stops at the first step that fails, so `reason` describes that step.
    if (file.Open(path, reason) && file.Write(bytes, reason) && file.Commit(reason)) return true;
    if (error) *error = std::move(reason);
    return false;
}

std::vector<fs::path> RemoveLeftoverTemporaryFiles(const fs::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTemporarySuffix);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::vector<fs::path> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.json" the prefix has 14 characters, so only names of exactly 20 go on to the
        // letter check; "save.json.tmp-backup1" is left alone.
        if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
            continue;
        // Separate from `ec`, which ends the loop: trouble with one entry must not stop the others
        // from being looked at.
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (fs::remove(it->path(), kind)) removed.push_back(it->path());
    }
    return removed;
}

}  // namespace platform
