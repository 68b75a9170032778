#pragma once
// A vertical scroll view: content (a child of the viewport) moves up and down behind the
// viewport, which clips what is drawn and hit (the viewport is this object when none is set, or
// one of its direct children). The player drags it (the drag is taken from whatever was pressed,
// so a button in the list does not click), flicks it (inertia) and turns the wheel over it;
// past the ends it stretches and springs back (Elastic) or stops (Clamped). vertical = false
// stops the player's scrolling; code can still set the position.
//
// verticalNormalizedPosition: 1 when the content's top is at the viewport's top, 0 when its
// bottom is at the viewport's bottom. Movement runs on unscaled time, so a list scrolls while
// the game is paused.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/Rect.h"

namespace platform {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.f;   // canvas units per wheel notch
    UIEvent<float> onValueChanged;    // the new verticalNormalizedPosition

    float verticalNormalizedPosition() const;
    // Clamped to [0, 1]; stops any flick.
    void SetVerticalNormalizedPosition(float value);
    float velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void Describe(nlohmann::json& out) const override;

private:
    RectTransform* ViewRect() const;
    // In the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentInView() const;  // the content's own rectangle
    Rect ContentBounds() const;  // that, at least view-tall, for the end stops
    // How far the content, moved by dy, would have to move back to be within the viewport.
    float OffsetFor(float dy) const;
    void SetContentY(float y);

    bool _dragging = false;
    float _pointerStartY = 0, _contentStartY = 0;
    float _velocity = 0;
    float _previousY = 0;
    bool _hasPrevious = false;
};

}  // namespace platform
