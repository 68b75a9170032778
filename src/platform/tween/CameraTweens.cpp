#include "platform/tween/CameraTweens.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace platform {

Tween CameraTweens::OrthoSize(Camera& camera, float endValue, float duration) {
    Camera* c = &camera;  // the binding kills the tween before it could outlive the camera
    return Tweens::To([c] { return c->orthographicSize; }, [c](const float& v) { c->orthographicSize = v; }, endValue,
                      duration)
        .SetTarget(camera);
}

}  // namespace platform
