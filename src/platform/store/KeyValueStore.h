#pragma once
// The persistent key-value store: 32-bit integers and strings under string keys.
//
// Contract every back end keeps:
// - An absent key reads as the caller's default; a key held as the other kind reads as the default too.
// - So does a key whose stored record no read can use (the save file: a row the game never
//   writes, such as an integer past 32 bits, a REAL, BLOB or NULL value, an unknown kind), but it
//   is not hidden: HasKey() sees it, Entries() lists it as Unusable with what it really holds,
//   and the back end logs a warning naming it once per key (again only if it changes). The
//   next write of the key replaces it.
// - A write is visible to every later read at once, whether or not it has reached the disk yet.
// - A write is committed before it returns whenever the back end can write. When it cannot (a
//   read-only file or folder, a full disk, a lock held by another program), the value is kept in
//   memory and retried at the next write, at Checkpoint() and when the store closes: it is never
//   dropped while the process lives. writeProblem() tells why while such values wait.
// - The write-problem listener is told at most once per store (per session), at the first failed
//   write, or at once when it is set while a problem stands. The game shows the player that
//   progress cannot be saved.
// - Writes made while a Transaction is open (on any back end) land together in one commit when
//   the outermost transaction closes: a kill leaves the file before or after all of them, never
//   between. Reads inside the transaction see its writes at once. A transaction that cannot be
//   written is kept whole and retried like a single write.
//
// One store is current for the whole process (KeyValueStore::Current()); the game's database
// fronts read and write through it. Used from one thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class StoreValueKind { Int, String, Unusable };

// One value exactly as a back end holds it (SQLite's storage classes).
struct StoredValue {
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // Text (as UTF-8) or Blob

    bool operator==(const StoredValue&) const = default;
};

// A record as a back end holds it: the save file's row (README: "Where the save lives").
struct StoredRow {
    StoredValue kind, intValue, stringValue;

    bool operator==(const StoredRow&) const = default;
};

struct StoreEntry {
    std::string key;
    StoreValueKind kind = StoreValueKind::Unusable;
    std::int32_t intValue = 0;
    std::string stringValue;
    // Unusable only: why no read can use it, and what is really stored.
    std::string problem;
    StoredRow stored;

    static StoreEntry OfInt(std::string key, std::int32_t value) {
        StoreEntry e;
        e.key = std::move(key);
        e.kind = StoreValueKind::Int;
        e.intValue = value;
        return e;
    }
    static StoreEntry OfString(std::string key, std::string value) {
        StoreEntry e;
        e.key = std::move(key);
        e.kind = StoreValueKind::String;
        e.stringValue = std::move(value);
        return e;
    }
};

// Keys to write or delete, in order; applied by KeyValueStore::Apply as one transaction.
struct StoreChange {
    std::string key;
    // Empty: the key is deleted.
    std::optional<std::variant<std::int32_t, std::string>> value;

    bool operator==(const StoreChange&) const = default;
};
using ChangeSet = std::vector<StoreChange>;

class KeyValueStore {
public:
    using WriteProblemListener = std::function<void(const std::string& reason)>;

    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key in byte-wise key order, for inspection (the headless runner's `store` command),
    // unusable ones included, as they are stored.
    virtual std::vector<StoreEntry> Entries() = 0;
    // A quiet moment (scene load): the SQLite back end retries writes still waiting and folds
    // its write-ahead log back into the file.
    virtual void Checkpoint() {}

    // Writes every change of the set in one transaction.
    void Apply(const ChangeSet& changes);

    // While one is open, writes to its store wait and land in one commit when the outermost
    // closes (at Commit() or at the end of its scope). Nests; used on one thread.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store = KeyValueStore::Current());
        ~Transaction() { Commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        KeyValueStore* _store;
    };

    // Replaces the listener. A problem that already stands and has not been told is told now.
    void SetWriteProblemListener(WriteProblemListener listener);
    // Why writes are failing right now; empty when every write has reached the disk.
    const std::optional<std::string>& writeProblem() const { return _writeProblem; }

    // The process-wide store. Until one is set, a memory store serves.
    static KeyValueStore& Current();
    static void SetCurrent(std::unique_ptr<KeyValueStore> store);

protected:
    bool inTransaction() const { return _transactionDepth > 0; }
    // The outermost transaction closed: the back end commits what it held back.
    virtual void CommitTransaction() {}

    // Back ends call these as writes fail and land again.
    void ReportWriteProblem(const std::string& reason);
    void ClearWriteProblem() { _writeProblem.reset(); }

private:
    WriteProblemListener _listener;
    std::optional<std::string> _writeProblem;
    bool _told = false;
    int _transactionDepth = 0;
};

// Volatile store for tests.
std::unique_ptr<KeyValueStore> MakeMemoryStore();
// A volatile store holding what the save file at `file` holds (its usable keys), read from a copy
// so that the file itself is never opened for writing, moved or changed; empty when there is no
// save (or only something that is not a regular file of a save's size).
std::unique_ptr<KeyValueStore> CopyOfSave(const std::filesystem::path& file);

// The save file (see SqliteStore.h): never null, whatever state the file or its folder is in.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace platform
