#pragma once
// UI pointer event: At the press, on the first object from the topmost raycast target up through its parents
// that takes it (see EventSystem.h).
#include "platform/ui/PointerEventData.h"

namespace platform {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace platform
