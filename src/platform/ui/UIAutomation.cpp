/*
 * Finds where an element sits on the screen and feeds pointer events for that point into Input.
 * Click and IsClickable both update the canvases before reading the centre, since the corners of
 * an element that has just changed may be stale until then.
 */
#include "platform/ui/UIAutomation.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 UIAutomation::ScreenCenter(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
}

std::optional<Vector2> UIAutomation::ScreenCenter(const GameObject& object) {
    const auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rt) return std::nullopt;
    return ScreenCenter(*rt);
}

bool UIAutomation::Click(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    Canvas::ForceUpdateCanvases();
    const auto centre = ScreenCenter(object);
    if (!centre) return false;
    Input::InjectPointer(*centre, true);
    Input::InjectPointer(*centre, false);
    return true;
}

bool UIAutomation::IsClickable(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    Canvas::ForceUpdateCanvases();
    const auto centre = ScreenCenter(object);
    if (!centre) return false;
    const auto hits = EventSystem::RaycastAll(*centre);
    // Hits come topmost first, and a label inside a button counts as the button because the hit
    // may lie below the object in the hierarchy.
    return !hits.empty() && hits.front()->transform().IsChildOf(&object.transform());
}

void UIAutomation::Drag(const Vector2& from, const Vector2& to) {
    Input::InjectPointer(from, true);
    // The pointer is still down here, which makes this a move rather than a second press.
    Input::InjectPointer(to, true);
    Input::InjectPointer(to, false);
}

}  // namespace platform
