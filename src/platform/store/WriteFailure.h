#pragma once
// Why the save cannot be written, in the player's words, for the log and the write-problem
// listener (KeyValueStore.h). Engine-internal: used by SqliteStore only.
//
// SQLite names a full disk only when the system says "no space"; a file-size limit, a quota or
// a shared-memory index that cannot grow come back as I/O errors or as a read-only index. So the
// disk itself is looked at too: a folder with almost no room left, or a process that may not
// grow the save's files any further, is a full disk whatever SQLite called the failure.
#include <filesystem>
#include <string>

struct sqlite3;

namespace platform::write_failure {

// `rc`: SQLite's result; `systemErrno`: the system's error behind it, 0 when unknown;
// `detail`: SQLite's message.
std::string Describe(const std::filesystem::path& file, int rc, int systemErrno, const std::string& detail);
// The last failure on `db` (null: it could not even be made).
std::string Describe(const std::filesystem::path& file, sqlite3* db, int rc);

}  // namespace platform::write_failure
