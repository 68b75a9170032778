#include "platform/store/KeyValueStore.h"

namespace platform {
namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore& KeyValueStore::Current() {
    auto& store = CurrentStore();
    if (!store) store = MakeMemoryStore();
    return *store;
}

// Setting null goes back to a fresh memory store at the next Current().
void KeyValueStore::SetCurrent(std::unique_ptr<KeyValueStore> store) { CurrentStore() = std::move(store); }

}  // namespace platform
