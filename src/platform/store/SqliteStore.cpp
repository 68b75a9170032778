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
// parameters. Writes go through the pending map: a write is put there and the whole map is
// written in one transaction; the map is emptied only once that transaction has committed.
//
// Sections: connecting (classification of a file), opening (moving a bad file aside), reads,
// writes and retries, upkeep.
#include "platform/store/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/ReadOnlyCompanions.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/StoredRow.h"
#include "platform/store/WriteFailure.h"

namespace platform {

namespace fs = std::filesystem;

struct SqliteStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* setInt = nullptr;
    sqlite3_stmt* setString = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* all = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {get, setInt, setString, remove, all, begin, commit, rollback}) sqlite3_finalize(s);
    }
};

namespace {

// Pages of log after which SQLite checkpoints on its own (a safety net of about 8 MB).
constexpr int kAutoCheckpointPages = 2000;
// Checkpoint() runs at a scene load: it may wait a little for a lock, not the full timeout.
constexpr int kQuietMomentWaitMs = 200;

enum class OpenStatus { Opened, NotAStore, Unavailable };

struct Attempt {
    OpenStatus status = OpenStatus::Unavailable;
    sqlite3* db = nullptr;
    bool readOnly = false;
    bool hasTable = false;
    int sqliteCode = 0;   // behind an Unavailable status, when SQLite gave one
    int systemErrno = 0;  // the system's error behind it, when there was one
    std::string reason;
    std::string readOnlyReason;  // why an Opened connection is read-only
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

// As UTF-8, whatever the file's encoding (a UTF-8 file hands its bytes back unchanged).
std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

int Step(sqlite3_stmt* s) {
    StatementUse use{s};
    return sqlite3_step(s);
}

// Runs a pragma and returns its first column of its first row ("" when it returns no row).
int Pragma(sqlite3* db, const std::string& sql, std::string& result) {
    result.clear();
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    bool first = true;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (first) result = ColumnText(s, 0);
            first = false;
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
}

Attempt Closed(Attempt& a, OpenStatus status, std::string reason) {
    a.status = status;
    a.reason = std::move(reason);
    sqlite3_close_v2(a.db);
    a.db = nullptr;
    return std::move(a);
}

// ---- connecting ----
// Nothing is written here: a file that is not a store is moved aside exactly as it was found.

// "file:" names escape every byte but the plainest, so no path reads as a query or a fragment.
std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri + "?" + query;
}

bool LogIsEmpty(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file.string() + "-wal", ec);
    return ec || size == 0;
}

Attempt OpenOnly(const std::string& name, int flags) {
    Attempt a;
    if (sqlite3_open_v2(name.c_str(), &a.db, flags, nullptr) != SQLITE_OK)
        return Closed(a, OpenStatus::Unavailable, fmt::format("open: {}", a.db ? sqlite3_errmsg(a.db) : "out of memory"));
    sqlite3_extended_result_codes(a.db, 1);
    // Until the file is adopted, closing must leave it and its log as they are: by default the
    // last connection to close folds the log into the file and deletes the log.
    sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    a.readOnly = sqlite3_db_readonly(a.db, "main") == 1;
    if (a.readOnly) a.readOnlyReason = "the save file is read-only";
    a.status = OpenStatus::Opened;
    return a;
}

// With no log waiting everything is in the file itself, which a read-only reader may then take
// as unchanging: no shared-memory index is made beside it (one made now would carry the file's
// read-only mode and keep the save read-only after the file is writable again).
Attempt OpenFrozen(const fs::path& file) { return OpenOnly(FileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI); }

void Check(Attempt& a) {
    const save_check::Result schema = save_check::CheckSchema(a.db);
    if (schema.verdict == save_check::Verdict::NotAStore) {
        a = Closed(a, OpenStatus::NotAStore, schema.reason);
    } else if (schema.verdict == save_check::Verdict::Unreadable) {
        const int system = sqlite3_system_errno(a.db);
        a = Closed(a, OpenStatus::Unavailable, schema.reason);
        a.sqliteCode = schema.sqliteCode;
        a.systemErrno = system;
    } else {
        a.hasTable = schema.hasTable;
    }
}

