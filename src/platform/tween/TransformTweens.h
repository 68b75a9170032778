#pragma once
// Tweens of a transform: position (world or local, whole or one axis), local scale, rotation (world
// or local) and paths. Each is bound to its transform and dies with it. Scale is the local scale.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class RotateMode {
    // The shortest way from the current rotation to the end rotation (a spherical interpolation);
    // SetRelative turns by the given angles in the transform's own frame.
    Shortest,
    // The Euler angles run from the current angles to the given ones, so (0, 0, 0) to (0, 0, 360)
    // spins a whole turn. The start angles are read back in [0, 360); where y and z share an axis
    // (x at 90 or 270 degrees) the start keeps the end's y so that the turn runs through z.
    FullAngle,
};

struct TransformTweens {
    static Tween Move(Transform& transform, const Vector3& endValue, float duration);
    static Tween MoveX(Transform& transform, float endValue, float duration);
    static Tween MoveY(Transform& transform, float endValue, float duration);
    static Tween MoveZ(Transform& transform, float endValue, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& endValue, float duration);
    static Tween LocalMoveX(Transform& transform, float endValue, float duration);
    static Tween LocalMoveY(Transform& transform, float endValue, float duration);
    static Tween LocalMoveZ(Transform& transform, float endValue, float duration);

    static Tween Scale(Transform& transform, const Vector3& endValue, float duration);
    static Tween Scale(Transform& transform, float uniformEndValue, float duration);

    // Euler angles in degrees, in the engine's z-x-y convention.
    static Tween Rotate(Transform& transform, const Vector3& endAngles, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& transform, const Vector3& endAngles, float duration,
                             RotateMode mode = RotateMode::Shortest);

    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration,
                      PathMode mode = PathMode::ConstantSpeed);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                           PathMode mode = PathMode::ConstantSpeed);

    // Start angles for a FullAngle turn from `current` toward `endAngles` (see RotateMode).
    static Vector3 FullAngleStart(const Quaternion& current, const Vector3& endAngles);
};

}  // namespace platform
