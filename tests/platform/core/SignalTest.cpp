#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Signal.h"

using platform::Signal;

namespace {

// Listeners run in the order they were added; one added during an Invoke waits for the next; one
// removed during an Invoke is not called after its removal; an Invoke inside an Invoke sees the
// list as it stands then.
TEST(Signal, ListenersAddedOrRemovedDuringAnInvoke) {
    Signal<int> signal;
    std::string calls;
    platform::ListenerToken third = 0;
    bool nested = false;
    signal.AddListener([&](int v) {
        calls += "a" + std::to_string(v);
        signal.AddListener([&](int) { calls += "late"; });
        signal.RemoveListener(third);
    });
    signal.AddListener([&](int v) {
        calls += "b" + std::to_string(v);
        if (!nested) {
            nested = true;
            signal.Invoke(v + 1);
        }
    });
    third = signal.AddListener([&](int) { calls += "c"; });
    signal.Invoke(1);
    // Outer: a1, b1 (inner Invoke: a2 adds another late one, b2, late), then c was removed.
    EXPECT_EQ(calls, "a1b1a2b2late");
    EXPECT_EQ(signal.listenerCount(), 4);
}

// A listener may destroy the signal it is called from (a popup's button closing the popup): the
// rest of that Invoke still runs the listeners it started with, and nothing touches the signal.
TEST(Signal, AListenerMayDestroyItsSignal) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    signal->AddListener([&] { signal.reset(); });
    signal->AddListener([&] { ++after; });
    signal->Invoke();
    EXPECT_FALSE(signal);
    EXPECT_EQ(after, 1);
}

}  // namespace
