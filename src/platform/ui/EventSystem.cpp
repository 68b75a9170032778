/*
 * Turns the state of one pointer into press, drag, release, click and scroll calls on UI
 * components. ProcessPointer drives Press, Move and Release, which share a single PressState that
 * lives from the press to the release. Each finds its receiver by raycasting the collected
 * graphics or from the handles stored at the press, then climbs the parents for a component that
 * takes the event. Gated can turn a receiver into null, and Send ignores null, so a refused event
 * simply ends there. Process feeds all this from Input once per frame, after making sure a layout
 * exists.
 */
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIInput.h"

namespace platform {
namespace {

struct PressState {
    bool active = false;
    Vector2 pressPosition{0.f};
    Vector2 lastPosition{0.f};
    Handle<GameObject> pressTarget;  // takes up and click
    Handle<GameObject> dragTarget;
    bool dragging = false;
    bool eligibleForClick = false;
};

PressState& S() {
    static PressState s;
    return s;
}

template <class T>
bool Accepts(Component* c) {
    // The handler interfaces are not bases of Component, so a dynamic_cast across the object's
    // types is needed to find them.
    if (!dynamic_cast<T*>(c)) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}

// The first object from `object` up through its parents with an enabled component taking T.
template <class T>
GameObject* HandlerFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->parentObject())
        for (auto& c : o->components())
            if (Accepts<T>(c.get())) return o;
    return nullptr;
}

// Calls fn on every enabled component of the object that takes T. Components are gathered
// first: a handler may add components or destroy objects (destruction is deferred).
template <class T, class Fn>
void Send(GameObject* object, Fn fn) {
    // Activity is checked at each send, so an object that an earlier handler switched off gets no
    // further events.
    if (!object || !object->activeInHierarchy()) return;
    std::vector<T*> targets;
    for (auto& c : object->components())
        if (Accepts<T>(c.get())) targets.push_back(dynamic_cast<T*>(c.get()));
    for (T* t : targets) fn(*t);
}

// The object itself if the gate lets events reach it, else nullptr.
GameObject* Gated(GameObject* object) {
    if (!object || !EventSystem::gate || EventSystem::gate(*object)) return object;
    return nullptr;
}

GameObject* TopmostAt(const Vector2& screen) {
    const auto hits = CanvasWalker::Raycast(CanvasWalker::Collect(), screen);
    return hits.empty() ? nullptr : hits.front();
}

PointerEventData MakeData(const Vector2& position, GameObject* hit) {
    PointerEventData d;
    d.position = position;
    d.pressPosition = S().pressPosition;
    // The delta is measured from the stored lastPosition, so the data must be built before that
    // position is moved on.
    d.delta = position - S().lastPosition;
    d.pointerCurrentRaycast = hit;
    d.pointerPress = S().pressTarget.get();
    d.dragging = S().dragging;
    return d;
}

