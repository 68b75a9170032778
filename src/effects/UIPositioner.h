#pragma once
// Pins a UI element over this world object: each frame the element's position is set to the main
// camera's screen point of this object's world position (UI positions are screen pixels, see
// RectTransform.h). Without an element, or without a main camera, nothing happens.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
}

class UIPositioner : public platform::Behaviour {
public:
    platform::Handle<platform::RectTransform> uiElement;

    void Update() override;
    void SetUIElement(platform::RectTransform& rectTransform);
};
