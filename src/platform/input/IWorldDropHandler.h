#pragma once
// A behaviour that accepts things dragged onto it on the battlefield: at the release of a press
// that was taken by another object, it hears OnPointerDrop if its object is the one under the
// pointer (see PointerEvents.h). eventData.pressed is the object that was dragged.
#include "platform/input/WorldPointerEventData.h"

namespace platform {

class IWorldDropHandler {
public:
    virtual ~IWorldDropHandler() = default;
    virtual void OnPointerDrop(const WorldPointerEventData& eventData) = 0;
};

}  // namespace platform
