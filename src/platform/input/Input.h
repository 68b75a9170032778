#pragma once
// Keys and the pointer, as game code reads them during a frame, and the one path that feeds them
// (the window's event pump and the headless script runner both inject here).
//
// Injected events are queued and applied at BeginFrame (frame step 1), in order. No press is lost:
// a key or the pointer changes state at most once per frame, so a press and a release injected
// before the same frame give a "down" in that frame and an "up" in the next; the events left over
// wait for the next frame. Pointer moves before a press are applied with it; moves after it wait
// with the release, so the press is seen where it happened.
//
// Key names are lower-case ASCII ("w", "l", "s", "space", "escape" - the back key) and compared
// without regard to case. Screen positions are in pixels from the bottom-left corner.
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class Input {
public:
    // This frame's key state. All false while keyboardCaptured.
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // The keyboard's movement axes: "Horizontal" (a or left -1, d or right +1) and "Vertical"
    // (s or down -1, w or up +1), 0 with both or neither held. Any other name gives 0.
    static float GetAxis(std::string_view name);

    // The primary pointer (mouse or first finger) is button 0; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer's position (z = 0), screen pixels from the bottom-left corner.
    static Vector3 mousePosition();
    // The primary pointer's position on the battlefield: seen by the main camera at screen depth 0.
    // (0, 0, 0) when the scene has no main camera.
    static Vector3 PointerWorldPosition();

    // Fingers down. The first finger down is the primary pointer; a finger that goes down while
    // another is held never drives it, not even after the first one lifts. With multi-touch off
    // such fingers are not counted either: only one pointer exists for the game.
    static int touchCount();
    static inline bool multiTouchEnabled = true;

    // Set by the UI while a text field has the focus: the game then sees no key at all (the field
    // reads text input on its own). Keys are still tracked, so nothing fires when the focus leaves.
    static inline bool keyboardCaptured = false;

    // Feeding. pointerId tells fingers apart (the mouse is 0); down = false with the pointer up is a hover move.
    static void InjectKey(std::string_view name, bool down);
    static void InjectPointer(Vector2 screenPosition, bool down, int pointerId = 0);

    // Frame step 1: this frame's downs and ups are cleared, then queued events are applied.
    static void BeginFrame();
    // Nothing held, nothing queued, flags at their defaults (tests, a fresh run).
    static void Reset();
};

}  // namespace platform