Attempt Connect(const fs::path& file) {
    Attempt a;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    const save_check::Result header = save_check::CheckHeader(file);
    if (header.verdict == save_check::Verdict::NotAStore) return Closed(a, OpenStatus::NotAStore, header.reason);
    if (header.verdict == save_check::Verdict::Unreadable) return Closed(a, OpenStatus::Unavailable, header.reason);

    // A companion that cannot be repaired keeps the save read-only for now, like a read-only file.
    const std::string blockedBy = companions::Repair(file);

    // Read-write when the system allows it; SQLite falls back to read-only by itself when the
    // file cannot be written. (No URI names: a file called "file:..." is just a file.)
    a = OpenOnly(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (a.status != OpenStatus::Opened) return a;
    if (!blockedBy.empty()) {
        a.readOnly = true;
        a.readOnlyReason = blockedBy;
    }
    bool frozen = false;
    if (a.readOnly && LogIsEmpty(file)) {
        sqlite3_close_v2(a.db);
        const std::string why = a.readOnlyReason;
        a = OpenFrozen(file);
        frozen = true;
        if (a.status != OpenStatus::Opened) return a;
        a.readOnlyReason = why;
    }
    Check(a);
    // A folder that cannot be written or a full disk: SQLite cannot make the index there.
    const int primary = a.sqliteCode & 0xff;
    const bool noRoomForIndex = primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
                                primary == SQLITE_FULL;
    if (!frozen && a.status == OpenStatus::Unavailable && noRoomForIndex && LogIsEmpty(file)) {
        Attempt b = OpenFrozen(file);
        if (b.status == OpenStatus::Opened) Check(b);
        if (b.status == OpenStatus::Opened) {
            b.readOnlyReason = write_failure::Describe(file, a.sqliteCode, a.systemErrno, a.reason);
            return b;
        }
    }
    return a;
}

}  // namespace

// ---- opening ----

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file, SqliteStoreOptions options) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(file, options));
    store->OpenFile();
    return store;
}

fs::path SqliteStore::DefaultFile() { return DataDirectory::Get() / "save.db"; }

SqliteStore::SqliteStore(fs::path file, SqliteStoreOptions options) : _file(std::move(file)), _options(options) {}

void SqliteStore::OpenFile() {
    Attempt a = Connect(_file);
    if (a.status == OpenStatus::NotAStore) {
        const auto aside = CorruptFile::MoveAside(_file, {"-wal", "-shm", "-journal"});
        if (!aside) {
            Debug::LogError(fmt::format("Save file \"{}\" cannot be opened as a store ({}) and could not be moved "
                                        "aside; it is left untouched",
                                        _file.string(), a.reason));
            WriteFailed("the save file cannot be used (" + a.reason + ") and cannot be moved aside");
            return;
        }
        Debug::LogError(fmt::format("Save file \"{}\" cannot be opened as a store ({}); moved it to \"{}\" and "
                                    "started a fresh store",
                                    _file.string(), a.reason, aside->string()));
        a = Connect(_file);
    }
    if (a.status != OpenStatus::Opened) {
        Debug::LogError(fmt::format("Save file \"{}\" cannot be read ({}); the game starts from defaults", _file.string(),
                                    a.reason));
        WriteFailed("the save file cannot be used (" + a.reason + ")");
        return;
    }
    Adopt(a.db, a.readOnly, a.hasTable);
    if (std::string reason; !MakeWritable(reason)) WriteFailed(reason);
}

// Takes over a checked connection; reads can use it from now on.
void SqliteStore::Adopt(sqlite3* db, bool readOnly, bool hasTable) {
    CloseConnection();
    _db = db;
    _readOnly = readOnly;
    sqlite3_busy_timeout(_db, _options.busyTimeoutMs);
    // The store's own connection folds the log back into the file when it closes.
    if (!readOnly) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (hasTable) PrepareStatements();
}

