#pragma once
// A timeline of tweens and callbacks placed at offsets; the sequence itself is a tween (delay,
// loops, ease, callbacks, time scale, clock) and may sit inside another sequence.
//
// Playing contract:
//  - Steps are kept in order of their start time (steps added at the same time keep the order in
//    which they were added); going forward they are brought up to the play head in that order,
//    going backward in the reverse order, so of two steps on one value the later one wins.
//  - A step starts (reads its start values) when the play head first reaches it.
//  - A callback fires when the play head passes its time: once per loop going forward, and going
//    backward as well in Yoyo loops (not again at the turning point).
//  - Restart (and Incremental) loops rewind every step silently to its start, in reverse order,
//    before the next loop.
//  - A step's own delay and loops count in its length; an endless step plays once. Its clock
//    choice and time scale are ignored: the sequence's own apply.
//  - Steps can be added until the sequence starts; a tween can be in one sequence only and must not
//    have started.
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Adds a step at `at` seconds; false (with a warning) when refused.
    bool Insert(double at, const std::shared_ptr<TweenCore>& step);
    bool Append(const std::shared_ptr<TweenCore>& step) { return Insert(_duration, step); }
    bool Join(const std::shared_ptr<TweenCore>& step) { return Insert(_lastStart, step); }
    bool InsertCallback(double at, TweenCallback callback);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);

    double Duration() const override { return _duration; }
    bool IsBoundTo(const Object& target) const override;
    void Release() override;

protected:
    void Apply(int loop, float easedT, bool fireCallbacks) override;

private:
    struct Step {
        double start;
        std::shared_ptr<TweenCore> tween;  // or a callback
        TweenCallback callback;
        bool passed = false;  // callbacks: the play head is beyond it in this loop
    };
    bool CanEdit(const char* what) const;
    void Place(Step step);
    bool BackwardLoop(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void MoveTo(double to, bool fireCallbacks);
    void Rewind();
    void TurnAt(double pos, bool nowBackward);

    PooledVector<Step> _steps;
    double _duration = 0;
    double _lastStart = 0;
    int _loop = -1;  // loop the play head is in; -1 before the first update
    double _pos = 0;
};

}  // namespace platform
