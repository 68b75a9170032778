#pragma once
// Reading a row of the save's table back. The store writes two shapes only: kind 0 with a
// 32-bit INTEGER in int_value, and kind 1 with TEXT in string_value (the other value column is
// not read). Any other row was written by another program or by hand: it is Unusable, and the
// reading says why in words, for the log and the `store` export. Engine-internal: used by
// SqliteStore only.
#include <string>

#include "platform/store/KeyValueStore.h"

struct sqlite3_stmt;

namespace platform::stored_row {

// The column as SQLite holds it (a UTF-16 file's text comes back as UTF-8).
StoredValue Column(sqlite3_stmt* s, int column);

// The row's kind, int_value and string_value, in three columns from `first` on; the entry's key
// is left for the caller.
StoreEntry Read(sqlite3_stmt* s, int first);

// A value in words, short enough for a log line ("REAL 1.5", "TEXT \"seven\"", "NULL").
std::string Describe(const StoredValue& value);

}  // namespace platform::stored_row
