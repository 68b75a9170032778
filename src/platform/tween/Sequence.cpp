/*
 * Passes timeline edits made on the handle to the shared SequenceCore, which decides whether to
 * accept them. The handle comes back even when it is empty or the core refuses, so a chain of
 * calls carries on and the refused step is simply left out.
 */
#include "platform/tween/Sequence.h"

namespace platform {

Sequence Sequence::Append(const Tween& tween) const {
    if (_core) timeline()->Append(tween.core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (_core) timeline()->Join(tween.core());
    return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    if (_core) timeline()->Insert(atPosition, tween.core());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (_core) timeline()->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (_core) timeline()->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    // Duration() includes trailing intervals: after a 0.5 s tween and a 0.2 s interval the
    // callback lands at 0.7 s.
    if (_core) timeline()->InsertCallback(timeline()->Duration(), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback callback) const {
    if (_core) timeline()->InsertCallback(atPosition, std::move(callback));
    return *this;
}

Sequence Sequence::AppendCallback(const Object* owner, TweenCallback callback) const {
    // Binds only once the callback is in; otherwise the owner's destruction would kill a sequence
    // that does not hold its callback.
    if (_core && timeline()->InsertCallback(timeline()->Duration(), std::move(callback))) BindOwner(owner);
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, const Object* owner, TweenCallback callback) const {
    if (_core && timeline()->InsertCallback(atPosition, std::move(callback))) BindOwner(owner);
    return *this;
}

}  // namespace platform
