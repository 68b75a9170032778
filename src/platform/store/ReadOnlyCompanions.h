#pragma once
// The save's companions left read-only beside a writable save: its write-ahead log ("-wal") and
// its shared-memory index ("-shm"). A read-only look at the save while the save itself was
// read-only (`sqlite3 -readonly`) leaves both with the save's mode of then; a restored backup may
// too. SQLite then opens the save read-only at every boot, however writable the save is now.
// Engine-internal: used by SqliteStore only.
#include <filesystem>
#include <string>

namespace platform::companions {

// Gives the player's own read-only companions the save's permissions again (as SQLite gives
// new ones), logging a warning for each; their contents are not touched. Returns empty when no
// companion stands in the way of writing, else what the player must do, in words: another
// user's index cannot be changed, and is theirs to delete (it is only an index of the log, which
// SQLite rebuilds from the log; the log itself holds progress and is never removed).
std::string Repair(const std::filesystem::path& file);

}  // namespace platform::companions
