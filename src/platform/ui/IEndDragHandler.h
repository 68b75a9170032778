#pragma once
// UI pointer event: At the release that ends a drag, on the drag's target.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
