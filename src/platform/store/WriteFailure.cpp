/*
 * Turns a failed SQLite write into one sentence that names a cause, with the technical detail kept
 * in brackets. The tests form a ladder where the first match wins, so their order is part of the
 * result. The overload that takes a connection only gathers the errno and message and hands them
 * to the other one.
 */
#include "platform/store/WriteFailure.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace platform::write_failure {
namespace {

namespace fs = std::filesystem;

// Room a write of the game needs at most: its pages in the log, and the 32 KiB index.
constexpr std::uintmax_t kRoomNeeded = 1 << 20;

std::uintmax_t SizeOf(const fs::path& p) {
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, so a -wal or -shm file that
    // does not exist counts as 0 bytes.
    const auto size = fs::file_size(p, ec);
    return ec ? 0 : size;
}

bool NoRoomLeft(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) == 0 &&
        static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < kRoomNeeded)
        return true;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    // The limit applies to each file on its own, so the largest of the three hits it first: with a
    // limit of 5 MiB and a log of 4.5 MiB, 5 < 4.5 + 1 and the room counts as gone.
    const std::uintmax_t largest = std::max({SizeOf(file), SizeOf(file.string() + "-wal"), SizeOf(file.string() + "-shm")});
    return limit.rlim_cur < largest + kRoomNeeded;
}

}  // namespace

std::string Describe(const fs::path& file, int rc, int systemErrno, const std::string& detail) {
    const std::string cause = systemErrno ? fmt::format("{}: {}", detail, std::strerror(systemErrno)) : detail;
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "the save file is locked by another program (" + cause + ")";
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG)
        return "the disk is full (" + cause + ")";
    // Compares the whole rc, not the primary code: SQLITE_READONLY_DIRECTORY is 1544, whose low
    // byte is 8, the plain SQLITE_READONLY. Testing for the read-only file first would hide the
    // folder case.
    if (rc == SQLITE_READONLY_DIRECTORY || systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS)
        return "the save folder is read-only (" + cause + ")";
    if (primary == SQLITE_READONLY) return "the save file is read-only (" + cause + ")";
    if (NoRoomLeft(file)) return "the disk is full (" + cause + ")";
    if (primary == SQLITE_CANTOPEN) return "the save file cannot be opened for writing (" + cause + ")";
    return "the save file cannot be written (" + cause + ")";
}

std::string Describe(const fs::path& file, sqlite3* db, int rc) {
    if (!db) return Describe(file, rc, 0, "out of memory");
    return Describe(file, rc, sqlite3_system_errno(db), sqlite3_errmsg(db));
}

}  // namespace platform::write_failure
