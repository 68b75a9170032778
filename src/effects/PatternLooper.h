#pragma once
// A background pattern that drifts without end: from its first frame its UI element's anchored
// position moves by (SpeedX, SpeedY) canvas units every second, linearly, each second going on
// from where the last ended. The object must be a UI element (made with a RectTransform); on any
// other object it does nothing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
}

class PatternLooper : public platform::Behaviour {
public:
    float SpeedX = 0.f;
    float SpeedY = 0.f;
    platform::Handle<platform::RectTransform> rectTransform;

    void Start() override;
};
