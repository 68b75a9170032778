#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Monster : Behaviour {};

class Handles : public testing_support::EngineTest {};

// A shot remembers the monsters it bounced off; they die while it flies.
TEST_F(Handles, SetsOfHandlesKeepTheirMembersWhileTheyDie) {
    std::vector<Handle<Monster>> monsters;
    for (int i = 0; i < 6; ++i) monsters.emplace_back(&Make("m" + std::to_string(i))->AddComponent<Monster>());
    std::set<Handle<Monster>> ordered(monsters.rbegin(), monsters.rend());
    std::unordered_set<Handle<Monster>> hashed(monsters.begin(), monsters.end());

    for (int i : {1, 3, 4}) Destroy(monsters[static_cast<std::size_t>(i)]->gameObject());
    Frames(1);
    // Freed slots are taken again by newcomers, which must not pass for the dead.
    std::vector<Handle<Monster>> newcomers;
    for (int i = 0; i < 3; ++i) newcomers.emplace_back(&Make("new")->AddComponent<Monster>());

    EXPECT_FALSE(monsters[1]);
    EXPECT_EQ(ordered.size(), 6u);
    EXPECT_EQ(hashed.size(), 6u);
    for (const Handle<Monster>& m : monsters) {
        const Handle<Monster> copy = m;  // a second handle to the same (maybe dead) object
        EXPECT_TRUE(ordered.count(copy) == 1 && hashed.count(copy) == 1);
        EXPECT_FALSE(ordered.insert(copy).second);
        EXPECT_FALSE(hashed.insert(copy).second);
    }
    for (const Handle<Monster>& n : newcomers) {
        EXPECT_EQ(ordered.count(n), 0u);
        EXPECT_EQ(hashed.count(n), 0u);
    }
    EXPECT_TRUE(std::equal(ordered.begin(), ordered.end(), monsters.begin(), monsters.end()));  // creation order

    // Dead is not empty, and a conversion keeps the identity.
    const Handle<Monster> dead = monsters[3];
    EXPECT_NE(dead, Handle<Monster>());
    EXPECT_TRUE(dead == nullptr);
    const Handle<Behaviour> widened = dead;
    EXPECT_EQ(Handle<Monster>(widened), dead);
    EXPECT_EQ(widened.get(), nullptr);
    EXPECT_LT(Handle<Monster>(), dead);

    std::erase_if(ordered, [](const Handle<Monster>& m) { return !m; });
    EXPECT_EQ(ordered.size(), 3u);
}

}  // namespace
