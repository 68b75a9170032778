#pragma once
// The save file: the key-value store kept in one SQLite file. Survives a kill at any moment
// (write-ahead log, synchronous=FULL, one committed transaction per write,
// or per outermost KeyValueStore::Transaction). Used from one thread.
//
// Opening never fails; what the store does depends on what it finds:
// - No file, an empty file or a save: used as it is. A save in UTF-16 (either byte order) is
//   read and written in its own encoding; strings come back as UTF-8 (bytes that are not UTF-8
//   survive only in a UTF-8 file, which is what the game creates).
// - A file that cannot be used as a save, for any reason: not an SQLite file, a damaged or
//   unsupported header (page size, format versions, payload fractions, schema format, encoding),
//   damaged pages, other programs' objects (tables, views, triggers, indexes), or a table
//   "entries" of another shape (columns, types, NOT NULL, defaults, primary key, collation,
//   WITHOUT ROWID, checks, foreign keys), or a schema this game cannot run at all (a virtual
//   table of a module it lacks, a collation of another program): any failure reading the file
//   but a passing one (a lock, I/O, permissions, a full disk). It is moved aside with its -wal,
//   -shm and -journal (CorruptFile: renamed, never deleted), an error naming the reason is
//   logged, and a fresh save starts in its place.
// - A save that can be read but not written (read-only file or folder, full disk, a write lock
//   held by another program), or a path where no file can be read at all: whatever can be read
//   is read, and writes are kept in memory, visible to reads, and retried at the next write (without
//   waiting for a lock), at Checkpoint() and at close. One error is logged when writes start to
//   fail and the write-problem listener is told once (KeyValueStore.h), naming the cause (a
//   lock, a full disk or a file-size limit, a read-only file or folder: WriteFailure.h); once
//   the cause is gone every waiting value lands in one transaction. Only values still waiting
//   when the store closes are lost, and the log says how many.
// - A writable save whose log or index another tool left read-only (a read-only look while the
//   save was read-only): the player's own files are made writable again, with a warning, and the
//   save is written as usual; another user's index keeps the save read-only as above, and the
//   reason tells the player which file to delete (ReadOnlyCompanions.h). Nothing is deleted here.
//
// A row the store never writes (StoredRow.h: an integer past 32 bits, a REAL, BLOB or NULL
// value, an unknown kind, a key that is not text), as another program or a hand edit leaves it,
// reads as the default and is logged once per key; Entries() lists it as stored (KeyValueStore.h).
//
// Every statement uses bound parameters; the schema is read from sqlite_schema and the table
// pragmas (SaveFileCheck.h), never trusted.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

struct SqliteStoreOptions {
    // How long a write waits for another program's lock before it is kept for later.
    int busyTimeoutMs = 2000;
};

class SqliteStore : public KeyValueStore {
public:
    // Opens `file`, creating it (and its folder) when absent, as described above. Never null.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, SqliteStoreOptions options = {});
    // The game's save file: "save.db" in the data directory.
    static std::filesystem::path DefaultFile();
    // Called after each commit and checkpoint that changed the files: a platform whose files live
    // in memory until copied to lasting storage (the browser's) copies them then. None on the desktop.
    static inline void (*onCommitted)() = nullptr;

    struct Statements;  // the prepared statements, defined with the store

    // Makes a last attempt to write what is waiting.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    std::vector<StoreEntry> Entries() override;
    // Retries waiting writes (waiting a little for a lock), then a passive checkpoint: copies what
    // it can from the log into the file without waiting for other readers.
    void Checkpoint() override;

    // Runs SQLite's full integrity check; true when the file reports "ok".
    bool IntegrityOk();
    // Values (and deletions) kept in memory because they could not be written yet.
    std::size_t pendingWrites() const { return _pending.size(); }
    const std::filesystem::path& file() const { return _file; }

protected:
    void CommitTransaction() override;

private:
    // A value waiting for the disk; empty: the key was deleted.
    using Pending = std::optional<std::variant<std::int32_t, std::string>>;

    SqliteStore(std::filesystem::path file, SqliteStoreOptions options);
    void OpenFile();
    void Adopt(sqlite3* db, bool readOnly, bool hasTable);
    void PrepareStatements();
    void CloseConnection();
    bool MakeWritable(std::string& reason);
    bool Flush(int busyTimeoutMs);
    void Put(std::string_view key, Pending value);
    void WriteFailed(const std::string& reason);
    void LogFailure(const char* action, std::string_view key);
    StoreEntry ReadRow(std::string_view key);
    void ReportUnusable(const StoreEntry& entry);

    std::filesystem::path _file;
    SqliteStoreOptions _options;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;  // present while the table exists
    bool _readOnly = false;
    bool _configured = false;  // journal mode and durability set on this connection
    bool _writable = false;
    std::map<std::string, Pending, std::less<>> _pending;
    // Keys whose row no read can use, with what was last logged about each.
    std::map<std::string, std::string, std::less<>> _reportedUnusable;
};

}  // namespace platform
