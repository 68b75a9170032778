#pragma once
// A memory store that counts its commits as the save file makes them: one per write made outside
// a transaction, one per outermost transaction that wrote anything. A change the player sees as
// one step (a result, a purchase, a level-up) must be one commit, or a kill can split it.
#include <memory>

#include "platform/store/MemoryStore.h"

namespace testing_support {

class CommitCountingStore : public platform::MemoryStore {
public:
    int commits = 0;

    void SetInt(std::string_view key, std::int32_t value) override {
        MemoryStore::SetInt(key, value);
        Wrote();
    }
    void SetString(std::string_view key, std::string_view value) override {
        MemoryStore::SetString(key, value);
        Wrote();
    }
    void DeleteKey(std::string_view key) override {
        MemoryStore::DeleteKey(key);
        Wrote();
    }

    // Makes a fresh counting store current (at a test's set-up, before any scene holds the store).
    static CommitCountingStore& MakeCurrent() {
        auto store = std::make_unique<CommitCountingStore>();
        CommitCountingStore& current = *store;
        platform::KeyValueStore::SetCurrent(std::move(store));
        return current;
    }

protected:
    void CommitTransaction() override {
        if (_held) ++commits;
        _held = false;
    }

private:
    void Wrote() {
        if (inTransaction())
            _held = true;
        else
            ++commits;
    }
    bool _held = false;
};

}  // namespace testing_support
