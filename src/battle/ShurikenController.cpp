/*
 * Starts one rotation tween: -1 repeats it without end, and linear easing keeps the spin even
 * across restarts.
 */
#include "battle/ShurikenController.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

void ShurikenController::Start() {
    platform::TransformTweens::LocalRotate(transform(), {90.f, 0.f, 180.f}, TURN_SECONDS, platform::RotateMode::FullAngle)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}
