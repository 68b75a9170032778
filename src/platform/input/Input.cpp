/*
 * Turns injected key and pointer events into state that stays steady for a whole frame. The Inject
 * calls only append to two queues inside one shared State; BeginFrame clears the previous frame's
 * edges, then takes from each queue as much as one frame may show, and the getters read the result
 * until the next BeginFrame. The queues are drained separately, so a backlog of key events does
 * not hold up the pointer.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Camera.h"

namespace platform {

namespace {

struct KeyEvent {
    std::string name;
    bool down;
};

struct PointerEvent {
    Vector2 position;
    bool down;
    int id;
};

struct State {
    std::set<std::string> held, downNow, upNow;
    std::vector<KeyEvent> keyQueue;

    std::vector<PointerEvent> pointerQueue;
    Vector2 position{0.f};
    int primary = 0;  // the pointer driving button 0
    bool pointerHeld = false, pointerDownNow = false, pointerUpNow = false;
    std::set<int> otherFingers;  // down, but not the primary pointer: ignored until they lift
};

State& S() {
    static State s;
    return s;
}

// Folds ASCII letters by hand, so the result does not depend on the locale and other bytes pass
// through unchanged. Both injection and lookup go through it, which is what makes key names match
// in any case.
std::string Lower(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Stops at the first event that would change a key a second time, and everything behind it waits
// too, so the order across keys is kept. With w down, w up, d down queued, this frame applies w
// down alone and the next applies the other two.
void ApplyKeys(State& s) {
    std::set<std::string> changed;
    std::size_t i = 0;
    for (; i < s.keyQueue.size(); ++i) {
        const KeyEvent& e = s.keyQueue[i];
        if (e.down == (s.held.count(e.name) > 0)) continue;  // a repeat changes nothing
        if (changed.count(e.name)) break;                    // its second change waits a frame
        changed.insert(e.name);
        if (e.down) {
            s.held.insert(e.name);
            s.downNow.insert(e.name);
        } else {
            s.held.erase(e.name);
            s.upNow.insert(e.name);
        }
    }
    // The event that broke the loop is not counted in i, so it stays at the front for the next
    // frame.
    s.keyQueue.erase(s.keyQueue.begin(), s.keyQueue.begin() + static_cast<std::ptrdiff_t>(i));
}

void ApplyPointer(State& s) {
    std::size_t i = 0;
    bool changed = false;
    // The increment still runs after the event that sets changed, so that event counts as consumed
    // and is erased below.
    for (; i < s.pointerQueue.size() && !changed; ++i) {
        const PointerEvent& e = s.pointerQueue[i];
        if (s.pointerHeld && e.id != s.primary) {
            if (e.down) s.otherFingers.insert(e.id);
            else s.otherFingers.erase(e.id);
            continue;
        }
        if (!s.pointerHeld && s.otherFingers.count(e.id)) {  // an extra finger outlives the primary one
            if (!e.down) s.otherFingers.erase(e.id);
            continue;
        }
        // Set before the move test, so hover and drag moves both update it. For a press at (5, 5)
        // followed by a move to (9, 9), this frame reports (5, 5) and the move is read in the
        // next.
        s.position = e.position;
        if (e.down == s.pointerHeld) continue;  // a move
        s.primary = e.id;
        s.pointerHeld = e.down;
        (e.down ? s.pointerDownNow : s.pointerUpNow) = true;
        changed = true;  // later events wait for the next frame
    }
    s.pointerQueue.erase(s.pointerQueue.begin(), s.pointerQueue.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

bool Input::GetKeyDown(std::string_view name) { return !keyboardCaptured && S().downNow.count(Lower(name)) > 0; }
// Axis names are matched exactly, unlike key names. Reading through GetKey makes both axes 0 while
// the keyboard is captured.
float Input::GetAxis(std::string_view name) {
    auto held = [](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b); };
    if (name == "Horizontal") return float(held("d", "right")) - float(held("a", "left"));
    if (name == "Vertical") return float(held("w", "up")) - float(held("s", "down"));
    return 0.f;
}

bool Input::GetKey(std::string_view name) { return !keyboardCaptured && S().held.count(Lower(name)) > 0; }
bool Input::GetKeyUp(std::string_view name) { return !keyboardCaptured && S().upNow.count(Lower(name)) > 0; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDownNow; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUpNow; }

Vector3 Input::mousePosition() { return {S().position.x, S().position.y, 0.f}; }

Vector3 Input::PointerWorldPosition() {
    Camera* cam = Camera::main();
    if (!cam) return Vector3(0.f);
    return cam->ScreenToWorldPoint(mousePosition());
}

// An extra finger still counts after the primary one lifts: this can return 1 while
// GetMouseButton(0) is false.
int Input::touchCount() {
    const int others = multiTouchEnabled ? static_cast<int>(S().otherFingers.size()) : 0;
    return (S().pointerHeld ? 1 : 0) + others;
}

void Input::InjectKey(std::string_view name, bool down) { S().keyQueue.push_back({Lower(name), down}); }

void Input::InjectPointer(Vector2 screenPosition, bool down, int pointerId) {
    S().pointerQueue.push_back({screenPosition, down, pointerId});
}

void Input::BeginFrame() {
    State& s = S();
    // Edges last one frame and must go before the Apply calls, which set the new ones; held keys
    // and the position carry over.
    s.downNow.clear();
    s.upNow.clear();
    s.pointerDownNow = s.pointerUpNow = false;
    ApplyKeys(s);
    ApplyPointer(s);
}

void Input::Reset() {
    S() = State{};
    multiTouchEnabled = true;
    keyboardCaptured = false;
}

}  // namespace platform
