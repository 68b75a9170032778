/*
 * Moves the content vertically in answer to drags, the wheel, code and its own velocity. Each of
 * these works out a new y and hands it to SetContentY, the one place that writes the position and
 * raises onValueChanged. The geometry is measured afresh in the viewport's local space, and
 * OffsetFor turns it into the correction that the end stops need. A drag suspends the spring and
 * the inertia in Update, which meanwhile samples the speed so that the release carries on as a
 * flick.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Critically damped spring toward target, as a camera follow uses it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step has reached or passed the target: going from 0 to 10, an out of 11 makes
    // both sides true. Snapping there also zeroes the velocity, so the spring does not oscillate.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.f;
    }
    return out;
}

// Pulling past an end moves the content less and less: at most one view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 1000, pulling 1000 too far gives (1 - 1/1.55) * 1000, about 355; the result
    // approaches the view size but does not reach it.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = ViewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentInView() const {
    const RectTransform* c = content.get();
    const RectTransform* v = ViewRect();
    if (!c || !v) return {};
    // Inverted limits, so the first corner replaces both. Taking all four corners gives the
    // enclosing box even if the content is scaled or rotated against the viewport.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector2 p(v->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect ScrollRect::ContentBounds() const {
    Rect b = ContentInView();
    // Content shorter than the view counts as view-tall, kept where its pivot puts it, so that a
    // short list rests at the top (pivot at the top) instead of floating.
    const Rect view = ViewBounds();
    const float excess = view.height - b.height;
    if (excess > 0 && content) {
        // With a view of 800 and content of 300 the excess is 500: a pivot y of 1 lowers the
        // bottom by 500 and keeps the top, while a pivot y of 0 keeps the bottom.
        b.y -= excess * content->pivot().y;
        b.height = view.height;
    }
    return b;
}

float ScrollRect::OffsetFor(float dy) const {
    if (movementType == MovementType::Unrestricted) return 0;
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    // Positive when the top would sit below the view's top; minOffset is negative when the bottom
    // would sit above the view's bottom. For a view 0..800 and content 0..1200, a dy of 100 gives
    // -500 and -100, so the answer is -100. Both cannot apply at once, because ContentBounds is at
    // least view-tall.
    const float maxOffset = view.yMax() - (c.yMax() + dy);
    const float minOffset = view.yMin() - (c.yMin() + dy);
    if (maxOffset > 0.001f) return maxOffset;
    if (minOffset < -0.001f) return minOffset;
    return 0;
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content || !ViewRect()) return 0;
    const Rect view = ViewBounds();
    const Rect c = ContentInView();
    const float hidden = c.height - view.height;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return view.yMin() > c.yMin() ? 1.f : 0.f;
    return (view.yMin() - c.yMin()) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content.get();
    if (!c || !ViewRect()) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentInView();
    // The inverse of verticalNormalizedPosition. For content shorter than the view the difference
    // is negative, and a value of 1 still lines up the tops.
    const float desiredMin = view.yMin() - math::Clamp01(value) * (bounds.height - view.height);
    _velocity = 0;
    SetContentY(c->anchoredPosition().y + (desiredMin - bounds.yMin()));
}

void ScrollRect::SetContentY(float y) {
    RectTransform* c = content.get();
    // Update calls this on each frame without a drag, so an unchanged y must return before the
    // event is raised.
    if (!c || c->anchoredPosition().y == y) return;
    c->SetAnchoredPosition({c->anchoredPosition().x, y});
    onValueChanged.Invoke(verticalNormalizedPosition());
}

void ScrollRect::Update() {
    RectTransform* c = content.get();
    if (!c || !vertical) return;
    const float dt = Time::unscaledDeltaTime();
    float y = c->anchoredPosition().y;
    if (!_dragging && dt > 0) {
        const float offset = OffsetFor(0);
        if (movementType == MovementType::Elastic && offset != 0) {
            y = SmoothDamp(y, y + offset, _velocity, elasticity, dt);
            if (std::abs(_velocity) < 1) _velocity = 0;
        } else if (inertia && _velocity != 0) {
            // Raising the rate to dt makes the decay independent of the frame rate: two
            // half-second steps slow it as much as one whole second. The cut-off below 1 is needed
            // because such a decay never reaches zero.
            _velocity *= std::pow(decelerationRate, dt);
            if (std::abs(_velocity) < 1) _velocity = 0;
            y += _velocity * dt;
        } else {
            _velocity = 0;
        }
        if (movementType == MovementType::Clamped) y += OffsetFor(y - c->anchoredPosition().y);
        SetContentY(y);
    }
    if (_dragging && inertia && dt > 0 && _hasPrevious) {
        // Speed since the previous Update, blended in by dt * 10: a 0.02 s frame takes 20 per cent
        // of the new reading, and one of 0.1 s or more takes it whole.
        const float v = (c->anchoredPosition().y - _previousY) / dt;
        _velocity = math::LerpUnclamped(_velocity, v, std::min(1.f, dt * 10));
    }
    _previousY = c->anchoredPosition().y;
    _hasPrevious = true;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* v = ViewRect();
    Vector2 local;
    // From the press, not from where the drag was recognised: the list stays under the finger.
    if (!vertical || !content || !v || !v->ScreenPointToLocalPoint(eventData.pressPosition, local)) return;
    _dragging = true;
    _velocity = 0;
    _pointerStartY = local.y;
    _contentStartY = content->anchoredPosition().y;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* v = ViewRect();
    Vector2 local;
    if (!_dragging || !content || !v || !v->ScreenPointToLocalPoint(eventData.position, local)) return;
    // Measured from the start of the drag rather than added up per event, so movement held back at
    // an end is not lost when the finger returns.
    float y = _contentStartY + (local.y - _pointerStartY);
    // Past an end the content is held at the end, then let out by the rubber band.
    const float offset = OffsetFor(y - content->anchoredPosition().y);
    y += offset;
    // The offset points back toward the view, so subtracting lets the content out again. In a view
    // of 1000, 200 past an end shows as about 99.
    if (movementType == MovementType::Elastic && offset != 0) y -= RubberDelta(offset, ViewBounds().height);
    SetContentY(y);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!vertical || !content) return;
    float y = content->anchoredPosition().y - eventData.scrollDelta.y * scrollSensitivity;
    // The wheel stops dead at the ends even in Elastic mode; only a drag stretches.
    if (movementType != MovementType::Unrestricted) y += OffsetFor(y - content->anchoredPosition().y);
    _velocity = 0;
    SetContentY(y);
}

void ScrollRect::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["verticalNormalizedPosition"] = verticalNormalizedPosition();
    out["vertical"] = vertical;
}

}  // namespace platform
