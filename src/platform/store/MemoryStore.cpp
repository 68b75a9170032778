/*
 * Keeps values in an ordered map whose variant holds an integer or a string, so a key has one kind
 * at a time and setting it as the other replaces it. Reads look a key up without creating it.
 * Writes land in the map at once, inside a transaction too, so nothing is left to do at commit.
 */
#include "platform/store/MemoryStore.h"

namespace platform {

std::int32_t MemoryStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Null when the key holds a string: after SetString("a", "5"), GetInt("a", 7) gives 7, with no
    // conversion.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryStore::SetInt(std::string_view key, std::int32_t value) { _values.insert_or_assign(std::string(key), value); }

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryStore::HasKey(std::string_view key) { return _values.find(key) != _values.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
    // Looked up first because erase() must not be given end(); an absent key is simply ignored.
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

std::vector<StoreEntry> MemoryStore::Entries() {
    std::vector<StoreEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            entries.push_back(StoreEntry::OfInt(key, *i));
        else
            entries.push_back(StoreEntry::OfString(key, std::get<std::string>(value)));
    }
    return entries;
}

std::unique_ptr<KeyValueStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace platform
