#pragma once
// The options and controls that tweens and sequences share, on a handle. A handle is a cheap
// shared reference: copies name the same tween; a default-made handle names none, and every call on
// it does nothing (IsActive() is false). The setters return the handle, so that calls chain:
//   Tween t = TransformTweens::LocalMoveZ(icon, 0.5f, 0.15f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace platform {

template <class Self>
class BasicTween {
public:
    Self SetEase(Ease ease) const { return Set([&](TweenCore& c) { c.ease = ease; }); }
    // Seconds before the tween starts (on the tween's own clock).
    Self SetDelay(float seconds) const { return Set([&](TweenCore& c) { c.delay = std::max(0.f, seconds); }); }
    // loops: how many times to play; -1 for ever (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Set([&](TweenCore& c) {
            c.loops = loops < 0 ? -1 : std::max(loops, 1);
            c.loopType = type;
        });
    }
    // true: runs on unscaled time, so it plays while Time::timeScale is 0.
    Self SetUpdate(bool unscaledTime) const { return Set([&](TweenCore& c) { c.unscaledTime = unscaledTime; }); }
    // This tween's own speed factor, on top of its clock; may change while it plays (0 holds it).
    Self SetTimeScale(float scale) const { return Set([&](TweenCore& c) { c.timeScale = std::max(0.f, scale); }); }
    // The end value is an offset from the value the tween starts from. Set it before From().
    Self SetRelative(bool relative = true) const { return Set([&](TweenCore& c) { c.relative = relative; }); }
    // Binds the tween to a scene object or component: once it is destroyed, the tween dies silently
    // (see Tween.h). Bindings add up.
    Self SetTarget(const Object& target) const { return Set([&](TweenCore& c) { c.Bind(target); }); }
    // Plays from the given value to the current one; the target jumps to the given value now.
    Self From() const { return Set([](TweenCore& c) { c.From(); }); }
    // Once, when the tween starts (after its delay).
    Self OnStart(TweenCallback callback) const {
        return Set([&](TweenCore& c) { c.onStart = std::move(callback); });
    }
    // After every update of the value.
    Self OnUpdate(TweenCallback callback) const {
        return Set([&](TweenCore& c) { c.onUpdate = std::move(callback); });
    }
    // Once, at the end of the last loop (or at Complete / Kill(true)); never when killed otherwise.
    Self OnComplete(TweenCallback callback) const {
        return Set([&](TweenCore& c) { c.onComplete = std::move(callback); });
    }
    // The same callbacks, with the tween bound to `owner`, the object the callback reaches into: a
    // behaviour writes OnComplete(this, [this] { ... }). The tween dies with the owner, so the
    // callback never runs once the owner is destroyed (see Tween.h).
    Self OnStart(const Object* owner, TweenCallback callback) const {
        return BindOwner(owner).OnStart(std::move(callback));
    }
    Self OnUpdate(const Object* owner, TweenCallback callback) const {
        return BindOwner(owner).OnUpdate(std::move(callback));
    }
    Self OnComplete(const Object* owner, TweenCallback callback) const {
        return BindOwner(owner).OnComplete(std::move(callback));
    }
    Self Pause() const { return Set([](TweenCore& c) { c.SetPaused(true); }); }
    Self Play() const { return Set([](TweenCore& c) { c.SetPaused(false); }); }

    // Stops the tween where it stands (no callback); complete = true jumps to the end first and
    // calls OnComplete. Safe from inside any callback.
    void Kill(bool complete = false) const {
        if (_core) _core->Kill(complete);
    }
    void Complete() const { Kill(true); }

    bool IsActive() const { return _core && _core->IsActive(); }
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    float timeScale() const { return _core ? _core->timeScale : 1.f; }
    // Seconds of one loop, or of all loops and the delay; infinity when endless.
    double Duration(bool includeLoops = true) const {
        if (!_core) return 0;
        return includeLoops ? _core->Length() : _core->Duration();
    }
    // Seconds played on the tween's own clock, delay included.
    double Elapsed() const { return _core ? _core->time() : 0; }

    const std::shared_ptr<TweenCore>& core() const { return _core; }
    bool operator==(const BasicTween& other) const { return _core == other._core; }

protected:
    BasicTween() = default;
    explicit BasicTween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Self BindOwner(const Object* owner) const {
        assert(owner && "a callback's owner must be a live object (pass `this`)");
        if (!owner) return static_cast<const Self&>(*this);
        return SetTarget(*owner);
    }

    template <class F>
    Self Set(F&& change) const {
        if (_core) change(*_core);
        return static_cast<const Self&>(*this);
    }

    std::shared_ptr<TweenCore> _core;
};

}  // namespace platform