void SqliteStore::PrepareStatements() {
    auto st = std::make_unique<Statements>();
    const std::pair<sqlite3_stmt**, const char*> sql[] = {
        {&st->get, "SELECT kind, int_value, string_value FROM entries WHERE key = ?1"},
        {&st->setInt,
         "INSERT INTO entries (key, kind, int_value, string_value) VALUES (?1, 0, ?2, NULL) "
         "ON CONFLICT (key) DO UPDATE SET kind = 0, int_value = excluded.int_value, string_value = NULL"},
        {&st->setString,
         "INSERT INTO entries (key, kind, int_value, string_value) VALUES (?1, 1, NULL, ?2) "
         "ON CONFLICT (key) DO UPDATE SET kind = 1, int_value = NULL, string_value = excluded.string_value"},
        {&st->remove, "DELETE FROM entries WHERE key = ?1"},
        {&st->all, "SELECT key, kind, int_value, string_value FROM entries"},
        {&st->begin, "BEGIN IMMEDIATE"},
        {&st->commit, "COMMIT"},
        {&st->rollback, "ROLLBACK"},
    };
    for (const auto& [stmt, text] : sql) {
        if (sqlite3_prepare_v3(_db, text, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            Debug::LogError(fmt::format("Save file \"{}\": cannot prepare a statement: {}", _file.string(), sqlite3_errmsg(_db)));
            return;
        }
    }
    _statements = std::move(st);
}

void SqliteStore::CloseConnection() {
    _statements.reset();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
    _configured = false;
    _writable = false;
}

SqliteStore::~SqliteStore() {
    if (!Flush(_options.busyTimeoutMs))
        Debug::LogError(fmt::format("Save file \"{}\": {} change{} could not be saved and {} lost ({})", _file.string(),
                                    _pending.size(), _pending.size() == 1 ? "" : "s",
                                    _pending.size() == 1 ? "is" : "are", writeProblem().value_or("unknown reason")));
    CloseConnection();
}

void SqliteStore::LogFailure(const char* action, std::string_view key) {
    Debug::LogError(fmt::format("Save file \"{}\": could not {} \"{}\": {}", _file.string(), action, key,
                                sqlite3_errmsg(_db)));
}

// ---- reads ----
// A waiting write answers first; then the file. A key held as the other kind reads as the
// default, as an absent key does; so does a row the store never writes (StoredRow.h), which is
// logged once.

// The key's row in the file; Unusable also when there is none.
StoreEntry SqliteStore::ReadRow(std::string_view key) {
    StoreEntry e;  // Unusable, as when there is no row
    if (!_statements) return e;
    sqlite3_stmt* s = _statements->get;
    StatementUse use{s};
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        e = stored_row::Read(s, 0);
        e.key = std::string(key);
        if (e.kind == StoreValueKind::Unusable) ReportUnusable(e);
    } else if (rc != SQLITE_DONE) {
        LogFailure("read", key);
    }
    return e;
}

// Once per key, and again only when what is stored there changes: a save read every frame
// must not flood the log.
void SqliteStore::ReportUnusable(const StoreEntry& e) {
    const auto reported = _reportedUnusable.find(e.key);
    if (reported != _reportedUnusable.end() && reported->second == e.problem) return;
    _reportedUnusable.insert_or_assign(e.key, e.problem);
    Debug::LogWarning(fmt::format("Save file \"{}\": \"{}\" holds a value the game never writes ({}); it reads as "
                                  "the default until the game writes it again",
                                  _file.string(), e.key, e.problem));
}

std::int32_t SqliteStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    if (auto p = _pending.find(key); p != _pending.end()) {
        const auto* v = p->second ? std::get_if<std::int32_t>(&*p->second) : nullptr;
        return v ? *v : defaultValue;
    }
    const StoreEntry e = ReadRow(key);
    return e.kind == StoreValueKind::Int ? e.intValue : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (auto p = _pending.find(key); p != _pending.end()) {
        const auto* v = p->second ? std::get_if<std::string>(&*p->second) : nullptr;
        return v ? *v : std::string(defaultValue);
    }
    StoreEntry e = ReadRow(key);
    return e.kind == StoreValueKind::String ? std::move(e.stringValue) : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) {
    if (auto p = _pending.find(key); p != _pending.end()) return p->second.has_value();
    if (!_statements) return false;
    sqlite3_stmt* s = _statements->get;
    StatementUse use{s};
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
    return rc == SQLITE_ROW;
}

