/*
 * Turns the primary pointer's state for this frame into calls on the behaviours of world objects.
 * Process runs one of Press, Drag or Release; g_press carries the pressed object and the last
 * delivered event from frame to frame, and EventHere builds each later event from it. g_current
 * points at an event only while its handlers run. Input::BeginFrame has to come first, since the
 * edges and the position are read from Input.
 */
#include "platform/input/PointerEvents.h"

#include "platform/input/IWorldDropHandler.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
struct PressState {
    Handle<GameObject> pressed;
    WorldPointerEventData last;  // the previous event delivered for this press
};
PressState g_press;
const WorldPointerEventData* g_current = nullptr;

// The topmost collider's object under the point, leaving out `exclude` and its descendants.
GameObject* PickAt(const Vector3& world, const GameObject* exclude = nullptr) {
    GameObject* best = nullptr;
    float bestHeight = 0;
    // Registration order: a later collider at the same height replaces an earlier one.
    for (Collider* c : Physics::OverlapPoint(world)) {
        if (exclude && c->transform().IsChildOf(&exclude->transform())) continue;
        const float h = c->transform().position().y;
        // Testing best first lets an object below height 0 win when nothing else is there. With
        // heights 1, 3, 3 in registration order the third is picked.
        if (!best || h >= bestHeight) {
            best = c->gameObject();
            bestHeight = h;
        }
    }
    return best;
}

bool GateLets(GameObject& target) { return !PointerEvents::gate || PointerEvents::gate(target); }

bool Hears(const GameObject* target) { return target && !target->isDestroying() && target->activeInHierarchy(); }

// Calls `call` on every enabled behaviour of the target, with `data` as current().
template <class Call>
void SendTo(GameObject* target, const WorldPointerEventData& data, Call call) {
    if (!Hears(target)) return;
    // Saved and put back rather than set to null, so a delivery started from inside a handler
    // leaves the outer handler's current() intact.
    const WorldPointerEventData* outer = g_current;
    g_current = &data;
    target->ForEachComponent<Behaviour>([&](Behaviour& b) {
        if (b.enabled && b.hasStarted()) call(b);
    });
    g_current = outer;
}

// Collected before any call is made, so the search up the parents can tell whether an object has a
// handler at all. IWorldDropHandler is not derived from Behaviour, hence the dynamic_cast across
// to it.
std::vector<IWorldDropHandler*> DropHandlersOf(const GameObject& o) {
    std::vector<IWorldDropHandler*> out;
    for (Behaviour* b : o.GetComponents<Behaviour>())
        if (b->enabled && b->hasStarted())
            if (auto* h = dynamic_cast<IWorldDropHandler*>(b)) out.push_back(h);
    return out;
}

// The event at the pointer now, its deltas measured from the last delivered one.
WorldPointerEventData EventHere() {
    // Starting from the last event keeps the press positions, which are set only in Press.
    WorldPointerEventData d = g_press.last;
    const Vector3 screen = Input::mousePosition();
    d.screenPosition = Vector2(screen.x, screen.y);
    d.worldPosition = Input::PointerWorldPosition();
    d.screenDelta = d.screenPosition - g_press.last.screenPosition;
    d.worldDelta = d.worldPosition - g_press.last.worldPosition;
    // Read from the handle again, because the raw pointer copied from the last event dates from an
    // earlier frame.
    d.pressed = g_press.pressed.get();
    d.dropTarget = nullptr;
    return d;
}

void Press() {
    // Cleared before the early returns, so a press that is blocked, hits nothing or is refused
    // leaves no object for Drag and Release to act on.
    g_press = PressState{};
    const Vector3 screen = Input::mousePosition();
    if (PointerEvents::blockedByUI && PointerEvents::blockedByUI(Vector2(screen.x, screen.y))) return;
    if (!Camera::main()) return;
    GameObject* picked = PickAt(Input::PointerWorldPosition());
    if (!picked || !GateLets(*picked)) return;
    g_press.pressed = picked;
    WorldPointerEventData d;
    d.screenPosition = d.pressScreenPosition = Vector2(screen.x, screen.y);
    d.worldPosition = d.pressWorldPosition = Input::PointerWorldPosition();
    d.pressed = picked;
    g_press.last = d;
    SendTo(picked, d, [&](Behaviour& b) { b.OnPointerDown(); });
}

void Drag() {
    GameObject* pressed = g_press.pressed.get();
    // A skipped drag leaves g_press.last alone, so the next delivered event covers the missed
    // motion: delivered at x = 10, skipped at 14, delivered at 20 gives a delta of 10.
    if (!Hears(pressed) || !GateLets(*pressed)) return;
    const WorldPointerEventData d = EventHere();
    g_press.last = d;
    SendTo(pressed, d, [&](Behaviour& b) { b.OnPointerDrag(); });
}

void Release() {
    GameObject* pressed = g_press.pressed.get();
    if (!pressed) return;
    // Has to be built before g_press is cleared, since EventHere reads the last event and the
    // pressed object from it.
    WorldPointerEventData d = EventHere();
    g_press = PressState{};  // the press is over for whoever asks during the calls below
    SendTo(pressed, d, [&](Behaviour& b) { b.OnPointerUp(); });
    if (pressed->isDestroying()) return;

    GameObject* target = nullptr;
    std::vector<IWorldDropHandler*> handlers;
    // Climbs until an object yields handlers; target then stays on that object although o has
    // moved on to its parent. The gate below is asked about target, not about the object first
    // picked, and a refusal ends the drop without climbing further.
    for (GameObject* o = PickAt(d.worldPosition, pressed); o && handlers.empty(); o = o->parentObject()) {
        handlers = DropHandlersOf(*o);
        target = o;
    }
    if (handlers.empty() || !Hears(target) || !GateLets(*target)) return;
    // Filled in only now, so OnPointerUp has already run with a null dropTarget.
    d.dropTarget = target;
    const WorldPointerEventData* outer = g_current;
    g_current = &d;
    for (IWorldDropHandler* h : handlers) h->OnPointerDrop(d);
    g_current = outer;
}
}  // namespace

// GetMouseButton is also true in the frame of the press, so it is tested last; otherwise a press
// would be taken for a drag.
void PointerEvents::Process() {
    if (Input::GetMouseButtonDown(0))
        Press();
    else if (Input::GetMouseButtonUp(0))
        Release();
    else if (Input::GetMouseButton(0))
        Drag();
}

const WorldPointerEventData* PointerEvents::current() { return g_current; }

GameObject* PointerEvents::pressedObject() { return g_press.pressed.get(); }

void PointerEvents::Reset() {
    g_press = PressState{};
    gate = nullptr;
}

}  // namespace platform
