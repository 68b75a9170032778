#pragma once
// Pointer press, drag, release and drop on colliders (frame step 1, right after Input::BeginFrame
// and the UI's EventSystem::Process).
//
// At a press of the primary pointer, unless the UI claims that screen point (blockedByUI), the
// collider under the pointer's world position is picked: of the colliders in the physics world
// under that point, the one whose object stands highest (world y) wins, and among equals the most
// recently registered. Every enabled behaviour of its object gets OnPointerDown (here and below:
// behaviours whose Start has run; the frame loop runs pending Starts just before this step). While the pointer
// stays down, the pressed object's enabled behaviours get OnPointerDrag once per frame (from the
// frame after the press); at the release they get OnPointerUp, wherever the pointer is by then
// and whether or not the collider is still on. Nothing is sent while the pressed object is inactive,
// and nothing at all once Destroy has been called on it.
//
// Drop: after the release, the object under the pointer (picked as at a press, leaving out the
// pressed object and everything below it, which usually follows the pointer) receives the drop:
// the first object from it up through its parents with an enabled behaviour implementing
// IWorldDropHandler gets OnPointerDrop on each such behaviour. A release without a live pressed
// object drops nothing.
//
// Event data: during each of these calls, current() describes the event (WorldPointerEventData.h):
// positions, the motion since the previous event delivered for the press, the pressed object and,
// for the drop, its target. Outside them it is nullptr.
//
// Gate: while `gate` is set, an object it refuses gets no press (the press goes to nobody: it does
// not fall through to what lies below), no drag and no drop. The release still reaches the
// object that took the press, so every delivered press is closed. The tutorial uses it to let
// one target through.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/input/WorldPointerEventData.h"

namespace platform {

class PointerEvents {
public:
    static void Process();

    // The UI answers true when a blocking element lies under the screen point: the press then
    // goes to the UI alone.
    static inline std::function<bool(Vector2 screen)> blockedByUI;

    // See above; empty lets everything through.
    static inline std::function<bool(GameObject&)> gate;

    // The event being delivered, or nullptr outside a pointer event call.
    static const WorldPointerEventData* current();

    // The object holding the current press, or nullptr.
    static GameObject* pressedObject();
    // Forgets the current press and the gate (tests, a fresh run). The UI hook stays.
    static void Reset();
};

}  // namespace platform
