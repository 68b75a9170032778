#pragma once
// The volatile back end of the key-value store (tests, and the runner's throwaway sessions).
// Same contract as the SQLite back end, including byte-wise key order; its writes never fail.
#include <map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace platform {

class MemoryStore : public KeyValueStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    std::vector<StoreEntry> Entries() override;

private:
    // std::less<> compares std::string bytes as unsigned char, the order SQLite's BINARY collation uses.
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> _values;
};

}  // namespace platform
