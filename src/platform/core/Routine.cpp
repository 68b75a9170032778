#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_h) _h.destroy();
        _h = other._h;
        other._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

namespace routine_detail {

// Waits are measured against the clock at the moment of waiting; the microsecond of slack absorbs
// the rounding of summed frame times.
constexpr double kSlack = 1e-6;

RoutineWait SecondsWait(float seconds, bool realtime) {
    RoutineWait w;
    w.kind = realtime ? RoutineWait::Kind::Realtime : RoutineWait::Kind::Seconds;
    w.until = (realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + seconds - kSlack;
    w.earliestFrame = Time::frameCount() + 1;
    return w;
}

RoutineWait FrameWait(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    w.earliestFrame = Time::frameCount() + (kind == RoutineWait::Kind::EndOfFrame ? 0 : 1);
    return w;
}

}  // namespace routine_detail
}  // namespace platform
