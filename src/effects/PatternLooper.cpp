/*
 * Start launches one endless tween and no per-frame code is needed; the speeds are read just then,
 * so later changes to them have no effect.
 */
#include "effects/PatternLooper.h"

#include "platform/core/GameObject.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/RectTransform.h"

void PatternLooper::Start() {
    rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    platform::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    platform::UITweens::AnchorPos(*rect, rect->anchoredPosition() + platform::Vector2(SpeedX, SpeedY), 1.f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental);
}
