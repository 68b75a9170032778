#pragma once
// What a UI pointer handler is told. Positions are screen pixels from the bottom-left corner.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct PointerEventData {
    Vector2 position{0.f};
    Vector2 delta{0.f};          // movement since the previous event of this press
    Vector2 pressPosition{0.f};
    Vector2 scrollDelta{0.f};    // wheel notches, y > 0 away from the player (scroll up)
    GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer now
    GameObject* pointerPress = nullptr;           // the object that took the press, if any
    bool dragging = false;
};

}  // namespace platform
