#include "platform/input/PointerEvents.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
Handle<GameObject> g_pressed;

GameObject* PickAt(const Vector3& world) {
    GameObject* best = nullptr;
    float bestHeight = 0;
    // Registration order: a later collider at the same height replaces an earlier one.
    for (Collider* c : Physics::OverlapPoint(world)) {
        const float h = c->transform().position().y;
        if (!best || h >= bestHeight) {
            best = c->gameObject();
            bestHeight = h;
        }
    }
    return best;
}

template <class Call>
void SendTo(GameObject* target, Call call) {
    if (!target || target->isDestroying() || !target->activeInHierarchy()) return;
    for (Behaviour* b : target->GetComponents<Behaviour>())
        if (b->enabled) call(*b);
}
}  // namespace

void PointerEvents::Process() {
    if (Input::GetMouseButtonDown(0)) {
        g_pressed.reset();
        const Vector3 screen = Input::mousePosition();
        if (blockedByUI && blockedByUI(Vector2(screen.x, screen.y))) return;
        if (!Camera::main()) return;
        g_pressed = PickAt(Input::PointerWorldPosition());
        SendTo(g_pressed.get(), [](Behaviour& b) { b.OnPointerDown(); });
    } else if (Input::GetMouseButtonUp(0)) {
        GameObject* released = g_pressed.get();
        g_pressed.reset();
        SendTo(released, [](Behaviour& b) { b.OnPointerUp(); });
    } else if (Input::GetMouseButton(0)) {
        SendTo(g_pressed.get(), [](Behaviour& b) { b.OnPointerDrag(); });
    }
}

GameObject* PointerEvents::pressedObject() { return g_pressed.get(); }

void PointerEvents::Reset() { g_pressed.reset(); }

}  // namespace platform
