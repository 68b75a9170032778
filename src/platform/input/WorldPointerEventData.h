#pragma once
// What a world pointer event (PointerEvents.h) tells: where the pointer is on the screen and on
// the battlefield, how far it moved since the previous event of the same press, and who is
// involved. Screen positions are pixels from the bottom-left corner; world positions are on the
// main camera's plane of screen depth 0 (Input::PointerWorldPosition).
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct WorldPointerEventData {
    Vector2 screenPosition{0.f};
    Vector3 worldPosition{0.f};
    // Since the previous event delivered for this press (zero at the press): the deltas of one
    // press's events add up to the pointer's whole motion from the press to the last of them.
    Vector2 screenDelta{0.f};
    Vector3 worldDelta{0.f};
    Vector2 pressScreenPosition{0.f};
    Vector3 pressWorldPosition{0.f};
    GameObject* pressed = nullptr;     // the object that took the press
    GameObject* dropTarget = nullptr;  // at a release: the object receiving the drop, if any
};

}  // namespace platform
