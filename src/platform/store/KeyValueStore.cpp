/*
 * Holds the process-wide store and the half of a store that does not depend on the back end:
 * transaction depth and write-problem reporting. Apply() opens a Transaction and hands each change
 * to the virtual setters; closing the outermost one calls CommitTransaction(). Failures reported
 * by a back end pass through _told, which lets one reach the listener.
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

void KeyValueStore::Apply(const ChangeSet& changes) {
    Transaction transaction(*this);
    for (const StoreChange& change : changes) {
        if (!change.value)
            DeleteKey(change.key);
        else if (const auto* i = std::get_if<std::int32_t>(&*change.value))
            SetInt(change.key, *i);
        else
            SetString(change.key, std::get<std::string>(*change.value));
    }
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : _store(&store) { ++_store->_transactionDepth; }

void KeyValueStore::Transaction::Commit() {
    if (!_store) return;
    KeyValueStore& store = *_store;
    // Cleared first, so the destructor's Commit() after an explicit one does nothing and the depth
    // drops once per Transaction.
    _store = nullptr;
    if (--store._transactionDepth == 0) store.CommitTransaction();
}

void KeyValueStore::SetWriteProblemListener(WriteProblemListener listener) {
    _listener = std::move(listener);
    if (_writeProblem && !_told && _listener) {
        _told = true;
        _listener(*_writeProblem);
    }
}

void KeyValueStore::ReportWriteProblem(const std::string& reason) {
    // Replaced even after the listener was told, so writeProblem() gives the latest reason.
    _writeProblem = reason;
    if (!_told && _listener) {
        _told = true;
        _listener(reason);
    }
}

}  // namespace platform
