/*
 * Checks rotation helpers and the link between local and world transforms. Results are compared
 * within a tolerance, since they pass through trigonometry and quaternions. The expected values
 * fix the axis order, the range of angles read back, and which values survive a change of parent.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The tolerance is absolute and applies to each component separately.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using TransformMath = testing_support::EngineTest;

TEST_F(TransformMath, EulerFollowsZThenXThenY) {
    // z first: (1,0,0) -> (0,1,0); then x 90: (0,1,0) -> (0,0,1); then y 90: (0,0,1) -> (1,0,0)
    ExpectNear(math::Euler(90, 90, 90) * Vector3(1, 0, 0), Vector3(1, 0, 0));
    ExpectNear(math::Euler(90, 0, 0) * Vector3(0, 1, 0), Vector3(0, 0, 1));  // a sprite turned (90,0,0) lies flat
    const struct { Vector3 in; } cases[] = {{{10, 20, 30}}, {{80, 350, 5}}, {{0, 270, 180}}, {{45, 0, 0}}};
    for (auto& c : cases) {
        const Quaternion q = math::Euler(c.in);
        // Compares rotations, not angles, because different angle triples can describe the same
        // turn.
        EXPECT_LT(math::Angle(q, math::Euler(math::EulerAngles(q))), 1e-2f);
    }
    // Angles read back as 0 to 360, so -10 returns as 350.
    ExpectNear(math::EulerAngles(math::Euler(-10, 0, 0)), Vector3(350, 0, 0), 1e-3f);
    // Flat sprites stand at x = 90, where y and z share an axis: the turn reads back as z.
    ExpectNear(math::EulerAngles(math::Euler(90, 0, 0)), Vector3(90, 0, 0), 1e-2f);
    ExpectNear(math::EulerAngles(math::Euler(90, 0, 300)), Vector3(90, 0, 300), 1e-2f);
    // At x = 270 y and z share an axis as well, and here too the turn must read back as z.
    ExpectNear(math::EulerAngles(math::Euler(270, 0, 45)), Vector3(270, 0, 45), 1e-2f);
}

TEST_F(TransformMath, LookRotationAndSlerp) {
    // Turns the z axis towards the given direction while y stays up.
    const Quaternion q = math::LookRotation(Vector3(1, 0, 0));
    ExpectNear(q * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(q * Vector3(0, 1, 0), Vector3(0, 1, 0));
    // Halfway between no turn and 90 degrees about y is 45.
    const Quaternion half = math::Slerp(Quaternion(1, 0, 0, 0), math::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(math::EulerAngles(half).y, 45.f, 1e-3f);
}

TEST_F(TransformMath, WorldValuesFollowParentsAndSurviveReparenting) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    // The parent's scale makes this (0,0,2), its 90 degree turn about y makes it (2,0,0), and its
    // position brings it to (12,0,0).
    child->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform().position(), Vector3(12, 0, 0));
    ExpectNear(child->transform().lossyScale(), Vector3(2, 2, 2));

    // Sets a world position, so the stored local one must undo the parent: an offset of (-10,0,0)
    // becomes (0,0,-5) locally.
    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), Vector3(0, 0, 0));
    // The parent moves by (-10,0,5) and the child must move as much. The read just above gives any
    // cached value the chance to be stale.
    parent->transform().SetPosition({0, 0, 5});  // a cached world value must follow
    ExpectNear(child->transform().position(), Vector3(-10, 0, 5));

    // Detaching keeps the world pose, so the child takes over the parent's scale of 2 and turn of
    // 90 as its own.
    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), Vector3(-10, 0, 5));
    ExpectNear(child->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(child->transform().eulerAngles().y, 90.f, 1e-3f);

    GameObject* other = Make("other");
    other->transform().SetPosition({1, 1, 1});
    // With false the local values are kept instead: (-10,0,5) under a parent at (1,1,1) lands at
    // (-9,1,6).
    child->transform().SetParent(&other->transform(), false);
    ExpectNear(child->transform().position(), Vector3(1, 1, 1) + child->transform().localPosition());
}

}  // namespace
