#pragma once
// UI pointer event: At the release (or when the press turns into a drag), on the object that took the press.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace platform
