/*
 * Lets the player drag a UI element and decides at the release whether it lands on the end point
 * or returns to where it began.
 */
#include "tutorial/DragHandler.h"

#include <glm/geometric.hpp>

void DragHandler::Awake() { Rect(); }

platform::RectTransform* DragHandler::Rect() {
    if (!_rectTransform) _rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    return _rectTransform.get();
}

void DragHandler::OnBeginDrag(platform::PointerEventData&) {
    if (platform::RectTransform* rect = Rect()) {
        const platform::Vector2 p = rect->anchoredPosition();
        _startPosition = {p.x, p.y, 0.f};
    }
}

void DragHandler::OnDrag(platform::PointerEventData& eventData) {
    if (platform::RectTransform* rect = Rect()) rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta);
}

void DragHandler::OnEndDrag(platform::PointerEventData&) {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    platform::RectTransform* end = endPoint.get();
    // An offset of (30, 40) is exactly 50 away and goes back, while (30, 39), about 49.2, is
    // accepted.
    if (end && glm::distance(rect->anchoredPosition(), end->anchoredPosition()) < DROP_DISTANCE) {
        // Listeners run before the snap, so they still see the element where it was released.
        OnDragCompleted.Invoke();
        rect->SetAnchoredPosition(end->anchoredPosition());
    } else {
        rect->SetAnchoredPosition({_startPosition.x, _startPosition.y});
    }
}
