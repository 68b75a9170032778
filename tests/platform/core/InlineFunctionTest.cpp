#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/InlineFunction.h"

using platform::InlineFunction;

namespace {

// Counts the live copies of a callable through a shared counter, so every construction is
// matched by exactly one destruction, whatever the function does with it.
struct Counted {
    std::shared_ptr<int> live;
    int value;
    Counted(std::shared_ptr<int> l, int v) : live(std::move(l)), value(v) { ++*live; }
    Counted(const Counted& o) : live(o.live), value(o.value) { ++*live; }
    Counted(Counted&& o) noexcept : live(o.live), value(o.value) { ++*live; }
    ~Counted() { --*live; }
    int operator()(int x) const { return value + x; }
};
// The same with a payload too big to sit inside the function.
struct CountedBig : Counted {
    using Counted::Counted;
    std::array<char, 200> payload{};
};

template <class C>
void CheckCopiesMovesAndAssignments() {
    auto live = std::make_shared<int>(0);
    {
        InlineFunction<int(int)> f = C(live, 10);
        EXPECT_EQ(f(5), 15);
        InlineFunction<int(int)> copy = f;
        EXPECT_EQ(copy(1), 11);
        InlineFunction<int(int)> moved = std::move(f);
        EXPECT_FALSE(f);  // NOLINT: a moved-from function is empty
        EXPECT_EQ(moved(2), 12);
        copy = C(live, 20);
        EXPECT_EQ(copy(0), 20);
        copy = moved;
        EXPECT_EQ(copy(0), 10);
        moved = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(*live, 1) << "only copy holds a callable now";
    }
    EXPECT_EQ(*live, 0) << "every copy was destroyed exactly once";
}

TEST(InlineFunction, SmallAndBigCallablesAreCopiedMovedAndDestroyedOnce) {
    CheckCopiesMovesAndAssignments<Counted>();
    CheckCopiesMovesAndAssignments<CountedBig>();
}

TEST(InlineFunction, EmptyFunctionsAndCalls) {
    InlineFunction<void()> none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none(), std::bad_function_call);
    std::function<void()> emptyStd;
    EXPECT_FALSE(InlineFunction<void()>(emptyStd)) << "an empty std::function stays empty";
    int (*nullPointer)(int) = nullptr;
    EXPECT_FALSE((InlineFunction<int(int)>(nullPointer)));

    // Arguments by reference reach the callable; a std::function is held whole.
    std::string seen;
    InlineFunction<void(const std::string&)> show = std::function<void(const std::string&)>(
        [&](const std::string& s) { seen = s; });
    show("frost");
    EXPECT_EQ(seen, "frost");
    InlineFunction<void(int&)> bump = [](int& n) { return ++n; };  // a result is dropped, as std::function drops it
    int n = 1;
    bump(n);
    EXPECT_EQ(n, 2);
}

}  // namespace