void Press(const Vector2& position) {
    PressState& s = S();
    GameObject* hit = TopmostAt(position);
    // Focus is dropped before any pointer down is sent, so a field that gains focus from this
    // press is not closed again by it.
    if (InputField* focused = InputField::focused())
        if (!hit || !hit->transform().IsChildOf(&focused->transform())) focused->DeactivateInputField();

    // The reset comes before MakeData, which reads the shared state: the press event then has a
    // zero delta and its own position as pressPosition.
    s = PressState{};
    s.active = true;
    s.pressPosition = s.lastPosition = position;
    s.eligibleForClick = true;
    PointerEventData data = MakeData(position, hit);
    GameObject* downTarget = HandlerFor<IPointerDownHandler>(hit);
    // A pointer down handler anywhere up the chain is preferred, even over a nearer click handler.
    // The click handler is the fallback for objects that take clicks only.
    s.pressTarget = Gated(downTarget ? downTarget : HandlerFor<IPointerClickHandler>(hit));
    // When the gate refuses the target, the pointer down must not be sent either.
    if (!s.pressTarget) downTarget = nullptr;
    s.dragTarget = Gated(HandlerFor<IDragHandler>(hit));
    // The data was built before the target was known, so it is filled in here.
    data.pointerPress = s.pressTarget.get();
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void Move(const Vector2& position) {
    PressState& s = S();
    // The distance is a straight line from the press point, not the path travelled, and the
    // threshold itself counts. With a threshold of 10, moving from (100, 100) to (106, 108) is
    // exactly 10 and starts the drag.
    if (!s.dragging && Gated(s.dragTarget.get()) &&
        glm::length(position - s.pressPosition) >= EventSystem::pixelDragThreshold) {
        PointerEventData begin = MakeData(position, nullptr);
        // The first drag carries the whole way from the press, (6, 8) in that case, so that the
        // dragged content does not lose the distance spent reaching the threshold.
        begin.delta = position - s.pressPosition;
        s.dragging = true;
        s.eligibleForClick = false;
        // The press is over for the pressed object: it gets its release now, and no click.
        if (GameObject* pressed = s.pressTarget.get()) {
            // Cleared before the handler runs, so that Release later finds no pressed object and
            // sends no second pointer up.
            s.pressTarget.reset();
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
        }
        // Changed only now: the pointer up above still reports the pressed object and no drag.
        begin.dragging = true;
        begin.pointerPress = nullptr;
        Send<IBeginDragHandler>(s.dragTarget.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        Send<IDragHandler>(s.dragTarget.get(), [&](IDragHandler& h) { h.OnDrag(begin); });
        s.lastPosition = position;
        return;
    }
    if (s.dragging && position != s.lastPosition) {
        PointerEventData data = MakeData(position, nullptr);
        Send<IDragHandler>(Gated(s.dragTarget.get()), [&](IDragHandler& h) { h.OnDrag(data); });
    }
    // Moves on even if the gate refused the drag, so a target let through later gets only the
    // newest movement and no jump.
    s.lastPosition = position;
}

void Release(const Vector2& position) {
    PressState& s = S();
    GameObject* hit = TopmostAt(position);
    PointerEventData data = MakeData(position, hit);
    GameObject* pressed = s.pressTarget.get();
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up again from what lies under the release and must be the object
    // that took the press. Pressing one button and releasing over another clicks neither.
    if (pressed && s.eligibleForClick && HandlerFor<IPointerClickHandler>(hit) == pressed && Gated(pressed))
        Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (s.dragging)
        Send<IEndDragHandler>(s.dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last, so that handlers called during the release can still query the pressed object
    // and the drag.
    s = PressState{};
}

void Scroll(const Vector2& position, const Vector2& wheel) {
    GameObject* hit = TopmostAt(position);
    PointerEventData data = MakeData(position, hit);
    data.scrollDelta = wheel;
    Send<IScrollHandler>(Gated(HandlerFor<IScrollHandler>(hit)), [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace

void EventSystem::ProcessPointer(const PointerState& pointer) {
    if (pointer.pressedThisFrame) {
        if (S().active) Release(pointer.position);  // a press whose release we never saw
        Press(pointer.position);
    }
    if (!S().active) return;
    // Moving comes before releasing: a quick swipe whose movement and release arrive in the same
    // frame becomes a drag with its end, not a click.
    Move(pointer.position);
    // The second condition closes a press whose release was not reported. A press and release
    // within one frame still runs all three steps, because releasedThisFrame is set.
    if (pointer.releasedThisFrame || (!pointer.held && !pointer.pressedThisFrame)) Release(pointer.position);
}

void EventSystem::Process() {
    PointerEvents::blockedByUI = [](Vector2 screen) { return EventSystem::BlocksWorldAt(screen); };
    Canvas::UpdateCanvases();  // laid out by the last frame's drawing unless a canvas is new
    InputField::ReleaseFocusIfGone();

    const Vector2 position(Input::mousePosition());
    PointerState pointer;
    pointer.position = position;
    pointer.pressedThisFrame = Input::GetMouseButtonDown(0);
    pointer.held = Input::GetMouseButton(0);
    pointer.releasedThisFrame = Input::GetMouseButtonUp(0);
    ProcessPointer(pointer);

    const Vector2 wheel = UIInput::TakeWheel();
    // Scroll raycasts afresh, so it sees any change the pointer handlers have just made to the UI.
    if (wheel != Vector2(0.f)) Scroll(position, wheel);
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Vector2(Input::mousePosition())); }

bool EventSystem::IsPointerOverUI(const Vector2& screen) { return TopmostAt(screen) != nullptr; }

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& screen) {
    return CanvasWalker::Raycast(CanvasWalker::Collect(), screen);
}

bool EventSystem::BlocksWorldAt(const Vector2& screen) {
    // The whole list is searched, not just the topmost hit, so a blocking panel still blocks where
    // a graphic without blocksWorld lies over it.
    for (const UIElement& e : CanvasWalker::Collect())
        if (e.blocksWorld && CanvasWalker::Hits(e, screen)) return true;
    return false;
}

GameObject* EventSystem::pressedObject() { return S().active ? S().pressTarget.get() : nullptr; }

bool EventSystem::isDragging() { return S().active && S().dragging; }

void EventSystem::Reset() {
    // The press is dropped silently: no pointer up or end drag is sent to whoever held it.
    S() = PressState{};
    gate = nullptr;
}

}  // namespace platform
