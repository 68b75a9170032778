#pragma once
// A horizontal bar from minValue to maxValue, shown by the fill it drives: fillRect's anchors are
// set to span from the left edge of its parent (the fill area) to the value's fraction, so the
// fill is stretched with sizeDelta 0 by the slider. While interactable the player can press or
// drag along the fill area to set the value.
#include "platform/core/Signal.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    // Clamped to [minValue, maxValue] (rounded with wholeNumbers); onValueChanged runs if it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void UpdateVisuals() override;
    void Describe(nlohmann::json& out) const override;

private:
    float Clamped(float v) const;
    void UpdateFill();
    void SetFromPointer(const Vector2& screen);

    float _value = 0.f;
};

}  // namespace platform