// Sorted here rather than by SQL: a UTF-16 file orders keys by its own bytes, not by UTF-8's.
// A key stored as a BLOB is listed by its bytes, unless a text key of the same bytes (the one
// reads find) is there too.
std::vector<StoreEntry> SqliteStore::Entries() {
    std::map<std::string, StoreEntry, std::less<>> byKey;  // std::string compares bytes as unsigned char
    if (_statements) {
        sqlite3_stmt* s = _statements->all;
        StatementUse use{s};
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const StoredValue key = stored_row::Column(s, 0);
            StoreEntry e = stored_row::Read(s, 1);
            e.key = key.bytes;
            if (key.type != StoredValue::Type::Text) {
                e = StoreEntry();
                e.key = key.bytes;
                e.problem = "the key is " + stored_row::Describe(key) + ", not text";
                e.stored = StoredRow{stored_row::Column(s, 1), stored_row::Column(s, 2), stored_row::Column(s, 3)};
                ReportUnusable(e);
                byKey.try_emplace(e.key, std::move(e));
                continue;
            }
            if (e.kind == StoreValueKind::Unusable) ReportUnusable(e);
            byKey.insert_or_assign(key.bytes, std::move(e));
        }
        if (rc != SQLITE_DONE) LogFailure("list", "entries");
    }
    for (const auto& [key, value] : _pending) {
        if (!value)
            byKey.erase(key);
        else if (const auto* i = std::get_if<std::int32_t>(&*value))
            byKey.insert_or_assign(key, StoreEntry::OfInt(key, *i));
        else
            byKey.insert_or_assign(key, StoreEntry::OfString(key, std::get<std::string>(*value)));
    }
    std::vector<StoreEntry> entries;
    entries.reserve(byKey.size());
    for (auto& [key, e] : byKey) entries.push_back(std::move(e));
    return entries;
}

// ---- writes and retries ----

void SqliteStore::SetInt(std::string_view key, std::int32_t value) { Put(key, Pending(value)); }

void SqliteStore::SetString(std::string_view key, std::string_view value) { Put(key, Pending(std::string(value))); }

void SqliteStore::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

// While writes are failing, a new write does not wait for a lock again: the game goes on at
// once and the retry at the quiet moment (Checkpoint) or at close waits instead.
void SqliteStore::Put(std::string_view key, Pending value) {
    _pending.insert_or_assign(std::string(key), std::move(value));
    if (!inTransaction()) Flush(writeProblem() ? 0 : _options.busyTimeoutMs);
}

void SqliteStore::CommitTransaction() { Flush(writeProblem() ? 0 : _options.busyTimeoutMs); }

// Brings the connection to the point where it can write: read-write, journal mode and
// durability set, the table made. A read-only or missing connection is replaced by a fresh one.
bool SqliteStore::MakeWritable(std::string& reason) {
    if (_writable) return true;
    if (!_db || _readOnly) {
        // The read-only connection goes first: connections to one file in one process share
        // its lock and index, and a read-only one would make the new one read-only too. A
        // read-only connection is made again when the file still cannot be written.
        CloseConnection();
        Attempt a = Connect(_file);
        if (a.status == OpenStatus::Opened && a.readOnly) {
            Adopt(a.db, a.readOnly, a.hasTable);
            reason = a.readOnlyReason;
            return false;
        }
        if (a.status == OpenStatus::NotAStore) {
            sqlite3_close_v2(a.db);
            reason = "the save file was replaced by one that is not a save (" + a.reason + ")";
            return false;
        }
        if (a.status != OpenStatus::Opened) {
            reason = "the save file cannot be used (" + a.reason + ")";
            return false;
        }
        Adopt(a.db, a.readOnly, a.hasTable);
    }
    if (!_configured) {
        std::string result;
        int rc = Pragma(_db, "PRAGMA journal_mode=WAL", result);
        if (rc != SQLITE_OK) {
            reason = write_failure::Describe(_file, _db, rc);
            return false;
        }
        if (result != "wal")
            Debug::LogWarning(fmt::format("Save file \"{}\": write-ahead log unavailable, using journal mode \"{}\"",
                                          _file.string(), result));
        rc = Pragma(_db, "PRAGMA synchronous=FULL", result);
        if (rc == SQLITE_OK) rc = Pragma(_db, fmt::format("PRAGMA wal_autocheckpoint={}", kAutoCheckpointPages), result);
        if (rc != SQLITE_OK) {
            reason = write_failure::Describe(_file, _db, rc);
            return false;
        }
        _configured = true;
    }
    if (!_statements) {
        const int rc = sqlite3_exec(_db,
                                    "CREATE TABLE IF NOT EXISTS entries ("
                                    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
                                    "string_value TEXT) WITHOUT ROWID",
                                    nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            reason = write_failure::Describe(_file, _db, rc);
            return false;
        }
        PrepareStatements();
        if (!_statements) {
            reason = "the save file's statements cannot be prepared";
            return false;
        }
    }
    _writable = true;
    return true;
}

