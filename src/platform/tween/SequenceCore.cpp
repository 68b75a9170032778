/*
 * Keeps steps sorted by start time and plays them by moving a play head over them. Edits are
 * accepted only before the start; they maintain the total length and the start of the last
 * addition, from which Append and Join take their positions. During play, Apply turns a loop
 * number and an eased share into a position, finishing the loops in between, and MoveTo brings the
 * steps to that position. The two rely on _loop, _pos and the callbacks' passed flags agreeing
 * with each other.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::CanEdit(const char* what) const {
    if (!IsActive()) return false;
    if (started() || isNested()) {
        Debug::LogWarning(std::string("Sequence: cannot ") + what +
                          " once the sequence has started or has been put in another sequence");
        return false;
    }
    return true;
}

void SequenceCore::Place(Step step) {
    // upper_bound lands behind equal starts: with starts 0, 1, 1, 2 a new 1 goes in at index 3, so
    // ties stay in the order they were added.
    const auto at = std::upper_bound(_steps.begin(), _steps.end(), step.start,
                                     [](double t, const Step& s) { return t < s.start; });
    _steps.insert(at, std::move(step));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& step) {
    if (!step || !CanEdit("add a tween")) return false;
    if (step.get() == this) {
        Debug::LogWarning("Sequence: a sequence cannot contain itself");
        return false;
    }
    // Together with CanEdit this also keeps cycles out: once B sits in A, B is nested and no
    // longer accepts A.
    if (step->isNested() || step->started() || !step->IsActive()) {
        Debug::LogWarning("Sequence: only a fresh tween that is in no other sequence can be added");
        return false;
    }
    // Has to come before Length() is read below: an endless step would make the timeline infinite
    // and leave no end to append at.
    if (step->loops <= 0 && step->Duration() > kTimeTolerance) {
        Debug::LogWarning("Sequence: an endless tween plays once inside a sequence");
        step->loops = 1;
    }
    at = std::max(0.0, at);
    step->AdoptBy(shared_from_this());
    AdoptBindingsOf(*step);
    Place({at, step, {}});
    _lastStart = at;
    _duration = std::max(_duration, at + step->Length());
    return true;
}

bool SequenceCore::InsertCallback(double at, TweenCallback callback) {
    if (!CanEdit("add a callback")) return false;
    at = std::max(0.0, at);
    Place({at, nullptr, std::move(callback)});
    _lastStart = at;
    _duration = std::max(_duration, at);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanEdit("add an interval")) return false;
    // Join after an interval starts with the interval, Append behind it: on a 2 s timeline, an
    // interval of 1 s makes them start at 2 and 3.
    _lastStart = _duration;
    _duration += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanEdit("add an interval")) return false;
    seconds = std::max(0.0, seconds);
    // Shifting all starts by the same amount keeps them sorted, so nothing has to be placed again.
    // _lastStart moves along, so that a later Join still meets the step it refers to.
    for (Step& s : _steps) s.start += seconds;
    _duration += seconds;
    _lastStart += seconds;
    return true;
}

bool SequenceCore::IsBoundTo(const Object& target) const {
    if (TweenCore::IsBoundTo(target)) return true;
    return std::any_of(_steps.begin(), _steps.end(),
                       [&](const Step& s) { return s.tween && s.tween->IsBoundTo(target); });
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Step& s : _steps)
        if (s.tween) s.tween->Release();
    _steps.clear();
}

void SequenceCore::Apply(int loop, float easedT, bool fireCallbacks) {
    if (_loop < 0 || loop < _loop) {
        if (_loop >= 0) Rewind();  // taken back by an enclosing sequence
        _loop = 0;
        _pos = 0;
    }
    while (_loop < loop) {
        // A jump over several loops plays each one to its far end instead of skipping it, so its
        // callbacks still get their turn. Going from loop 0 to loop 2 in Yoyo, the head runs to
        // _duration, back to 0, and then on to the new position.
        MoveTo(BackwardLoop(_loop) ? 0.0 : _duration, fireCallbacks);
        if (!IsActive()) return;
        ++_loop;
        if (loopType == LoopType::Yoyo) {
            TurnAt(_pos, BackwardLoop(_loop));
        } else {
            Rewind();
        }
    }
    MoveTo(_duration * static_cast<double>(easedT), fireCallbacks);
}

void SequenceCore::MoveTo(double to, bool fireCallbacks) {
    // Index loops: callbacks run in here, but steps cannot be added to a started sequence.
    if (to >= _pos) {
        for (std::size_t i = 0; i < _steps.size() && IsActive(); ++i) {
            Step& s = _steps[i];
            if (s.start > to + kTimeTolerance) break;
            if (!s.tween) {
                if (!s.passed) {
                    s.passed = true;
                    if (fireCallbacks && s.callback) Fire(s.callback);
                }
                continue;
            }
            // A step that the head jumped over still gets its end value: with start 1, length 0.5
            // and the head at 3, the offset 2 is clamped to 0.5. A later move to 4 gives 0.5 again
            // and leaves the step alone.
            const double local = std::clamp(to - s.start, 0.0, s.tween->Length());
            if (!s.tween->started() || local != s.tween->time()) s.tween->GoTo(local, fireCallbacks);
        }
    } else {
        for (std::size_t i = _steps.size(); i-- > 0 && IsActive();) {
            Step& s = _steps[i];
            if (!s.tween) {
                if (s.passed && s.start >= to - kTimeTolerance) {
                    s.passed = false;
                    if (fireCallbacks && s.callback) Fire(s.callback);
                }
                continue;
            }
            if (!s.tween->started()) continue;
            const double local = std::clamp(to - s.start, 0.0, s.tween->Length());
            if (local != s.tween->time()) s.tween->GoTo(local, fireCallbacks);
        }
    }
    _pos = to;
}

void SequenceCore::Rewind() {
    // The reverse order matters when two steps drive one value: the earlier step is put back last,
    // so its start value is the one that remains.
    for (std::size_t i = _steps.size(); i-- > 0;) {
        Step& s = _steps[i];
        if (!s.tween) {
            s.passed = false;
        } else if (s.tween->started() && s.tween->time() != 0.0) {
            s.tween->GoTo(0.0, false);
        }
    }
    _pos = 0;
}

// Going forward MoveTo fires callbacks not yet passed, going backward those already passed, so the
// flag is set to what the new direction skips. At the end of a 2 s timeline, a callback at 2
// becomes not passed before the head runs back.
void SequenceCore::TurnAt(double pos, bool nowBackward) {
    // The callbacks at the turning point fired on arrival; leaving it must not fire them again.
    for (Step& s : _steps)
        if (!s.tween && std::abs(s.start - pos) <= kTimeTolerance) s.passed = !nowBackward;
}

}  // namespace platform
