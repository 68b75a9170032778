/*
 * Holds the process-wide store in a function-local static and decides when the write-problem
 * listener is called. The latest reason and the told flag live in each store, so a problem
 * reported before a listener exists is handed over once one is set.
 */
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

void KeyValueStore::SetWriteProblemListener(WriteProblemListener listener) {
    _listener = std::move(listener);
    if (_writeProblem && !_told && _listener) {
        _told = true;
        _listener(*_writeProblem);
    }
}

void KeyValueStore::ReportWriteProblem(const std::string& reason) {
    _writeProblem = reason;
    if (!_told && _listener) {
        // Set before the call, so a listener that itself causes another failed write is not called
        // again.
        _told = true;
        _listener(reason);
    }
}

}  // namespace platform
