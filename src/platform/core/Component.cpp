/*
 * Names components for logs and dumps, and runs the coroutines a Behaviour owns. StartRoutine
 * stores a routine in a slot and resumes it at once; ResumeRoutines later continues those whose
 * wait is over. Stopping only marks a slot, and CompactRoutines destroys marked ones once no
 * resume of this behaviour is under way.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

Transform& Component::transform() const { return _gameObject->transform(); }

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // With a null buffer the demangler allocates the result by malloc, hence the free below. If it
    // fails, the mangled name serves instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Keeps what follows the last "::", so "platform::Behaviour" becomes "Behaviour".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::Describe(nlohmann::json&) const {}

Behaviour::~Behaviour() {
    for (auto& slot : _routines)
        if (slot->handle) slot->handle.destroy();
}

bool Behaviour::isActiveAndEnabled() const { return enabled && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Routine not started: object '" + gameObject()->name + "' is inactive");
        return {};
    }
    static std::uint64_t nextId = 1;
    auto slot = std::make_unique<RoutineSlot>();
    // The slot now owns the coroutine frame, which is freed by CompactRoutines or the destructor.
    slot->handle = routine.Release();
    slot->id = RoutineId{nextId++};
    // Slots are allocated one by one, so this reference holds even if the routine starts others
    // and the list reallocates.
    RoutineSlot& ref = *slot;
    _routines.push_back(std::move(slot));
    gameObject()->scene().ListRoutineHolder(*this);
    // Copied now because a routine that finishes in its first run is freed by CompactRoutines
    // below; the caller then gets the id of a routine already gone.
    const RoutineId id = ref.id;
    Resume(ref);
    CompactRoutines();
    return id;
}

void Behaviour::StopRoutine(RoutineId id) {
    for (auto& slot : _routines)
        if (slot->id == id) slot->stopped = true;
    CompactRoutines();
}

void Behaviour::StopAllRoutines() {
    for (auto& slot : _routines) slot->stopped = true;
    CompactRoutines();
}

bool Behaviour::HasRoutines() const {
    return std::any_of(_routines.begin(), _routines.end(), [](auto& s) { return !s->stopped; });
}

void Behaviour::Resume(RoutineSlot& slot) {
    slot.running = true;
    // A count, not a flag: a routine may start another on the same behaviour, and the inner return
    // must not allow compaction while the outer one still runs.
    ++_resumeDepth;
    slot.handle.resume();
    --_resumeDepth;
    slot.running = false;
    auto& promise = slot.handle.promise();
    // An exception that escaped the routine is kept in its promise. Rethrowing it here gives
    // access to its message, and the failure ends this routine alone.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine of ") + TypeName() + " failed: " + e.what());
        } catch (...) {
            Debug::LogError(std::string("Routine of ") + TypeName() + " failed");
        }
        slot.stopped = true;
    }
    if (slot.handle.done()) slot.stopped = true;
}

void Behaviour::ResumeRoutines(bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    const std::int64_t frame = Time::frameCount();
    // Held for the whole walk, so that a stop made by a routine or a predicate cannot erase slots
    // and shift the indices.
    ++_resumeDepth;
    // Index walk: routines started while resuming are appended and wait for a later frame.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineSlot& slot = *_routines[i];
        if (slot.stopped || slot.running) continue;
        const RoutineWait& w = slot.handle.promise().wait;
        // EndOfFrame waits are taken only in the end-of-frame pass and other kinds only in the
        // normal one; neither resumes before earliestFrame.
        if (frame < w.earliestFrame || (w.kind == Kind::EndOfFrame) != endOfFrame) continue;
        bool due = false;
        switch (w.kind) {
            case Kind::Seconds: due = Time::timeAsDouble() >= w.until; break;
            case Kind::Realtime: due = Time::unscaledTimeAsDouble() >= w.until; break;
            case Kind::Until: due = !w.predicate || w.predicate(); break;
            default: due = true; break;
        }
        // The predicate runs caller code that may have stopped this very routine, so the mark is
        // checked again.
        if (due && !slot.stopped) Resume(slot);
        if (!gameObject()->activeInHierarchy()) break;  // deactivated by its own routine
    }
    --_resumeDepth;
    CompactRoutines();
}

void Behaviour::CompactRoutines() {
    // Marked slots stay listed until the outermost resume has ended and calls this again.
    if (_resumeDepth > 0) return;
    // A running routine's frame is freed only once it has suspended again.
    std::erase_if(_routines, [](const std::unique_ptr<RoutineSlot>& s) {
        if (!s->stopped || s->running) return false;
        s->handle.destroy();
        return true;
    });
}

void Behaviour::Describe(nlohmann::json& out) const { out["enabled"] = enabled; }

}  // namespace platform
