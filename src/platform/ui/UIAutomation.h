#pragma once
// Driving the UI from the headless script runner and the autoplay bot through the player's own
// path: pointer events are injected into Input, so they are seen from the next frame on exactly
// like a finger's (the UI, and the world where the UI lets them through).
#include <optional>

#include "platform/core/Math.h"

namespace platform {

class GameObject;
class RectTransform;

class UIAutomation {
public:
    // The centre of a UI element in screen pixels (bottom-left origin): the midpoint of its
    // bottom-left and top-right world corners. None when the object has no RectTransform.
    static std::optional<Vector2> ScreenCenter(const GameObject& object);
    static Vector2 ScreenCenter(const RectTransform& rt);

    // A press and a release at the element's centre, after a canvas update (so a just-built or
    // just-moved element is where it will be drawn). The press lands on whatever is topmost there;
    // false when the object has no RectTransform or is inactive.
    static bool Click(GameObject& object);
    // Whether the element (or one of its children) is the topmost raycast target at its centre
    // now, i.e. whether Click would reach it.
    static bool IsClickable(GameObject& object);
    // A press at from, then a move to `to` and the release there. Input applies one press or
    // release per frame, so the drag begins, moves and ends in the frame after the press.
    static void Drag(const Vector2& from, const Vector2& to);
};

}  // namespace platform
