/*
 * Checks which colliders the physics queries return and how little work the world does to answer
 * them. Shapes are compared on the ground plane of x and z, and results come in the order the
 * colliders were registered, so the tests compare whole lists. The world keeps the outlines it has
 * built and rebuilds those of changed colliders when a query or a step needs them; many tests
 * therefore change something and query again with no Step in between. The last test compares the
 * queries with a plain count over a moving crowd.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/PhysicsTestSupport.h"

using namespace platform;

namespace {

class PhysicsQuery : public physics_test::PhysicsFixture {
protected:
    // Keeps the order of the results, so comparing names checks the order as well as the contents.
    std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject()->name);
        return out;
    }
};

TEST_F(PhysicsQuery, OverlapSphereFindsWhatTouchesTheCircleInRegistrationOrder) {
    // Explosion of radius 12 at the origin.
    Circle(At("far-first", 20, 0), 1, false);
    Circle(At("rim", 0, 13), 1, false);         // 12 + 1: touches the rim exactly
    Box(At("corner-in", 9, 9), 2, 2, false);        // nearest corner (8, 8): 11.31 away
    Box(At("corner-beyond", 10, 10), 3, 3, false);  // nearest corner (8.5, 8.5): 12.02 away, inside the bounds
    Circle(At("inside-trigger", -3, 0), 0.5f, true);
    At("no-collider", 0, 0);
    Circle(At("switched-off", 1, 1), 1, false).enabled = false;
    Circle(At("near-last", 0, 0), 1, false);
    Circle(At("just-beyond", -13.01f, 0), 1, false);

    // The height of 5 has no effect: on the plane the rim circle is 13 away and 12 + 1 just
    // reaches it, while in space it would be about 13.9 away and missed. Triggers count,
    // switched-off colliders do not, and the collider at the very centre comes last because it was
    // registered late.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 5, 0}, 12)),
              (std::vector<std::string>{"rim", "corner-in", "inside-trigger", "near-last"}));
}

TEST_F(PhysicsQuery, OutlinesFollowRotationScaleAndCentre) {
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 scale;
        Vector3 size;
        Vector3 center;
        Vector3 point;
        bool inside;
    };
    // The upright box reaches 1 along z, half its size, so 0.9 is in and 1.1 out. Turned 45
    // degrees, the 2 x 2 box has its tips on the axes at about 1.41, which takes in 1.35; the
    // point (0.9, 0.9) is about 1.27 out along the diagonal, past the side at 1. Scaled by 3 the
    // half width is 3, and the offset box spans x from 4 to 6.
    const Case cases[] = {
        {"upright box", {0, 0, 0}, {1, 1, 1}, {4, 1, 2}, {0, 0, 0}, {1.9f, 0, 0.9f}, true},
        {"upright box, beyond z", {0, 0, 0}, {1, 1, 1}, {4, 1, 2}, {0, 0, 0}, {0, 0, 1.1f}, false},
        {"laid flat: local y runs along z", {90, 0, 0}, {1, 1, 1}, {4, 2, 0}, {0, 0, 0}, {0, 0, 0.9f}, true},
        {"laid flat, beyond z", {90, 0, 0}, {1, 1, 1}, {4, 2, 0}, {0, 0, 0}, {0, 0, 1.1f}, false},
        {"turned 45 about y: corner gone", {0, 45, 0}, {1, 1, 1}, {2, 1, 2}, {0, 0, 0}, {0.9f, 0, 0.9f}, false},
        {"turned 45 about y: tip", {0, 45, 0}, {1, 1, 1}, {2, 1, 2}, {0, 0, 0}, {1.35f, 0, 0}, true},
        {"scaled", {0, 0, 0}, {3, 1, 1}, {2, 1, 2}, {0, 0, 0}, {2.9f, 0, 0}, true},
        {"centre offset", {0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {5, 0, 0}, {5.9f, 0, 0}, true},
        {"centre offset, origin left out", {0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {5, 0, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = At("box", 0, 0);
        go->transform().SetEulerAngles(c.euler);
        go->transform().SetLocalScale(c.scale);
        auto& box = go->AddComponent<BoxCollider>();
        box.size = c.size;
        box.center = c.center;
        EXPECT_EQ(Physics::OverlapPoint(c.point).size(), c.inside ? 1u : 0u);
        // The next case builds its box at the same place and counts everything at its point, so
        // this one has to be gone first.
        Destroy(go);
        Step();
    }
    GameObject* ball = At("ball", 0, 0);
    // The largest scale is on y, which the plane does not show, and the probe lies along x, which
    // is not scaled: 0.5 x 4 gives a radius of 2 and takes in 1.9, where x alone would give 0.5.
    ball->transform().SetLocalScale({1, 4, 2});
    Circle(ball, 0.5f, false);
    EXPECT_EQ(Physics::OverlapPoint({1.9f, 0, 0}).size(), 1u);  // radius 0.5 x the largest axis
}

TEST_F(PhysicsQuery, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* m = At("m", 0, 0);
    Circle(m, 1, false);
    Step();
    m->transform().SetPosition({30, 0, 0});
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}).empty());
    EXPECT_EQ(Names(Physics::OverlapPoint({30, 0, 0.5f})), std::vector<std::string>{"m"});
    // A collider made this frame is found before any step.
    Circle(At("new", 50, 0), 1, false);
    EXPECT_EQ(Names(Physics::OverlapSphere({49, 0, 0}, 0.5f)), std::vector<std::string>{"new"});
}

// Counts how often the world rebuilds its outline.
struct CountingCircle : SphereCollider {
    // Mutable because WorldShape is const and still has to count its calls.
    mutable int outlines = 0;
    ColliderShape WorldShape() const override {
        ++outlines;
        return SphereCollider::WorldShape();
    }
};

TEST_F(PhysicsQuery, QueriesAndStepsRebuildOnlyWhatChanged) {
    std::vector<CountingCircle*> still;
    for (int i = 0; i < 4; ++i) {
        auto& c = At("still" + std::to_string(i), float(i) * 10.f, 0)->AddComponent<CountingCircle>();
        c.radius = 1;
        still.push_back(&c);
    }
    GameObject* shot = At("shot", 0, -20);
    auto& moving = shot->AddComponent<CountingCircle>();
    moving.isTrigger = true;
    // 60 units a second is one unit a step: the shot starts at z = -20, stands at -19 after the
    // first Step and at -18 after the second.
    shot->AddComponent<Rigidbody>().velocity = {0, 0, 60};
    Step();
    // Returns the counts since the last call, the four standing circles first and the shot last,
    // and sets them back to zero, so each check covers only what happened since the one before.
    auto outlines = [&] {
        std::vector<int> n;
        for (CountingCircle* c : still) n.push_back(c->outlines);
        n.push_back(moving.outlines);
        for (CountingCircle* c : still) c->outlines = 0;
        moving.outlines = 0;
        return n;
    };
    // Throws away the counts from setting up, when everything had to be built at least once.
    outlines();

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Names(Physics::OverlapPoint({20, 0, 0.5f})), std::vector<std::string>{"still2"});
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, -19}, 0.5f)), std::vector<std::string>{"shot"});
    }
    // Ten queries and no rebuild: nothing has changed since the step.
    EXPECT_EQ(outlines(), (std::vector<int>{0, 0, 0, 0, 0}));

    still[1]->transform().SetPosition({10, 0, 30});
    still[3]->radius = 4;
    EXPECT_EQ(Names(Physics::OverlapPoint({10, 0, 30})), std::vector<std::string>{"still1"});
    // 3.5 from the centre at x = 30, so only the new radius of 4 reaches it.
    EXPECT_EQ(Names(Physics::OverlapPoint({33.5f, 0, 0})), std::vector<std::string>{"still3"});
    EXPECT_TRUE(Physics::OverlapPoint({10, 0, 0}).empty());
    // Three queries cost one rebuild for each changed circle; the others keep the outlines they
    // had.
    EXPECT_EQ(outlines(), (std::vector<int>{0, 1, 0, 1, 0}));

    // A step reads each collider once: the standing ones not at all, the shot at the end of its motion.
    Step();
    EXPECT_EQ(outlines(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, -18}, 0.1f)), std::vector<std::string>{"shot"});
    // The step built the shot's outline where its motion ended, so the query that follows has
    // nothing left to rebuild.
    EXPECT_EQ(outlines(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// Every change a query must see without a step in between, made after the collider was placed
// by a step and a query: the world re-places only marked colliders, so each kind of change must
// mark it (or drop it from the results).
TEST_F(PhysicsQuery, QueriesBetweenStepsSeeEveryKindOfChange) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; whatever a change
        // needs has to come through these three parameters.
        void (*change)(GameObject& holder, GameObject& target, SphereCollider& c);
        Vector3 probe;  // where the collider should be found after the change (the origin: not moved)
        bool found;
    };
    // Scaling the parent by 5 takes the radius from 1 to 5, which covers x = 4; a radius of 6
    // covers x = 5. The cases that expect nothing probe the origin, where the collider was found
    // before the change, so a stale placement would show up as a hit.
    const Case cases[] = {
        {"moved", [](GameObject&, GameObject& t, SphereCollider&) { t.transform().SetPosition({30, 0, 0}); }, {30, 0, 0}, true},
        {"moved: gone from its old place", [](GameObject&, GameObject& t, SphereCollider&) { t.transform().SetPosition({30, 0, 0}); }, {0, 0, 0}, false},
        {"its parent moved", [](GameObject& h, GameObject&, SphereCollider&) { h.transform().SetPosition({0, 0, 40}); }, {0, 0, 40}, true},
        {"its parent scaled", [](GameObject& h, GameObject&, SphereCollider&) { h.transform().SetLocalScale({5, 5, 5}); }, {4, 0, 0}, true},
        {"radius grown", [](GameObject&, GameObject&, SphereCollider& c) { c.radius = 6; }, {5, 0, 0}, true},
        {"centre moved", [](GameObject&, GameObject&, SphereCollider& c) { c.center = Vector3(0, 0, -20); }, {0, 0, -20}, true},
        {"category left the query's mask", [](GameObject&, GameObject&, SphereCollider& c) { c.categoryBits = 1u << 3; }, {0, 0, 0}, false},
        {"switched off", [](GameObject&, GameObject&, SphereCollider& c) { c.enabled = false; }, {0, 0, 0}, false},
        {"deactivated", [](GameObject&, GameObject& t, SphereCollider&) { t.SetActive(false); }, {0, 0, 0}, false},
        {"its parent deactivated", [](GameObject& h, GameObject&, SphereCollider&) { h.SetActive(false); }, {0, 0, 0}, false},
        {"destroyed", [](GameObject&, GameObject& t, SphereCollider&) { Destroy(&t); }, {0, 0, 0}, false},
        {"moved to another parent", [](GameObject&, GameObject& t, SphereCollider&) {
             GameObject* other = t.scene().CreateGameObject("other");
             other->transform().SetPosition({0, 0, 60});
             // With false the target keeps its local position of zero and so lands on its new
             // parent at z = 60. It is no longer under holder, so destroying holder leaves it in
             // the scene: a case added after this one must not probe near that spot.
             t.transform().SetParent(&other->transform(), false);
         }, {0, 0, 60}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = Make("holder");
        GameObject* target = Make("target", &holder->transform());
        SphereCollider& collider = Circle(target, 1, false);
        // The queries below ask for this bit alone; the category case moves the collider to bit 3,
        // out of their mask.
        collider.categoryBits = 1u << 1;
        Step();
        // Proves the collider was placed and found at the origin beforehand; without that, a later
        // miss would say nothing about the change.
        ASSERT_EQ(Physics::OverlapPoint({0, 0, 0}, 1u << 1).size(), 1u);
        // No Step may come between this and the query, or the step could pick up the change and
        // hide a missing mark.
        c.change(*holder, *target, collider);
        EXPECT_EQ(Physics::OverlapPoint(c.probe, 1u << 1).size(), c.found ? 1u : 0u);
        Destroy(holder);
        Step();
    }
}

// A collider that is out of the world comes back the moment its way back is taken.
TEST_F(PhysicsQuery, QueriesSeeCollidersComeBack) {
    struct Case {
        const char* what;
        void (*leave)(GameObject& holder, GameObject& target, SphereCollider& c);
        void (*back)(GameObject& holder, GameObject& target, SphereCollider& c);
        // The default is where holder stands. The case that moves holder while it is inactive
        // probes the origin instead, to show that a move made while the collider was out of the
        // world still counts on its return.
        Vector3 probe{0, 0, 10};  // where it is found once back
    };
    const Case cases[] = {
        {"switched on", [](GameObject&, GameObject&, SphereCollider& c) { c.enabled = false; },
         [](GameObject&, GameObject&, SphereCollider& c) { c.enabled = true; }},
        {"activated", [](GameObject&, GameObject& t, SphereCollider&) { t.SetActive(false); },
         [](GameObject&, GameObject& t, SphereCollider&) { t.SetActive(true); }},
        {"its parent activated", [](GameObject& h, GameObject&, SphereCollider&) { h.SetActive(false); },
         [](GameObject& h, GameObject&, SphereCollider&) { h.SetActive(true); }},
        {"moved while its parent was inactive", [](GameObject& h, GameObject&, SphereCollider&) { h.SetActive(false); },
         [](GameObject& h, GameObject&, SphereCollider&) {
             h.transform().SetPosition({0, 0, 0});
             h.SetActive(true);
         },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = Make("holder");
        holder->transform().SetPosition({0, 0, 10});
        GameObject* target = Make("target", &holder->transform());
        SphereCollider& collider = Circle(target, 1, false);
        Step();
        c.leave(*holder, *target, collider);
        EXPECT_TRUE(Physics::OverlapPoint({0, 0, 10}).empty());
        Step();
        // Asked again after a step, since stepping must not put back a collider that is still out.
        EXPECT_TRUE(Physics::OverlapPoint({0, 0, 10}).empty());
        c.back(*holder, *target, collider);
        // Again with no Step since the return, so taking the way back must itself put the collider
        // in reach of queries.
        EXPECT_EQ(Physics::OverlapPoint(c.probe).size(), 1u);
        Destroy(holder);
        Step();
    }
}

// A crowd of moving bodies of mixed sizes, some leaving the world along the way: after every step
// each query finds exactly the circles that touch it, counted out by hand, in creation order.
TEST_F(PhysicsQuery, QueriesAmongAMovingCrowdFindExactlyWhatTouches) {
    // A fixed seed, so a failing step and query come up again on the next run. Drawing a number
    // more or fewer anywhere changes all that follow.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-20.f, 20.f), along(0.f, 200.f), speed(-30.f, 30.f), size(0.5f, 6.f);
    struct Member {
        Handle<SphereCollider> collider;  // empty once a destroyed one is freed
        float radius;
    };
    std::vector<Member> crowd;
    for (int i = 0; i < 120; ++i) {
        GameObject* m = At("m" + std::to_string(i), across(rng), along(rng));
        const float radius = size(rng);
        SphereCollider& c = Circle(m, radius, true);
        c.categoryBits = 1u << 1;
        m->AddComponent<Rigidbody>().velocity = {speed(rng), 0, speed(rng)};
        crowd.push_back({Handle<SphereCollider>(&c), radius});
    }
    for (int step = 0; step < 30; ++step) {
        Step();
        // Steps 2, 7, 12 and so on destroy the member with the step's own number, and steps 4, 9,
        // 14 and so on deactivate theirs. The numbers never meet, so the handle used here is still
        // full. Both come after the Step, so the queries below must leave the member out with no
        // step to help.
        if (step % 5 == 2) Destroy(crowd[static_cast<std::size_t>(step)].collider->gameObject());
        if (step % 5 == 4) crowd[static_cast<std::size_t>(step)].collider->gameObject()->SetActive(false);
        for (int q = 0; q < 6; ++q) {
            const Vector3 at{across(rng), 0, along(rng)};
            const float reach = size(rng) * 2;
            std::vector<Collider*> expected;
            for (const Member& m : crowd) {
                SphereCollider* c = m.collider.get();
                // A member destroyed in this round still has a full handle until it is freed, so
                // the mark is checked as well; in later rounds the handle is empty.
                if (!c || c->gameObject()->isDestroying() || !c->gameObject()->activeSelf()) continue;
                const Vector3 p = c->transform().position();
                // Two circles touch when their centres are no further apart than the sum of their
                // radii, the exact limit included. Nothing here is scaled, so the stored radius is
                // the one in the world.
                if (std::hypot(p.x - at.x, p.z - at.z) <= m.radius + reach) expected.push_back(c);
            }
            // Compares order too: the crowd is walked as it was created, which is also the order
            // of registration.
            ASSERT_EQ(Physics::OverlapSphere(at, reach, 1u << 1), expected) << "step " << step << ", query " << q;
        }
    }
}

}  // namespace
