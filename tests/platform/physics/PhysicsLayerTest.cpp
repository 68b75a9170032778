/*
 * Checks how category and mask bits decide which colliders report touching each other and which
 * ones a query returns. The helpers build overlapping circles with chosen bits; the tests then
 * step frames and compare the trigger log, the query results or the step's counters. Bits are
 * plain fields that may change between steps: queries see the new value at once, while trigger
 * events follow at the next step.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/physics/PhysicsTestSupport.h"

using namespace platform;
using physics_test::Log;

namespace {

// Layer bits as a game would define them; the engine names none.
constexpr std::uint32_t kDefault = 1u << 0, kMonster = 1u << 1, kShot = 1u << 2, kHero = 1u << 3;
constexpr std::uint32_t kAll = 0xFFFFFFFFu;

class PhysicsLayers : public physics_test::PhysicsFixture {
protected:
    SphereCollider& Monster(const std::string& name, float x, float z, bool layered = true) {
        GameObject* m = At(name, x, z);
        auto& c = Circle(m, 2, true);
        m->AddComponent<Rigidbody>().isKinematic = true;
        if (layered) {
            c.categoryBits = kMonster;
            // Leaving its own bit out of the mask is what keeps monsters from pairing with each
            // other; without layered, the collider keeps the engine's default bits.
            c.maskBits = kAll & ~kMonster;
        }
        return c;
    }
    SphereCollider& Shot(const std::string& name, float x, float z) {
        GameObject* s = At(name, x, z);
        auto& c = Circle(s, 0.5f, true);
        s->AddComponent<Rigidbody>();
        c.categoryBits = kShot;
        // A shot accepts monsters alone, and a monster's mask still contains kShot, so the pair is
        // accepted from both sides while two shots ignore each other.
        c.maskBits = kMonster;
        return c;
    }
};

TEST_F(PhysicsLayers, PairsReportOnlyWhenEachCategoryIsInTheOthersMask) {
    struct Case {
        const char* what;
        std::uint32_t aCategory, aMask, bCategory, bMask;
        bool reports;
    };
    // A pair counts when both ANDs are non-zero: a's category with b's mask, and b's category with
    // a's mask. For the row with several bits, (2 | 8) & 8 = 8 and 4 & 4 = 4, so it reports.
    const Case cases[] = {
        {"engine defaults", kDefault, kAll, kDefault, kAll, true},
        {"monster and monster", kMonster, kAll & ~kMonster, kMonster, kAll & ~kMonster, false},
        {"monster and shot", kMonster, kAll & ~kMonster, kShot, kMonster, true},
        {"shot and shot", kShot, kMonster, kShot, kMonster, false},
        {"a wants b, b does not want a", kMonster, kAll, kShot, kHero, false},
        {"b wants a, a does not want b", kMonster, kHero, kShot, kAll, false},
        {"one of several category bits is enough", kMonster | kHero, kShot, kShot, kHero, true},
        {"an empty mask meets nothing", kDefault, 0, kDefault, kAll, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = At("a", 0, 0);
        auto& ca = Circle(a, 1, true);
        a->AddComponent<Rigidbody>();
        ca.categoryBits = c.aCategory;
        ca.maskBits = c.aMask;
        // The centres are 0.5 apart and the radii add up to 2, so the circles overlap in all cases
        // and the bits alone decide.
        GameObject* b = At("b", 0.5f, 0);
        auto& cb = Circle(b, 1, true);
        b->AddComponent<Rigidbody>();
        cb.categoryBits = c.bCategory;
        cb.maskBits = c.bMask;
        EXPECT_EQ(ca.AcceptsPairWith(cb), c.reports);
        EXPECT_EQ(cb.AcceptsPairWith(ca), c.reports);
        Step();
        EXPECT_EQ(TakeLog(), c.reports ? (Log{"a<b", "b<a"}) : Log{});
        Destroy(a);
        Destroy(b);
        Step();
    }
}

TEST_F(PhysicsLayers, ChangingALayerBetweenStepsTakesEffectAtTheNextOne) {
    SphereCollider& monster = Monster("monster", 0, 0);
    SphereCollider& shot = Shot("shot", 0, 0);
    shot.maskBits = kHero;  // aimed at heroes: passes the monster by
    Step(2);
    EXPECT_EQ(TakeLog(), Log{});
    // A query mask is matched against a collider's category. The shot's mask now holds kHero, but
    // its category is still kShot, so it is not found.
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}, kHero).empty());

    shot.maskBits = kMonster;
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));

    // The monster becomes a hero: it leaves the monster layer at once for queries, and the shot
    // (which wants monsters only) no longer counts as touching it.
    monster.categoryBits = kHero;
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}, kMonster).empty());
    EXPECT_EQ(Physics::OverlapPoint({0, 0, 0}, kHero), std::vector<Collider*>{&monster});
    // This step sees the pair as parted, which lets the next one report a fresh enter when the
    // category is put back.
    Step();
    monster.categoryBits = kMonster;
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));
}

TEST_F(PhysicsLayers, QueriesFindOnlyTheLayersInTheirMask) {
    SphereCollider& monster = Monster("monster", 0, 0);
    SphereCollider& shot = Shot("shot", 1, 0);
    GameObject* plain = At("plain", -1, 0);
    SphereCollider& plainCollider = Circle(plain, 1, false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3), (std::vector<Collider*>{&monster, &shot, &plainCollider}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, kMonster), std::vector<Collider*>{&monster});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, kMonster | kDefault),
              (std::vector<Collider*>{&monster, &plainCollider}));
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}, kHero).empty());
    std::vector<Collider*> kept{&shot};  // the list a caller keeps is cleared, then filled
    // If the old entry were left in, the shot would be listed twice.
    Physics::OverlapSphere({0, 0, 0}, 3, kept, kShot);
    EXPECT_EQ(kept, std::vector<Collider*>{&shot});
}

// The crowd packed at the cart must not cost the step anything among itself.
TEST_F(PhysicsLayers, APackedCrowdOnItsOwnLayerTestsNoPairAmongItself) {
    struct Case {
        bool layered;
        int pairsTestedFirstStep;
        int entersFirstStep;
    };
    constexpr int kCrowd = 30;
    // For 30 circles, 30 * 29 / 2 = 435 pairs.
    const Case cases[] = {{true, 0, 0}, {false, kCrowd * (kCrowd - 1) / 2, kCrowd * (kCrowd - 1) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layered ? "layered" : "all on the default layer");
        std::vector<GameObject*> made;
        // The grid is 6 by 5 at a spacing of 0.5, so the two farthest centres are about 3.2 apart,
        // less than the 4 that two radii of 2 add up to.
        for (int i = 0; i < kCrowd; ++i)  // every circle overlaps every other
            made.push_back(Monster("m", float(i % 6) * 0.5f, float(i / 6) * 0.5f, c.layered).gameObject());
        Step();
        EXPECT_EQ(Physics::lastStepStats().pairsTested, c.pairsTestedFirstStep);
        EXPECT_EQ(Physics::lastStepStats().enters, c.entersFirstStep);
        // Both sides of a pair log the enter, hence twice the count.
        EXPECT_EQ(TakeLog().size(), std::size_t(2 * c.entersFirstStep));

        if (c.layered) {
            made.push_back(Shot("shot", 1, 1).gameObject());  // one shot in the middle meets them all
            Step();
            EXPECT_EQ(Physics::lastStepStats().pairsTested, kCrowd);
            EXPECT_EQ(Physics::lastStepStats().enters, kCrowd);
            // The shot still touches the whole crowd, but a lasting contact is not a new enter.
            Step();
            EXPECT_EQ(Physics::lastStepStats().enters, 0);
        }
        for (GameObject* o : made) Destroy(o);
        Step();
        // The shot's enters are still in the log and would spoil the next case's count.
        TakeLog();
    }
}

}  // namespace
