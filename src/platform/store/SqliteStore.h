#pragma once
// The save file: the key-value store kept in one SQLite file. Survives a kill at any moment
// (write-ahead log, synchronous=FULL, one committed transaction per write). Used from one thread.
#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore : public KeyValueStore {
public:
    // Opens `file`, creating it (and its folder) when absent. A file that is not a store (not an
    // SQLite file, damaged, or a foreign schema) is moved aside with an error in the log and a
    // fresh store is started in its place. Returns null, with an error logged, only when no store
    // can be kept at that path at all (unwritable folder, read-only file, locked file, ...).
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);
    // The game's save file: "save.db" in the data directory.
    static std::filesystem::path DefaultFile();

    struct Statements;  // the prepared statements, defined with the store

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
    // Passive: copies what it can from the log into the file without waiting for other readers.
    void Checkpoint() override;

    // Runs SQLite's full integrity check; true when the file reports "ok".
    bool IntegrityOk();
    const std::filesystem::path& file() const { return _file; }

private:
    SqliteStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements);
    void LogFailure(const char* action, std::string_view key);

    std::filesystem::path _file;
    sqlite3* _db;
    std::unique_ptr<Statements> _statements;
};

}  // namespace platform
