#pragma once
// UI pointer event: A wheel movement (UIInput::InjectWheel) over the object.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace platform
