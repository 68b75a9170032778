// The save file's layout: one table,
//
//   entries(key          TEXT PRIMARY KEY NOT NULL,  -- compared byte-wise (BINARY collation)
//           kind         INTEGER NOT NULL,           -- 0: integer, 1: string
//           int_value    INTEGER,                    -- the value when kind = 0, else NULL
//           string_value TEXT)                       -- the value (UTF-8 bytes as given) when kind = 1, else NULL
//   WITHOUT ROWID
//
// Connection settings: journal_mode=WAL, synchronous=FULL (a write that has returned survives a
// kill or a power cut), automatic checkpoints only past a large log so that the game's own
// Checkpoint() at quiet moments does the work. Every statement is prepared once with bound
// parameters and runs in its own autocommit transaction.
//
// Sections: opening (classification of failures, moving a bad file aside), reads, writes, upkeep.
#include "platform/store/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <functional>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/MemoryStore.h"

namespace platform {

namespace fs = std::filesystem;

struct SqliteStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* setInt = nullptr;
    sqlite3_stmt* setString = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* all = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {get, setInt, setString, remove, all}) sqlite3_finalize(s);
    }
};

namespace {

// Pages of log after which SQLite checkpoints on its own (a safety net of about 8 MB).
constexpr int kAutoCheckpointPages = 2000;
constexpr int kBusyTimeoutMs = 2000;
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Opening ends in one of three ways: a usable store, a file that is not a store (moved aside and
// replaced), or a path where no store can be kept right now (the file is left untouched).
enum class OpenStatus { Opened, NotAStore, Unavailable };

struct OpenAttempt {
    OpenStatus status = OpenStatus::Unavailable;
    sqlite3* db = nullptr;
    std::unique_ptr<SqliteStore::Statements> statements;
    std::string reason;
};

// Binds text without copying; the caller steps and resets the statement before `text` goes away.
// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// Clears a statement for its next use whichever way the caller leaves.
struct StatementUse {
    sqlite3_stmt* s;
    ~StatementUse() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

std::optional<std::int32_t> ColumnInt32(sqlite3_stmt* s, int column) {
    if (sqlite3_column_type(s, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(s, column);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs `sql` (no parameters) and hands each row to `row`; SQLITE_OK when every row was read.
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
}

// Runs a pragma and returns its first column of its first row ("" when it returns no row).
int Pragma(sqlite3* db, const char* sql, std::string& result) {
    result.clear();
    bool first = true;
    return ForEachRow(db, sql, [&](sqlite3_stmt* s) {
        if (first) result = ColumnText(s, 0);
        first = false;
    });
}

// Ends an attempt that did not open: the connection is closed, the file left as it is.
OpenAttempt Closed(OpenAttempt& a, OpenStatus status, std::string reason) {
    a.status = status;
    a.reason = std::move(reason);
    a.statements.reset();
    sqlite3_close_v2(a.db);
    a.db = nullptr;
    return std::move(a);
}

OpenAttempt Fail(OpenAttempt& a, OpenStatus status, const char* step) {
    return Closed(a, status, fmt::format("{}: {}", step, a.db ? sqlite3_errmsg(a.db) : "out of memory"));
}

OpenAttempt TryOpen(const fs::path& file) {
    OpenAttempt a;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(file.c_str(), &a.db, flags, nullptr);
    if (rc != SQLITE_OK) return Fail(a, OpenStatus::Unavailable, "open");
    sqlite3_extended_result_codes(a.db, 1);
    sqlite3_busy_timeout(a.db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(a.db, "main") == 1) return Closed(a, OpenStatus::Unavailable, "the file is read-only");

    // Nothing is written before the file has shown itself to be a store (or empty): a file that is
    // not one is moved aside exactly as it was found. The first read is where garbage shows itself;
    // the save file is small, so a quick check also catches damaged pages before the game trusts them.
    std::string result;
    rc = Pragma(a.db, "PRAGMA quick_check", result);
    if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "check");
    if (result != "ok") return Closed(a, OpenStatus::NotAStore, "check: " + result);

    bool ours = false;
    bool others = false;
    rc = ForEachRow(a.db, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* s) {
        (ColumnText(s, 0) == "entries" ? ours : others) = true;
    });
    if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "schema");
    if (others && !ours) return Closed(a, OpenStatus::NotAStore, "tables of another program, no \"entries\"");
    if (ours) {
        rc = ForEachRow(a.db, "SELECT key, kind, int_value, string_value FROM entries LIMIT 0", [](sqlite3_stmt*) {});
        if (rc != SQLITE_OK) return Fail(a, OpenStatus::NotAStore, "schema");
    }

    rc = Pragma(a.db, "PRAGMA journal_mode=WAL", result);
    if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "journal mode");
    if (result != "wal")
        Debug::LogWarning(fmt::format("Save file \"{}\": write-ahead log unavailable, using journal mode \"{}\"",
                                      file.string(), result));
    rc = Pragma(a.db, "PRAGMA synchronous=FULL", result);
    if (rc == SQLITE_OK)
        rc = Pragma(a.db, fmt::format("PRAGMA wal_autocheckpoint={}", kAutoCheckpointPages).c_str(), result);
    if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "settings");

