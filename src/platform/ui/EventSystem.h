#pragma once
// The UI's pointer routing, run once per frame right after Input::BeginFrame (frame step 1; call
// it before PointerEvents::Process, which asks it about world presses).
//
// An event goes to the first object, from the topmost raycast target under the pointer up
// through its parents, that has an enabled component taking it (the I...Handler interfaces):
//   - press: pointer down there; that object (or, without one, the click handler found the same
//     way) takes the press. A press outside the focused text field ends its editing.
//   - drag: once the pointer has moved pixelDragThreshold from the press, the first drag handler
//     above the pressed target (a scroll view) gets begin drag and then a drag in every frame in
//     which the pointer moved; the pressed object gets its pointer up at once and no click.
//   - release: pointer up to the pressed object; a click follows if the release is over that same
//     object; end drag to a drag's target.
//   - wheel: notches injected through UIInput go to the scroll handler under the pointer.
//
// Gate: while `gate` is set, an object it refuses takes no press, no click, no drag and no scroll
// (the event goes to nobody; it does not fall through to a parent). It is asked about the object
// that would take the event, at the press and again at each click, drag and scroll. Pointer up
// and end drag still reach whoever took the press or began the drag, so what began is closed.
// The tutorial uses it to let one target through; PointerEvents has the same for the world.
//
// World colliders: Process installs PointerEvents::blockedByUI, which says yes at a screen point
// where a raycast target inside a CanvasGroup with blocksWorld is hit (CanvasGroup.h). Other UI
// lets presses through to the world, so a tap on a HUD picture can also reach a collider below it.
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class EventSystem {
public:
    // Screen pixels the pointer must travel from the press before a drag begins.
    static inline float pixelDragThreshold = 10.f;

    // See above; empty lets everything through.
    static inline std::function<bool(GameObject&)> gate;

    static void Process();

    // The same routing for one pointer state (Process feeds it from Input).
    struct PointerState {
        Vector2 position{0.f};
        bool pressedThisFrame = false;
        bool held = false;
        bool releasedThisFrame = false;
    };
    static void ProcessPointer(const PointerState& pointer);

    // Whether a raycast target is under the primary pointer (or a screen point).
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(const Vector2& screen);
    // Objects of the raycast targets under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(const Vector2& screen);
    // The PointerEvents veto, as described above.
    static bool BlocksWorldAt(const Vector2& screen);

    // The object that took the current press (nullptr when none, or once it became a drag).
    static GameObject* pressedObject();
    static bool isDragging();

    // Forgets the current press and drag, and the gate (tests, a fresh run).
    static void Reset();
};

}  // namespace platform
