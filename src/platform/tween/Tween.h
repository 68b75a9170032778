#pragma once
// A handle to one tween: see BasicTween.h for what it offers, Tweens.h, TransformTweens.h,
// UITweens.h and CameraTweens.h for how tweens are made, and TweenCore.h for the timing contract.
//
// Lifetime contract: tweens and their callbacks never outlive what they are bound to.
//  - A tween is bound to objects: by SetTarget(object or component), by the callback forms that
//    name an owner (OnStart / OnUpdate / OnComplete(owner, callback), Sequence::AppendCallback and
//    InsertCallback with an owner, Tweens::DelayedCall(delay, owner, callback)), and by every
//    shortcut that animates a target (TransformTweens, UITweens, CameraTweens bind to their target).
//    A sequence is bound to its own bindings and to every binding of its steps.
//  - Once any bound object is destroyed - Destroy called on it or on an object above it (a
//    component: on it or on its object), or freed - the tween is dead: it is killed without any
//    further callback and without touching its target. This is checked at every update and again
//    before each callback, so a callback that destroys an owner stops that owner's tweens within
//    the same frame. Complete() on such a tween does nothing.
//  - So a behaviour whose callback reaches into itself writes the owner form:
//        TransformTweens::LocalMoveZ(t, 36.f, 0.4f).OnComplete(this, [this] { OnCameraMoved(); });
//    A plain OnComplete([this] { ... }) is bound only to what the tween animates, and calls into a
//    freed behaviour if the behaviour dies first.
//  - Handles never keep a tween alive for the manager: a dead tween drops its callbacks (and what
//    they capture) once no tween callback is running.
#include "platform/tween/BasicTween.h"

namespace platform {

class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : BasicTween(std::move(core)) {}
};

}  // namespace platform
