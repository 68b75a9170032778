#pragma once
// UI pointer event: Once the pointer has moved EventSystem::pixelDragThreshold from the press, on the first
// object above the pressed target that takes drags (IDragHandler).
#include "platform/ui/PointerEventData.h"

namespace platform {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
