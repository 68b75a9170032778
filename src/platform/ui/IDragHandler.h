#pragma once
// UI pointer event: Each frame of a drag in which the pointer moved (and once as the drag begins, with the
// movement since the press). Taking drags is what makes an object the drag's target.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
