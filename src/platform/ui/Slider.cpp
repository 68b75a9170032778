/*
 * Keeps a value within a range, maps pointer positions to it and stretches the fill to match.
 * Pointer input goes through SetNormalizedValue and SetValue, so it is clamped and notified just
 * like a change from code.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::Clamped(float v) const {
    // std::clamp needs its bounds in order, so a range that runs downward is sorted first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // Works for a reversed range too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return math::Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    _value = Clamped(v);
    UpdateFill();
}

void Slider::SetValue(float v) {
    const float before = _value;
    SetValueWithoutNotify(v);
    // Compares stored values, after clamping: asking for 5 on a 0..1 slider already at 1 raises
    // nothing.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    fill->SetAnchors({0.f, 0.f}, {normalizedValue(), 1.f});
    fill->SetSizeDelta({0.f, 0.f});
    fill->SetAnchoredPosition({0.f, 0.f});
}

void Slider::SetFromPointer(const Vector2& screen) {
    if (!IsInteractable()) return;
    const RectTransform* fill = fillRect.get();
    const RectTransform* area = fill ? dynamic_cast<const RectTransform*>(fill->parent()) : nullptr;
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screen, local)) return;
    const Rect r = area->rect();
    if (r.width <= 0) return;
    // local.x is relative to the pivot, hence the subtraction: in an area 200 wide with r.x =
    // -100, a press at 50 gives 0.75.
    SetNormalizedValue(math::Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    // The range fields are public and can change without a setter, so the fill is recomputed here
    // as well.
    UpdateFill();
}

void Slider::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["value"] = _value;
}

}  // namespace platform
