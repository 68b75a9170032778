#pragma once
// A typed signal: a list of run-time listeners (a button's onClick, a field's onEndEdit, a match's
// kill or result).
//
// Contract: AddListener returns a token that RemoveListener takes. Invoke calls the listeners in
// the order they were added; a listener added during an Invoke first runs on the next Invoke, and
// a listener removed during an Invoke (by itself or another) is not called after its removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using ListenerToken = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken AddListener(Listener listener) {
        const ListenerToken token = ++_nextToken;
        _entries.push_back(std::make_shared<Entry>(Entry{token, std::move(listener), true}));
        return token;
    }
    void RemoveListener(ListenerToken token) {
        std::erase_if(_entries, [&](const std::shared_ptr<Entry>& e) {
            if (e->token != token) return false;
            e->live = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : _entries) e->live = false;
        _entries.clear();
    }
    int listenerCount() const { return static_cast<int>(_entries.size()); }

    void Invoke(Args... args) {
        // The listeners as they stand go on a stack that every signal of this type shares, so an
        // Invoke copies no list (a match's kill signal fires on every death), a nested Invoke
        // pushes above, and a signal destroyed by its own listener is not touched again.
        static std::vector<std::shared_ptr<Entry>> stack;
        struct Unwind {
            std::size_t base;
            ~Unwind() { stack.resize(base); }
        } unwind{stack.size()};
        stack.insert(stack.end(), _entries.begin(), _entries.end());
        const std::size_t end = stack.size();
        for (std::size_t i = unwind.base; i < end; ++i) {
            const std::shared_ptr<Entry> e = stack[i];  // the stack may grow while it runs
            if (e->live) e->call(args...);
        }
    }

private:
    struct Entry {
        ListenerToken token;
        Listener call;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerToken _nextToken = 0;
};

// The widgets' name for it.
template <class... Args>
using UIEvent = Signal<Args...>;

}  // namespace platform
