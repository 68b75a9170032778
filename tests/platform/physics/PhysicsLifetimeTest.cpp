/*
 * Checks when colliders leave the physics world, by destroying objects, a single component or the
 * whole scene and comparing the collider count with what queries find. A destroyed collider
 * vanishes from queries at once, but the count drops after the next step.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestSupport.h"

using namespace platform;

namespace {

class PhysicsLifetime : public physics_test::PhysicsFixture {};

TEST_F(PhysicsLifetime, DestroyedColliderDropsOutAtOnceAndIsFreedWithItsObject) {
    const int before = Physics::colliderCount();
    GameObject* a = At("a", 0, 0);
    Circle(a, 1, true);
    GameObject* b = At("b", 0, 0);
    Circle(b, 1, false);
    b->AddComponent<Rigidbody>();
    EXPECT_EQ(Physics::colliderCount(), before + 2);

    Destroy(a);
    EXPECT_EQ(Physics::OverlapPoint({0, 0, 0}).size(), 1u);  // marked: out of the world already
    Step();
    EXPECT_EQ(TakeLog(), physics_test::Log{});
    EXPECT_EQ(Physics::colliderCount(), before + 1);

    // Just the component goes this time; its object and Rigidbody stay.
    Destroy(b->GetComponent<Collider>());
    Step();
    EXPECT_EQ(Physics::colliderCount(), before);
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}).empty());
}

TEST_F(PhysicsLifetime, UnloadingTheSceneLeavesNoCollider) {
    for (int i = 0; i < 5; ++i) {
        GameObject* parent = At("p" + std::to_string(i), float(i), 0);
        Box(parent, 1, 1, true);
        GameObject* child = Make("c", &parent->transform());
        Circle(child, 1, false);
        child->AddComponent<Rigidbody>();
    }
    Step();
    // Five parents and five children with one collider each.
    EXPECT_EQ(Physics::colliderCount(), 10);
    SceneManager::LoadSceneNow("Test");
    EXPECT_EQ(Physics::colliderCount(), 0);
    Circle(At("fresh", 0, 0), 1, false);
    EXPECT_EQ(Physics::OverlapPoint({0, 0, 0}).size(), 1u);
}

}  // namespace
