#pragma once
// Routines: C++20 coroutines owned by one behaviour, resumed by the scene between frames.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//   StartRoutine(Blink());
//
// Write routines as member functions or free functions taking their arguments by value: a
// coroutine lambda with captures dangles once the lambda object is gone.
//
// Resume points: WaitForSeconds (game time), WaitForSecondsRealtime (unscaled time), NextFrame and
// WaitUntil resume after the behaviours' Update of a later frame; EndOfFrame resumes after
// rendering of the current frame. A wait of s seconds started at time t resumes in the first frame
// whose time reaches t + s (within a microsecond, so 30 steps of 1/60 s make 0.5 s).
#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/core/InlineFunction.h"

namespace platform {

struct RoutineWait {
    enum class Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;                 // Seconds / Realtime: the time to reach
    std::int64_t earliestFrame = 0;   // never resumes before this frame
    InlineFunction<bool()> predicate;  // Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // A routine's frame comes from the engine's pool: slows and burns start them on every hit.
        static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { PoolRelease(frame, bytes); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _h(other._h) { other._h = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    HandleType Release() {
        HandleType h = _h;
        _h = nullptr;
        return h;
    }

private:
    explicit Routine(HandleType h) : _h(h) {}
    HandleType _h;
};

// Identifies a started routine for StopRoutine; 0 is no routine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace routine_detail {
RoutineWait SecondsWait(float seconds, bool realtime);
RoutineWait FrameWait(RoutineWait::Kind kind);
}  // namespace routine_detail

template <class Derived>
struct RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const { h.promise().wait = static_cast<const Derived*>(this)->Make(); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : RoutineAwaitable<WaitForSeconds> {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    RoutineWait Make() const { return routine_detail::SecondsWait(seconds, false); }
};
struct WaitForSecondsRealtime : RoutineAwaitable<WaitForSecondsRealtime> {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    RoutineWait Make() const { return routine_detail::SecondsWait(seconds, true); }
};
struct NextFrame : RoutineAwaitable<NextFrame> {
    RoutineWait Make() const { return routine_detail::FrameWait(RoutineWait::Kind::NextFrame); }
};
struct EndOfFrame : RoutineAwaitable<EndOfFrame> {
    RoutineWait Make() const { return routine_detail::FrameWait(RoutineWait::Kind::EndOfFrame); }
};
struct WaitUntil : RoutineAwaitable<WaitUntil> {
    InlineFunction<bool()> predicate;
    explicit WaitUntil(InlineFunction<bool()> p) : predicate(std::move(p)) {}
    RoutineWait Make() const {
        RoutineWait w = routine_detail::FrameWait(RoutineWait::Kind::Until);
        w.predicate = predicate;
        return w;
    }
};

}  // namespace platform
