#pragma once
// Pointer press, drag and release on colliders (frame step 1, right after Input::BeginFrame).
//
// At a press of the primary pointer, unless the UI claims that screen point (blockedByUI), the
// collider under the pointer's world position is picked: of the colliders in the physics world
// under that point, the one whose object stands highest (world y) wins, and among equals the most
// recently registered. Every enabled behaviour of its object gets OnPointerDown. While the pointer
// stays down, the pressed object's enabled behaviours get OnPointerDrag once per frame (from the
// frame after the press); at the release they get OnPointerUp, wherever the pointer is by then
// and whether or not the collider is still on. Nothing is sent while the pressed object is inactive,
// and nothing at all once Destroy has been called on it.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

class PointerEvents {
public:
    static void Process();

    // The UI answers true when a blocking element lies under the screen point: the press then
    // goes to the UI alone.
    static inline std::function<bool(Vector2 screen)> blockedByUI;

    // The object holding the current press, or nullptr.
    static GameObject* pressedObject();
    // Forgets the current press (tests, a fresh run). The UI hook stays.
    static void Reset();
};

}  // namespace platform
