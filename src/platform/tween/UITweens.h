#pragma once
// Tweens of UI elements: a RectTransform's anchors, anchored position (whole or one axis) and size,
// a CanvasGroup's alpha, a Graphic's (Image, Text) colour or alpha. Each is bound to the component
// it animates and dies with it (see Tween.h). Values are in canvas units, as RectTransform.h says.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class RectTransform;

struct UITweens {
    static Tween AnchorMin(RectTransform& rect, const Vector2& endValue, float duration);
    static Tween AnchorMax(RectTransform& rect, const Vector2& endValue, float duration);
    static Tween AnchorPos(RectTransform& rect, const Vector2& endValue, float duration);
    // One axis of the anchored position; the other is left as it is at each update.
    static Tween AnchorPosX(RectTransform& rect, float endValue, float duration);
    static Tween AnchorPosY(RectTransform& rect, float endValue, float duration);
    static Tween SizeDelta(RectTransform& rect, const Vector2& endValue, float duration);

    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    // The graphic's alpha only; its other channels are left as they are at each update.
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Color(Graphic& graphic, const platform::Color& endValue, float duration);
};

}  // namespace platform
