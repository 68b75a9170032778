/*
 * Builds tweens that read and write a Transform through small getter and setter lambdas. The
 * factories pick the property and the space, and Bound ties the tween's life to the transform. End
 * values are fixed at the call, while the start value comes from the getter once the tween starts,
 * so a move queued in a sequence begins wherever the step before it left the transform. Rotations
 * run either on quaternions or on Euler angles, and the latter take their start from
 * FullAngleStart.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

namespace platform {

namespace {

// The getters and setters hold a raw pointer: the binding kills the tween before it could outlive
// the transform.
Tween Bound(Tween tween, Transform& transform) { return tween.SetTarget(transform); }

template <int Axis>
Tween MoveAxis(Transform& transform, float endValue, float duration, bool local) {
    Transform* t = &transform;
    auto get = [t, local] { return (local ? t->localPosition() : t->position())[Axis]; };
    auto set = [t, local](const float& v) {
        // The whole position is read afresh on every update and only one axis replaced, so MoveX
        // and MoveY can run on one transform together without undoing each other.
        Vector3 p = local ? t->localPosition() : t->position();
        p[Axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return Bound(Tweens::To(get, set, endValue, duration), transform);
}

Tween RotateTween(Transform& transform, const Vector3& endAngles, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    // Interpolating the angles as plain numbers keeps whole turns: z from 0 to 360 passes through
    // 180. As quaternions both ends would be the same rotation, and there would be no turn to
    // make.
    if (mode == RotateMode::FullAngle) {
        auto get = [t, local, endAngles] {
            return TransformTweens::FullAngleStart(local ? t->localRotation() : t->rotation(), endAngles);
        };
        auto set = [t, local](const Vector3& e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); };
        return Bound(Tweens::To(get, set, endAngles, duration), transform);
    }
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quaternion& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    return Bound(Tweens::Register(MakeTweenCore<ValueTween<Quaternion>>(get, set, math::Euler(endAngles), duration)),
                 transform);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its first argument, hence the correction below: -20 stays -20 and
    // then becomes 340, while 380 gives 20 directly.
    float r = std::fmod(degrees, 360.f);
    return r < 0 ? r + 360.f : r;
}

}  // namespace

Tween TransformTweens::Move(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Bound(Tweens::To([t] { return t->position(); }, [t](const Vector3& p) { t->SetPosition(p); }, endValue,
                            duration),
                 transform);
}
Tween TransformTweens::MoveX(Transform& t, float v, float d) { return MoveAxis<0>(t, v, d, false); }
Tween TransformTweens::MoveY(Transform& t, float v, float d) { return MoveAxis<1>(t, v, d, false); }
Tween TransformTweens::MoveZ(Transform& t, float v, float d) { return MoveAxis<2>(t, v, d, false); }

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Bound(Tweens::To([t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); },
                            endValue, duration),
                 transform);
}
Tween TransformTweens::LocalMoveX(Transform& t, float v, float d) { return MoveAxis<0>(t, v, d, true); }
Tween TransformTweens::LocalMoveY(Transform& t, float v, float d) { return MoveAxis<1>(t, v, d, true); }
Tween TransformTweens::LocalMoveZ(Transform& t, float v, float d) { return MoveAxis<2>(t, v, d, true); }

Tween TransformTweens::Scale(Transform& transform, const Vector3& endValue, float duration) {
    Transform* t = &transform;
    return Bound(Tweens::To([t] { return t->localScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); },
                            endValue, duration),
                 transform);
}
Tween TransformTweens::Scale(Transform& transform, float uniformEndValue, float duration) {
    return Scale(transform, Vector3(uniformEndValue), duration);
}

Tween TransformTweens::Rotate(Transform& transform, const Vector3& endAngles, float duration, RotateMode mode) {
    return RotateTween(transform, endAngles, duration, mode, false);
}
Tween TransformTweens::LocalRotate(Transform& transform, const Vector3& endAngles, float duration, RotateMode mode) {
    return RotateTween(transform, endAngles, duration, mode, true);
}

Tween TransformTweens::Path(Transform& transform, std::vector<Vector3> points, float duration, PathMode mode) {
    Transform* t = &transform;
    // The getter supplies the point where the path begins. If the segments are then 1 and 3 units
    // long, with 4 s and a linear ease, ConstantSpeed spends 1 s and 3 s on them, EqualSegmentTime
    // 2 s on each.
    return Bound(Tweens::Path([t] { return t->position(); }, [t](const Vector3& p) { t->SetPosition(p); },
                              std::move(points), duration, mode),
                 transform);
}
Tween TransformTweens::LocalPath(Transform& transform, std::vector<Vector3> points, float duration, PathMode mode) {
    Transform* t = &transform;
    return Bound(Tweens::Path([t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); },
                              std::move(points), duration, mode),
                 transform);
}

// The angles returned must describe the same rotation as `current`, or the transform would jump on
// the first update. In the two locked cases many y and z pairs do so; the one with the end's y is
// picked, so y stands still and the turn shows up in z alone.
Vector3 TransformTweens::FullAngleStart(const Quaternion& current, const Vector3& endAngles) {
    const Vector3 read = math::EulerAngles(current);
    // With x at +90 the turn about z becomes a turn about -y (q = qy(y - z) qx), at -90 about +y
    // (q = qy(y + z) qx): only y - z (or y + z) is fixed, and the read-back split is noise.
    constexpr float kLock = 0.01f;
    if (std::abs(read.x - 90.f) < kLock) {
        // Read as (90, 30, 10) with an end y of 0, the fixed difference is 20, so z becomes
        // Wrap360(0 - 20) = 340; 0 - 340 is 20 again, less a whole turn.
        const float combined = read.y - read.z;
        return {90.f, endAngles.y, Wrap360(endAngles.y - combined)};
    }
    // An x of -90 shows up as 270 here because the angles are read back in [0, 360).
    if (std::abs(read.x - 270.f) < kLock) {
        // Here the sum is what must survive: read as (270, 30, 10) with an end y of 0, it is 40,
        // so z becomes 40.
        const float combined = read.y + read.z;
        return {270.f, endAngles.y, Wrap360(combined - endAngles.y)};
    }
    return read;
}

}  // namespace platform
