#pragma once
// What the save file must look like before the store trusts it. Engine-internal: used by
// SqliteStore only.
//
// The header is read by hand, before SQLite touches the file, so that a file of a newer or
// foreign format is recognised as such (SQLite would open a file whose write version it does not
// know read-only, and the game would then mistake it for a read-only file). The schema is read
// from sqlite_schema and the table pragmas, never taken on trust: only the game's own table, in
// exactly its own shape, is accepted.
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace platform::save_check {

enum class Verdict {
    Usable,     // a store, or nothing yet (absent or empty file, empty database)
    NotAStore,  // not a save the game can use: to be moved aside. Any error reading it counts,
                // but for the passing ones below (a schema naming a module or collation the game
                // lacks fails every read and write, at every boot).
    Unreadable  // cannot be looked at right now (a lock, permissions, I/O, a full disk): left alone
};

struct Result {
    Verdict verdict = Verdict::Usable;
    std::string reason;  // set unless Usable
    bool hasTable = false;  // after CheckSchema: the "entries" table exists
    int sqliteCode = 0;     // the SQLite result behind an Unreadable verdict, when there is one
};

// The first 100 bytes: magic, page size, format versions, payload fractions, schema format,
// text encoding. An absent or empty file is Usable (SQLite starts a database there).
Result CheckHeader(const std::filesystem::path& file);

// Over an open connection: a quick integrity check, then the schema. Reads only.
Result CheckSchema(sqlite3* db);

}  // namespace platform::save_check
