#pragma once
// Components and behaviours.
//
// Lifecycle of a Behaviour, in the frame order of FrameLoop.h:
//   Awake()      once, when the behaviour exists on an object that is active in the scene; while a
//                scene or a template is being built, after the whole build (so partners exist);
//                on an inactive object, when the object first becomes active.
//   Start()      once, before its first Update, when enabled and active.
//   Update()     every frame while enabled and active.
//   OnDestroy()  once, when the scene frees it (only if it was awoken).
// Events: OnTriggerEnter after the physics step; pointer press/drag/release on the object's
// collider (see platform/input/PointerEvents.h); the UI's handler interfaces (platform/ui).
//
// Contract: no event (input, pointer, trigger, UI) reaches a behaviour before its Start has run.
// The frame loop runs the pending Starts at every point where events are about to be delivered
// to behaviours made since the last such point: before the UI's input dispatch, between the UI's
// and the world colliders' pointer events, before Update, and again before the physics step
// (FrameLoop.h). So an object made in an Update, a routine, a tween or a button callback is
// started before the step that could report its first trigger enter, and a popup made by a UI
// press is started before a world collider under the pointer hears of that press. Starts that
// make more objects are followed within the same start point. hasStarted() lets an event source
// skip a behaviour added or enabled in the middle of its own delivery.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Scene;

// What a component is, for the engine's walks that visit every component of many objects (the
// physics world's change marks, the UI layout) and must not cast each one to find out. Set once,
// by the constructor of the kind; a subclass carries its base's kinds.
enum class ComponentKind : std::uint16_t {
    Collider = 1 << 0,
    RectTransform = 1 << 1,
    Selectable = 1 << 2,
    ContentSizeFitter = 1 << 3,
    LayoutGroup = 1 << 4,
    Canvas = 1 << 5,
    Text = 1 << 6,
    CanvasGroup = 1 << 7,
    Rigidbody = 1 << 8,
};

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    bool is(ComponentKind kind) const { return (_kinds & static_cast<std::uint16_t>(kind)) != 0; }
    Transform& transform() const;
    // The type's name without namespaces, as the dump shows it.
    std::string TypeName() const;
    // A component adds its public state to the headless dump here.
    virtual void Describe(nlohmann::json& out) const;

    // Destroy has been called on this component (it is freed at the end of the frame).
    bool isDestroying() const { return _destroyQueued; }

protected:
    Component() = default;
    void AddKind(ComponentKind kind) { _kinds |= static_cast<std::uint16_t>(kind); }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    std::uint32_t _attachSeq = 0;  // attach order within its object (hierarchy order of finds)
    bool _destroyQueued = false;
    std::uint16_t _kinds = 0;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled = true;
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return _started; }

    virtual void Awake() {}
    virtual void Start() {}
    // A class without an Update of its own is called once: the scene then leaves it out of the
    // frame's update walk (a crowded battle has thousands of behaviours, most with nothing to do).
    virtual void Update() { _updateIsEmpty = true; }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // Runs the routine at once up to its first wait. Refused (with a warning) on an inactive object.
    RoutineId StartRoutine(Routine routine);
    // Safe from inside the routine itself: it is abandoned at its current wait.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool HasRoutines() const;

    void Describe(nlohmann::json& out) const override;

private:
    friend class Scene;
    friend class GameObject;
    struct RoutineSlot {
        Routine::HandleType handle;
        RoutineId id;
        bool running = false;
        bool stopped = false;
        static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
        static void operator delete(void* slot, std::size_t bytes) noexcept { PoolRelease(slot, bytes); }
    };
    // Resumes the routines whose wait is over; endOfFrame picks the EndOfFrame waits.
    void ResumeRoutines(bool endOfFrame);
    void Resume(RoutineSlot& slot);
    void CompactRoutines();

    PooledVector<std::unique_ptr<RoutineSlot>> _routines;
    int _resumeDepth = 0;  // routines of this behaviour are running: the list must not shrink
    std::size_t _registryIndex = 0;  // place in the scene's list of behaviours
    std::size_t _updaterIndex = 0;   // place in the scene's list of behaviours to update
    bool _updateIsEmpty = false;     // the class has no Update of its own (set by the first call)
    bool _routineHolder = false;     // listed in the scene's behaviours that have routines
    bool _awoken = false;
    bool _started = false;
    bool _onDestroyDone = false;
};

}  // namespace platform
