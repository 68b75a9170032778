/*
 * Projects this object's world position through the main camera each frame and writes the result
 * to the UI element that SetUIElement, or the public handle, supplies.
 */
#include "effects/UIPositioner.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void UIPositioner::Update() {
    platform::RectTransform* element = uiElement.get();
    if (!element) return;
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    element->SetPosition(camera->WorldToScreenPoint(transform().position()));
}

void UIPositioner::SetUIElement(platform::RectTransform& rectTransform) { uiElement = &rectTransform; }
