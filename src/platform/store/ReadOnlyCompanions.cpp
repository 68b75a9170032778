/*
 * Restores write access to the "-wal" and "-shm" files beside a writable save. Each is tested,
 * given the save's permissions when the current user owns it, and tested again. One that stays
 * blocked yields a message for the player, and an empty result means none was found blocked.
 */
#include "platform/store/ReadOnlyCompanions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/Log.h"

namespace platform::companions {
namespace {

namespace fs = std::filesystem;

// Tests the effective user, the identity st_uid is compared with below. On failure errno is left
// for Repair(), which goes on only for EACCES; a read-only file system (EROFS) is skipped, for
// instance.
bool Writable(const fs::path& p) { return faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

std::string Repair(const fs::path& file) {
    struct stat save {};
    // A save that is itself read-only (or absent) is played read-only in any case.
    if (stat(file.c_str(), &save) != 0 || !S_ISREG(save.st_mode) || !Writable(file)) return {};
    const struct Companion {
        const char* suffix;
        const char* what;
    } companions[] = {{"-wal", "log"}, {"-shm", "index"}};
    std::string blocked;
    for (const Companion& c : companions) {
        const fs::path path = file.string() + c.suffix;
        struct stat st {};
        // Only a regular file can be repaired here; anything else is reported as SQLite finds it.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || Writable(path) || errno != EACCES) continue;
        // Owner read and write are added to the save's own bits: 0640 stays 0640, while 0060
        // becomes 0660.
        if (st.st_uid == geteuid() && chmod(path.c_str(), (save.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0 &&
            Writable(path)) {
            Debug::LogWarning(fmt::format("Save file \"{}\": its {} \"{}\" was read-only (left by another tool); made "
                                          "it writable again",
                                          file.string(), c.what, path.string()));
            continue;
        }
        // The first message wins, and the log precedes the index in the table; the loop still runs
        // on so that the index can be repaired.
        if (!blocked.empty()) continue;
        if (std::string(c.suffix) == "-shm")
            blocked = fmt::format("the save's index \"{0}\" is read-only and not yours to change; close every program "
                                  "using the save, then delete \"{0}\" (it holds no progress)",
                                  path.string());
        else
            blocked = fmt::format("the save's log \"{0}\" is read-only and not yours to change; have its owner make "
                                  "it writable (never delete it: it holds progress)",
                                  path.string());
    }
    return blocked;
}

}  // namespace platform::companions
