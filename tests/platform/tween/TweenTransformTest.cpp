/*
 * Moves, scales, turns and sends objects along paths, and compares their transforms part of the
 * way and at the end. Positions and scales must land exactly on their end values, while rotations
 * are compared by the angle between them. The table tests run their cases on a new object each,
 * with linear easing so that the values in between can be worked out by hand. Tweens on one object
 * may run side by side as long as they drive different parts of it.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace platform;

namespace {

class TweenTransform : public tween_test::TweenTest {};

// Compares the rotations themselves, because different Euler angles can describe the same one: (0,
// 0, 360) equals (0, 0, 0). The angles are printed only to help read a failure.
void ExpectRotation(const Quaternion& actual, const Vector3& expectedAngles) {
    EXPECT_LT(math::Angle(actual, math::Euler(expectedAngles)), 0.05f)
        << "got angles " << math::EulerAngles(actual).x << ", " << math::EulerAngles(actual).y << ", "
        << math::EulerAngles(actual).z;
}

TEST_F(TweenTransform, PositionTweensInWorldAndLocalSpaceAndOnSingleAxes) {
    GameObject* parent = Make("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = Make("child", &parent->transform());
    GameObject* other = Make("other", &parent->transform());
    TransformTweens::LocalMove(child->transform(), {1, 2, 3}, 0.2f);
    // Two single-axis tweens on one object leave each other's axis alone.
    TransformTweens::MoveX(other->transform(), 0.f, 0.2f);
    TransformTweens::LocalMoveZ(other->transform(), 4.f, 0.3f);
    // Frame 12 ends the 0.2 s tweens, while the local z tween still has 6 frames to go.
    Step(12);
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform().position(), Vector3(11, 2, 3));
    // World x = 0 under a parent at x = 10 is local x = -10.
    EXPECT_EQ(other->transform().localPosition().x, -10.f);
    EXPECT_GT(other->transform().localPosition().z, 0.f);
    Step(6);
    EXPECT_EQ(other->transform().localPosition(), Vector3(-10, 0, 4));
}

TEST_F(TweenTransform, ScaleTweensUniformAndPerAxis) {
    GameObject* o = Make("o");
    TransformTweens::Scale(o->transform(), 1.5f, 0.1f);
    Step(6);
    EXPECT_EQ(o->transform().localScale(), Vector3(1.5f));
    TransformTweens::Scale(o->transform(), Vector3(1.65f, 1.4625f, 1.f), 0.1f);
    Step(6);
    EXPECT_EQ(o->transform().localScale(), Vector3(1.65f, 1.4625f, 1.f));
}

TEST_F(TweenTransform, FullAngleTurnsTheWholeWayShortestTakesTheShortWay) {
    struct Case {
        const char* name;
        RotateMode mode;
        // Chooses LocalRotate or Rotate. The objects are made without a parent, so the local
        // rotation can be checked for both.
        bool local;
        Vector3 from, to, atQuarter;
    };
    // The quarter values are from + (to - from) / 4 along the chosen way. Full angle from 300 to
    // 7.5 covers -292.5, giving 300 - 73.125 = 226.875. Shortest from 0 to 350 covers only -10,
    // giving -2.5.
    const Case cases[] = {
        {"full angle to 350", RotateMode::FullAngle, false, {0, 0, 0}, {0, 0, 350}, {0, 0, 87.5f}},
        {"shortest to 350", RotateMode::Shortest, false, {0, 0, 0}, {0, 0, 350}, {0, 0, -2.5f}},
        {"full angle a whole turn", RotateMode::FullAngle, true, {0, 0, 0}, {0, 0, 360}, {0, 0, 90}},
        // A flat sprite (x = 90) spinning in its own plane: y and z share an axis there.
        {"full angle lying flat", RotateMode::FullAngle, true, {90, 0, 0}, {90, 0, 180}, {90, 0, 45}},
        // Read back, (90, 0, 300) comes out as (90, 180, 120): the turn must still run down through z.
        {"full angle lying flat, backward", RotateMode::FullAngle, true, {90, 0, 300}, {90, 0, 7.5f}, {90, 0, 226.875f}},
        {"shortest lying flat", RotateMode::Shortest, true, {90, 0, 30}, {90, 0, 7.5f}, {90, 0, 24.375f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Make(c.name);
        Transform& t = o->transform();
        t.SetLocalEulerAngles(c.from);
        Tween tween = c.local ? TransformTweens::LocalRotate(t, c.to, 0.4f, c.mode)
                              : TransformTweens::Rotate(t, c.to, 0.4f, c.mode);
        tween.SetEase(Ease::Linear);
        Step(6);
        // 6 of 24 frames is a quarter of the turn. An end check alone could not tell the modes
        // apart, since both finish in the same rotation.
        ExpectRotation(t.localRotation(), c.atQuarter);
        Step(18);
        ExpectRotation(t.localRotation(), c.to);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTransform, EndlessFullTurnsRestartFromTheStartAngle) {
    GameObject* sun = Make("sun");
    TransformTweens::Rotate(sun->transform(), {0, 0, 360}, 2.f, RotateMode::FullAngle)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    // One whole loop of 2 s. The next 30 frames are a quarter of the second loop, 90 degrees, and
    // 60 more make it 270.
    Step(120);
    ExpectRotation(sun->transform().rotation(), {0, 0, 0});
    Step(30);
    ExpectRotation(sun->transform().rotation(), {0, 0, 90});
    Step(60);
    ExpectRotation(sun->transform().rotation(), {0, 0, 270});
}

TEST_F(TweenTransform, PathsRunAtConstantSpeedOrEqualTimePerSegment) {
    struct Case {
        PathMode mode;
        const char* name;
        Vector3 atHalf, atThreeQuarters;
    };
    // The path is 10 + 5 = 15 long. At constant speed, half of it is 7.5 along x, and three
    // quarters is 11.25, or 1.25 past the corner. With equal time per segment the corner comes at
    // half time, and three quarters is the middle of the second segment, z = 2.5.
    const Case cases[] = {
        {PathMode::ConstantSpeed, "constant speed", {7.5f, 0, 0}, {10, 0, 1.25f}},
        {PathMode::EqualSegmentTime, "equal segment time", {10, 0, 0}, {10, 0, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* glass = Make("glass");
        // The first point repeats the start: it adds no segment.
        Tween t = TransformTweens::Path(glass->transform(), {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}, 1.f, c.mode)
                      .SetEase(Ease::Linear);
        Step(30);
        const Vector3 half = glass->transform().position();
        EXPECT_NEAR(glm::length(half - c.atHalf), 0.f, 1e-4f);
        Step(15);
        EXPECT_NEAR(glm::length(glass->transform().position() - c.atThreeQuarters), 0.f, 1e-4f);
        Step(15);
        EXPECT_EQ(glass->transform().position(), Vector3(10, 0, 5));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTransform, RelativeMovesAndFromScales) {
    GameObject* o = Make("o");
    o->transform().SetLocalPosition({3, 0, 0});
    TransformTweens::LocalMoveX(o->transform(), 2.f, 0.1f).SetRelative();
    // From() sets the scale to 0 at once, and the tween grows it back to the 1 it had.
    TransformTweens::Scale(o->transform(), 0.f, 0.1f).From();
    EXPECT_EQ(o->transform().localScale(), Vector3(0.f));
    Step(6);
    EXPECT_EQ(o->transform().localPosition().x, 5.f);
    EXPECT_EQ(o->transform().localScale(), Vector3(1.f));
}

}  // namespace
