#pragma once
// UI pointer event: At the release, on the object that took the press, if the release is over that same object
// and no drag began.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
