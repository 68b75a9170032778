/*
 * Starts one endless yoyo scale tween, so each swell and each return takes 0.35 s.
 */
#include "battle/UpIconController.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

void UpIconController::Start() {
    platform::TransformTweens::Scale(transform(), platform::Vector3(PULSE_SCALE), PULSE_SECONDS)
        .SetLoops(-1, platform::LoopType::Yoyo);
}
