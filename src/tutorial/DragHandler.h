#pragma once
// A UI element the player can drag and drop on endPoint. Each drag event adds the pointer's
// movement (screen pixels) to the element's anchored position; at the release, an element closer
// than 50 to endPoint's anchored position raises OnDragCompleted and snaps onto it, any other is put
// back where the drag began (nothing is reported).
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"

class DragHandler : public platform::Behaviour,
                    public platform::IBeginDragHandler,
                    public platform::IDragHandler,
                    public platform::IEndDragHandler {
public:
    static constexpr float DROP_DISTANCE = 50.f;  // canvas units, strictly below

    using DragCompletedHandler = platform::UIEvent<>::Listener;
    // AddListener subscribes (its token unsubscribes through RemoveListener).
    platform::UIEvent<> OnDragCompleted;
    platform::Handle<platform::RectTransform> endPoint;

    void Awake() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

private:
    platform::RectTransform* Rect();

    platform::Vector3 _startPosition{0.f};
    platform::Handle<platform::RectTransform> _rectTransform;
};
