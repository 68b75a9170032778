#pragma once
// A handle to a sequence: tweens and callbacks laid out on one timeline, played as one tween.
// Made by Tweens::NewSequence(); the playing rules are in SequenceCore.h. Sequences default to a
// Linear ease over their whole timeline (each step keeps its own ease).
//   Sequence s = Tweens::NewSequence()
//       .Append(TransformTweens::Scale(t, 1.2f, 0.1f))
//       .Append(TransformTweens::Scale(t, 1.f, 0.1f))
//       .OnComplete([] { ... });
#include <functional>
#include <memory>

#include "platform/tween/BasicTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace platform {

class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : BasicTween(std::move(core)) {}

    // At the end of the timeline so far (intervals included).
    Sequence Append(const Tween& tween) const;
    // At the start time of the step, callback or interval added last.
    Sequence Join(const Tween& tween) const;
    // At `atPosition` seconds from the start of the timeline.
    Sequence Insert(float atPosition, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything already placed later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atPosition, TweenCallback callback) const;
    // The same, binding the whole sequence to `owner`, the object the callback reaches into (a
    // behaviour passes `this`): the sequence dies with it (see Tween.h).
    Sequence AppendCallback(const Object* owner, TweenCallback callback) const;
    Sequence InsertCallback(float atPosition, const Object* owner, TweenCallback callback) const;

    // A sequence can be a step of another sequence.
    operator Tween() const { return Tween(_core); }

private:
    SequenceCore* timeline() const { return static_cast<SequenceCore*>(_core.get()); }
};

}  // namespace platform