// Writes every waiting value in one transaction; true when nothing waits any more.
bool SqliteStore::Flush(int busyTimeoutMs) {
    if (_pending.empty()) return true;
    std::string reason;
    if (!MakeWritable(reason)) {
        WriteFailed(reason);
        return false;
    }
    const Statements& st = *_statements;
    sqlite3_busy_timeout(_db, busyTimeoutMs);
    int rc = Step(st.begin);
    if (rc == SQLITE_DONE) {
        for (const auto& [key, value] : _pending) {
            sqlite3_stmt* s = !value ? st.remove : std::holds_alternative<std::int32_t>(*value) ? st.setInt : st.setString;
            StatementUse use{s};
            BindText(s, 1, key);
            if (value) {
                if (const auto* i = std::get_if<std::int32_t>(&*value))
                    sqlite3_bind_int64(s, 2, *i);
                else
                    BindText(s, 2, std::get<std::string>(*value));
            }
            rc = sqlite3_step(s);
            if (rc != SQLITE_DONE) break;
        }
    }
    if (rc == SQLITE_DONE) rc = Step(st.commit);
    if (rc != SQLITE_DONE) reason = write_failure::Describe(_file, _db, rc);
    // A failed commit may leave the transaction open; it must not swallow the next attempt.
    if (rc != SQLITE_DONE && !sqlite3_get_autocommit(_db)) Step(st.rollback);
    sqlite3_busy_timeout(_db, _options.busyTimeoutMs);
    if (rc != SQLITE_DONE) {
        WriteFailed(reason);
        return false;
    }
    const std::size_t landed = _pending.size();
    _pending.clear();
    if (onCommitted) onCommitted();
    if (writeProblem()) {
        Debug::Log(fmt::format("Save file \"{}\": saving again; {} waiting change{} saved", _file.string(), landed,
                               landed == 1 ? "" : "s"));
        ClearWriteProblem();
    }
    return true;
}

// One error per run of failures; the listener hears of the first one only (KeyValueStore).
void SqliteStore::WriteFailed(const std::string& reason) {
    if (!writeProblem())
        Debug::LogError(fmt::format("Save file \"{}\": progress cannot be saved right now: {}; changes are kept in "
                                    "memory and retried",
                                    _file.string(), reason));
    ReportWriteProblem(reason);
}

// ---- upkeep ----

void SqliteStore::Checkpoint() {
    if (inTransaction()) return;  // half a change set must not land on its own
    Flush(std::min(kQuietMomentWaitMs, _options.busyTimeoutMs));
    if (!_writable) return;
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        Debug::LogWarning(fmt::format("Save file \"{}\": checkpoint failed: {}", _file.string(), sqlite3_errmsg(_db)));
    else if (onCommitted)
        onCommitted();
}

bool SqliteStore::IntegrityOk() {
    if (!_db) return false;
    std::string result;
    return Pragma(_db, "PRAGMA integrity_check", result) == SQLITE_OK && result == "ok";
}

std::unique_ptr<KeyValueStore> OpenSqliteStore(const fs::path& file) { return SqliteStore::Open(file); }

}  // namespace platform