    rc = sqlite3_exec(a.db,
                      "CREATE TABLE IF NOT EXISTS entries ("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, string_value TEXT"
                      ") WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "create table");

    a.statements = std::make_unique<SqliteStore::Statements>();
    auto& st = *a.statements;
    const std::pair<sqlite3_stmt**, const char*> sql[] = {
        {&st.get, "SELECT kind, int_value, string_value FROM entries WHERE key = ?1"},
        {&st.setInt,
         "INSERT INTO entries (key, kind, int_value, string_value) VALUES (?1, 0, ?2, NULL) "
         "ON CONFLICT (key) DO UPDATE SET kind = 0, int_value = excluded.int_value, string_value = NULL"},
        {&st.setString,
         "INSERT INTO entries (key, kind, int_value, string_value) VALUES (?1, 1, NULL, ?2) "
         "ON CONFLICT (key) DO UPDATE SET kind = 1, int_value = NULL, string_value = excluded.string_value"},
        {&st.remove, "DELETE FROM entries WHERE key = ?1"},
        {&st.all, "SELECT key, kind, int_value, string_value FROM entries ORDER BY key"},
    };
    for (const auto& [stmt, text] : sql) {
        rc = sqlite3_prepare_v3(a.db, text, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(a, IsDamage(rc) ? OpenStatus::NotAStore : OpenStatus::Unavailable, "prepare");
    }
    a.status = OpenStatus::Opened;
    return a;
}

}  // namespace

// ---- opening ----

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    OpenAttempt a = TryOpen(file);
    if (a.status == OpenStatus::NotAStore) {
        const auto aside = CorruptFile::MoveAside(file, {"-wal", "-shm", "-journal"});
        if (!aside) {
            Debug::LogError(fmt::format("Save file \"{}\" cannot be opened as a store ({}) and could not be moved "
                                        "aside; it is left untouched",
                                        file.string(), a.reason));
            return nullptr;
        }
        Debug::LogError(fmt::format("Save file \"{}\" cannot be opened as a store ({}); moved it to \"{}\" and "
                                    "started a fresh store",
                                    file.string(), a.reason, aside->string()));
        a = TryOpen(file);
    }
    if (a.status != OpenStatus::Opened) {
        Debug::LogError(fmt::format("Save file \"{}\" cannot be used ({})", file.string(), a.reason));
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(file, a.db, std::move(a.statements)));
}

fs::path SqliteStore::DefaultFile() { return DataDirectory::Get() / "save.db"; }

SqliteStore::SqliteStore(fs::path file, sqlite3* db, std::unique_ptr<Statements> statements)
    : _file(std::move(file)), _db(db), _statements(std::move(statements)) {}

SqliteStore::~SqliteStore() {
    _statements.reset();
    sqlite3_close_v2(_db);
}

void SqliteStore::LogFailure(const char* action, std::string_view key) {
    Debug::LogError(fmt::format("Save file \"{}\": could not {} \"{}\": {}", _file.string(), action, key,
                                sqlite3_errmsg(_db)));
}

// ---- reads ----
// A key held as the other kind reads as the default, as an absent key does.

std::int32_t SqliteStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    sqlite3_stmt* s = _statements->get;
    StatementUse use{s};
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(s, 0) != kKindInt) return defaultValue;
        return ColumnInt32(s, 1).value_or(defaultValue);
    }
    if (rc != SQLITE_DONE) LogFailure("read", key);
    return defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    sqlite3_stmt* s = _statements->get;
    StatementUse use{s};
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && sqlite3_column_int(s, 0) == kKindString) return ColumnText(s, 2);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
    return std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) {
    sqlite3_stmt* s = _statements->get;
    StatementUse use{s};
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
    return rc == SQLITE_ROW;
}

std::vector<StoreEntry> SqliteStore::Entries() {
    std::vector<StoreEntry> entries;
    sqlite3_stmt* s = _statements->all;
    StatementUse use{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        StoreEntry e{ColumnText(s, 0), StoreValueKind::Int, 0, {}};
        const int kind = sqlite3_column_int(s, 1);
        if (kind == kKindInt) {
            e.intValue = ColumnInt32(s, 2).value_or(0);
        } else if (kind == kKindString) {
            e.kind = StoreValueKind::String;
            e.stringValue = ColumnText(s, 3);
        } else {
            continue;  // not written by this store; reads treat it as absent
        }
        entries.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) LogFailure("list", "entries");
    return entries;
}

// ---- writes ----
// Each write is one autocommit statement: when it returns, the commit is on disk.

void SqliteStore::SetInt(std::string_view key, std::int32_t value) {
    sqlite3_stmt* s = _statements->setInt;
    StatementUse use{s};
    BindText(s, 1, key);
    sqlite3_bind_int64(s, 2, value);
    if (sqlite3_step(s) != SQLITE_DONE) LogFailure("write", key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = _statements->setString;
    StatementUse use{s};
    BindText(s, 1, key);
    BindText(s, 2, value);
    if (sqlite3_step(s) != SQLITE_DONE) LogFailure("write", key);
}

void SqliteStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* s = _statements->remove;
    StatementUse use{s};
    BindText(s, 1, key);
    if (sqlite3_step(s) != SQLITE_DONE) LogFailure("delete", key);
}

// ---- upkeep ----

void SqliteStore::Checkpoint() {
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Debug::LogWarning(fmt::format("Save file \"{}\": checkpoint failed: {}", _file.string(), sqlite3_errmsg(_db)));
}

bool SqliteStore::IntegrityOk() {
    std::string result;
    return Pragma(_db, "PRAGMA integrity_check", result) == SQLITE_OK && result == "ok";
}

std::unique_ptr<KeyValueStore> OpenSqliteStore(const fs::path& file) {
    if (auto store = SqliteStore::Open(file)) return store;
    Debug::LogError(fmt::format("Save data will not be kept this session (no store at \"{}\")", file.string()));
    return MakeMemoryStore();
}

}  // namespace platform
