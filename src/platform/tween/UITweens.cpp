/*
 * Builds tweens for UI properties by pairing a getter and a setter on one component and passing
 * both to Tweens::To. The Bound helper does this for every factory and also makes the component
 * the tween's target. RectTransform properties are written through their Set methods, while the
 * alpha and colour of groups and graphics are assigned to the fields directly. The single-axis
 * versions share one template that rewrites one coordinate of the current position.
 */
#include "platform/tween/UITweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// The getters and setters hold raw pointers: the binding kills the tween before it could outlive
// its component.
template <class T, class Get, class Set>
Tween Bound(Component& target, Get get, Set set, const T& endValue, float duration) {
    // SetTarget is what ties the tween to the component. Without it nothing would link the raw
    // pointers inside the two lambdas to the component's lifetime.
    return Tweens::To(TweenGetter<T>(std::move(get)), TweenSetter<T>(std::move(set)), endValue, duration)
        .SetTarget(target);
}

// Axis indexes the vector: 0 is x, 1 is y.
template <int Axis>
Tween AnchorPosAxis(RectTransform& rect, float endValue, float duration) {
    RectTransform* r = &rect;
    return Bound<float>(
        rect, [r] { return r->anchoredPosition()[Axis]; },
        [r](const float& v) {
            // The whole position is read again at each update, so an x tween and a y tween can run
            // on the same rectangle together. If y has reached 50 when the x tween writes 100, the
            // result is (100, 50), not the y from the start.
            Vector2 p = r->anchoredPosition();
            p[Axis] = v;
            r->SetAnchoredPosition(p);
        },
        endValue, duration);
}

}  // namespace

Tween UITweens::AnchorMin(RectTransform& rect, const Vector2& endValue, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->anchorMin(); }, [r](const Vector2& v) { r->SetAnchorMin(v); }, endValue, duration);
}

Tween UITweens::AnchorMax(RectTransform& rect, const Vector2& endValue, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->anchorMax(); }, [r](const Vector2& v) { r->SetAnchorMax(v); }, endValue, duration);
}

Tween UITweens::AnchorPos(RectTransform& rect, const Vector2& endValue, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, endValue,
        duration);
}

Tween UITweens::AnchorPosX(RectTransform& rect, float endValue, float duration) {
    return AnchorPosAxis<0>(rect, endValue, duration);
}

Tween UITweens::AnchorPosY(RectTransform& rect, float endValue, float duration) {
    return AnchorPosAxis<1>(rect, endValue, duration);
}

Tween UITweens::SizeDelta(RectTransform& rect, const Vector2& endValue, float duration) {
    RectTransform* r = &rect;
    return Bound<Vector2>(
        rect, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, endValue, duration);
}

// Only alpha changes: a group faded to 0 keeps its interactable and blocksRaycasts settings, so a
// caller that wants it out of the way must set those too.
Tween UITweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Bound<float>(
        group, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, endAlpha, duration);
}

Tween UITweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Bound<float>(
        graphic, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, endAlpha, duration);
}

// The type is written platform::Color because plain Color inside UITweens names this method. Alpha
// is part of the value, so this tween and a Fade on the same graphic would overwrite each other's
// alpha.
Tween UITweens::Color(Graphic& graphic, const platform::Color& endValue, float duration) {
    Graphic* g = &graphic;
    return Bound<platform::Color>(
        graphic, [g] { return g->color; }, [g](const platform::Color& c) { g->color = c; }, endValue, duration);
}

}  // namespace platform
