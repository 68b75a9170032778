// Sections: the header, the integrity check, the schema (objects, then the shape of "entries").
#include "platform/store/SaveFileCheck.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>
#include <vector>

namespace platform::save_check {
namespace {

namespace fs = std::filesystem;

Result Bad(std::string reason) { return {Verdict::NotAStore, std::move(reason), false, 0}; }
Result Unreadable(std::string reason, int code = 0) { return {Verdict::Unreadable, std::move(reason), false, code}; }

unsigned BigEndian(const unsigned char* p, int bytes) {
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// What may be gone at the next try: another program's lock, the disk, permissions, memory.
bool IsPassing(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
        case SQLITE_SCHEMA: return true;
        default: return false;
    }
}

// A failed read. A passing condition leaves the file alone. Anything else is the file itself
// (damage, or a schema that names what the game cannot run: a virtual table's module, a
// collation of another program): it would fail the same way at every boot, and every write.
Result Failed(sqlite3* db, int rc, const char* step) {
    const std::string reason = fmt::format("{}: {}", step, sqlite3_errmsg(db));
    return IsPassing(rc) ? Unreadable(reason, rc) : Bad(reason);
}

std::string Text(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool ContainsWord(std::string text, std::string_view word) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text.find(word) != std::string::npos;
}

// Runs `sql` with an optional text parameter and hands each row to `row`; SQLITE_OK when all were read.
int ForEachRow(sqlite3* db, const char* sql, const std::string* parameter, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK && parameter)
        rc = sqlite3_bind_text(s, 1, parameter->data(), static_cast<int>(parameter->size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
}

struct Column {
    const char* name;
    const char* type;
    int notNull;
    int pk;
};
constexpr std::array<Column, 4> kColumns{{
    {"key", "TEXT", 1, 1},
    {"kind", "INTEGER", 1, 0},
    {"int_value", "INTEGER", 0, 0},
    {"string_value", "TEXT", 0, 0},
}};

}  // namespace

// ---- the header ----

Result CheckHeader(const fs::path& file) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return Unreadable(ec.message());
    if (status.type() != fs::file_type::regular) return Bad("not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Unreadable(std::strerror(errno));
    std::array<unsigned char, 100> h{};
    in.read(reinterpret_cast<char*>(h.data()), h.size());
    const auto got = in.gcount();
    if (got == 0 && in.eof()) return {};  // empty: SQLite starts a database here
    if (in.bad()) return Unreadable("cannot read the file");
    if (got < static_cast<std::streamsize>(h.size()) || std::memcmp(h.data(), "SQLite format 3", 16) != 0)
        return Bad("not an SQLite database");

    const unsigned pageSize = BigEndian(&h[16], 2) == 1 ? 65536u : BigEndian(&h[16], 2);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return Bad(fmt::format("damaged header (page size {})", pageSize));
    // 1: rollback journal, 2: write-ahead log. A higher write version makes SQLite open the file
    // read-only, a higher read version not at all: both are formats this game does not write.
    if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2)
        return Bad(fmt::format("unsupported file format (write version {}, read version {})", h[18], h[19]));
    if (h[21] != 64 || h[22] != 32 || h[23] != 32) return Bad("damaged header (payload fractions)");
    const unsigned schemaFormat = BigEndian(&h[44], 4);
    if (schemaFormat > 4) return Bad(fmt::format("unsupported schema format {}", schemaFormat));
    const unsigned encoding = BigEndian(&h[56], 4);
    if (encoding > 3) return Bad(fmt::format("unknown text encoding {}", encoding));
    return {};
}

// ---- the schema ----

Result CheckSchema(sqlite3* db) {
    // The save file is small: a quick check also catches damaged pages before the game trusts them.
    std::string check;
    int rc = ForEachRow(db, "PRAGMA quick_check", nullptr, [&](sqlite3_stmt* s) {
        if (check.empty()) check = Text(s, 0);
    });
    if (rc != SQLITE_OK) return Failed(db, rc, "check");
    if (check != "ok") return Bad("check: " + check);

    // Objects: the table "entries" and nothing else. (A rowid table's key index is the only index
    // SQLite makes on its own; it is let through here and refused with the table's shape below.)
    Result r;
    std::string foreign;
    rc = ForEachRow(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", nullptr, [&](sqlite3_stmt* s) {
        const std::string type = Text(s, 0), name = Text(s, 1), table = Text(s, 2);
        const bool isTable = type == "table" && name == "entries" && table == "entries";
        const bool isKeyIndex = type == "index" && table == "entries" && name.rfind("sqlite_autoindex_entries_", 0) == 0 &&
                                sqlite3_column_type(s, 3) == SQLITE_NULL;
        if (isTable)
            r.hasTable = true;
        else if (!isKeyIndex && foreign.empty())
            foreign = fmt::format("{} \"{}\"", type, name);
    });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    if (!foreign.empty()) return Bad("the file holds another program's " + foreign);
    if (!r.hasTable) return r;

