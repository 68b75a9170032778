/*
 * Builds the shared menu animations from the platform's tweens, either into a caller's sequence or
 * as an endless loop.
 */
#include "menus/MenuTweens.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/RectTransform.h"

namespace menu_tweens {

void InsertAnchorsTo(platform::Sequence& sequence, float at, platform::RectTransform* block,
                     const platform::Vector2& point, float duration) {
    if (!block) return;
    // Both anchors share start and duration, so they arrive together: at 0.35 for 0.2 ends at 0.55
    // s.
    sequence.Insert(at, platform::UITweens::AnchorMin(*block, point, duration));
    sequence.Insert(at, platform::UITweens::AnchorMax(*block, point, duration));
}

void SpinForever(platform::RectTransform& picture) {
    constexpr float kTurnSeconds = 2.f;
    // A full turn ends where it began, so the restart shows no jump.
    platform::TransformTweens::Rotate(picture, {0.f, 0.f, 360.f}, kTurnSeconds, platform::RotateMode::FullAngle)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}

}  // namespace menu_tweens
