#include <gtest/gtest.h>

#include "platform/core/ScratchLists.h"

using platform::ScratchLists;

namespace {

// A nested taker gets a list of its own, so an outer walk is not overwritten; a list handed back
// is handed out again cleared, with the storage it grew.
TEST(ScratchLists, NestedLeasesAreDistinctAndReturnedListsAreReusedCleared) {
    ScratchLists<int> lists;
    const int* grown = nullptr;
    {
        auto outer = lists.Take();
        outer->assign({1, 2, 3});
        {
            auto inner = lists.Take();
            EXPECT_NE(&*inner, &*outer);
            EXPECT_TRUE(inner->empty());
            inner->push_back(9);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
        grown = outer->data();
    }
    auto again = lists.Take();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), grown);
}

}  // namespace
