#pragma once
// Tweens of a camera, bound to it and dying with it (see Tween.h).
#include "platform/tween/Tween.h"

namespace platform {

class Camera;

struct CameraTweens {
    // Half the visible height, in world units.
    static Tween OrthoSize(Camera& camera, float endValue, float duration);
};

}  // namespace platform