    // The shape of "entries": four columns exactly as the game makes them, keyed by "key" in
    // byte order, WITHOUT ROWID, no defaults, generated columns, foreign keys, checks or other indexes.
    std::string wrong;
    const auto note = [&](std::string what) {
        if (wrong.empty()) wrong = std::move(what);
    };
    int tables = 0;
    rc = ForEachRow(db, "SELECT type, ncol, wr, strict FROM pragma_table_list WHERE schema = 'main' AND name = 'entries'",
                    nullptr, [&](sqlite3_stmt* s) {
                        ++tables;
                        if (Text(s, 0) != "table") note("is a " + Text(s, 0));
                        if (sqlite3_column_int(s, 1) != 4) note(fmt::format("has {} columns", sqlite3_column_int(s, 1)));
                        if (sqlite3_column_int(s, 2) != 1) note("is not WITHOUT ROWID");
                        if (sqlite3_column_int(s, 3) != 0) note("is STRICT");
                    });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    if (tables != 1) note("is not listed");

    std::size_t column = 0;
    rc = ForEachRow(db, "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo('entries')",
                    nullptr, [&](sqlite3_stmt* s) {
                        if (column >= kColumns.size()) {
                            note("has an extra column \"" + Text(s, 0) + "\"");
                            return;
                        }
                        const Column& c = kColumns[column++];
                        if (Text(s, 0) != c.name) note(fmt::format("has \"{}\" where \"{}\" belongs", Text(s, 0), c.name));
                        else if (!SameWord(Text(s, 1), c.type)) note(fmt::format("column \"{}\" is {}", c.name, Text(s, 1)));
                        else if (sqlite3_column_int(s, 2) != c.notNull) note(fmt::format("column \"{}\" has the wrong NOT NULL", c.name));
                        else if (sqlite3_column_type(s, 3) != SQLITE_NULL) note(fmt::format("column \"{}\" has a default", c.name));
                        else if (sqlite3_column_int(s, 4) != c.pk) note(fmt::format("column \"{}\" has the wrong primary key", c.name));
                        else if (sqlite3_column_int(s, 5) != 0) note(fmt::format("column \"{}\" is hidden or generated", c.name));
                    });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    if (column != kColumns.size()) note(fmt::format("has {} columns", column));

    std::vector<std::string> keyIndexes;
    rc = ForEachRow(db, "SELECT name, origin FROM pragma_index_list('entries')", nullptr, [&](sqlite3_stmt* s) {
        if (Text(s, 1) == "pk")
            keyIndexes.push_back(Text(s, 0));
        else
            note("has another index \"" + Text(s, 0) + "\"");
    });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    if (keyIndexes.size() != 1) note("has no primary key index");
    for (const std::string& index : keyIndexes) {
        rc = ForEachRow(db, "SELECT coll FROM pragma_index_xinfo(?1) WHERE key = 1", &index, [&](sqlite3_stmt* s) {
            if (Text(s, 0) != "BINARY") note("compares keys with " + Text(s, 0));
        });
        if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    }

    int foreignKeys = 0;
    rc = ForEachRow(db, "SELECT 1 FROM pragma_foreign_key_list('entries')", nullptr, [&](sqlite3_stmt*) { ++foreignKeys; });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");
    if (foreignKeys) note("has a foreign key");

    // CHECK constraints show in no pragma; with every column name and type fixed, the word can
    // only come from one (or from a comment, which the game never writes either).
    rc = ForEachRow(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", nullptr,
                    [&](sqlite3_stmt* s) {
                        if (ContainsWord(Text(s, 0), "CHECK")) note("has a CHECK constraint");
                    });
    if (rc != SQLITE_OK) return Failed(db, rc, "schema");

    if (!wrong.empty()) return Bad("table \"entries\" " + wrong);
    return r;
}

}  // namespace platform::save_check
