#pragma once
// The persistent key-value store: 32-bit integers and strings under string keys.
// An absent key reads as the caller's default; every write is committed before it returns.
// One store is current for the whole process (KeyValueStore::Current()); the game's database
// fronts read and write through it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class StoreValueKind { Int, String };

struct StoreEntry {
    std::string key;
    StoreValueKind kind;
    std::int32_t intValue = 0;
    std::string stringValue;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key in key order, for inspection (the headless runner's `store` command).
    virtual std::vector<StoreEntry> Entries() = 0;
    // A quiet moment (scene load): the SQLite back end folds its write-ahead log back into the file.
    virtual void Checkpoint() {}

    // The process-wide store. Until one is set, a memory store serves.
    static KeyValueStore& Current();
    static void SetCurrent(std::unique_ptr<KeyValueStore> store);
};

// Volatile store for tests.
std::unique_ptr<KeyValueStore> MakeMemoryStore();

// The save file. A file that cannot be opened as a store is moved aside (renamed with a
// ".corrupt-<time>" suffix, never deleted), an error is logged and a fresh file is started.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace platform
