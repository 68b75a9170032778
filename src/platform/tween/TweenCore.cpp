#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {
// Destroy marks only the object it is given; its children go with it at the end of the frame.
bool MarkedForDestroy(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        if (o->isDestroying()) return true;
    return false;
}

// A component destroyed on its own is marked but stays on its object until the end of the frame;
// the object's finds skip marked components, which is the only public sign of the mark.
bool ComponentMarked(const Component& component) { return component.isDestroying(); }

// Keeps the count of running callbacks right when a callback throws.
struct CallbackScope {
    explicit CallbackScope(int& depth) : _depth(depth) { ++_depth; }
    ~CallbackScope() { --_depth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    int& _depth;
};
}  // namespace

TweenCore::TweenCore() : ease(Tweens::defaultEase) {}

bool TweenCore::Binding::Alive() const {
    if (!target) return false;
    if (component && ComponentMarked(*component)) return false;
    return !object || !MarkedForDestroy(*object);
}

void TweenCore::Bind(const Object& target) {
    Binding b{Handle<const Object>(&target)};
    if (const auto* object = dynamic_cast<const GameObject*>(&target)) {
        b.object = object;
    } else if (const auto* component = dynamic_cast<const Component*>(&target); component && component->gameObject()) {
        b.object = component->gameObject();
        // A transform lives exactly as long as its object: no need to look for its own mark.
        if (!dynamic_cast<const Transform*>(component)) b.component = component;
    }
    AddBinding(b);
    // The sequences above it are bound too (see AdoptBindingsOf).
    for (auto owner = _owner.lock(); owner; owner = owner->_owner.lock()) owner->AddBinding(b);
}

void TweenCore::AddBinding(const Binding& b) {
    // Bound twice to the same thing (a transform and its owner's callback, say): one check a frame.
    for (const Binding& had : _bindings)
        if (had.object == b.object && had.component == b.component && had.target == b.target) return;
    _bindings.push_back(b);
}

void TweenCore::AdoptBindingsOf(const TweenCore& step) {
    for (const Binding& b : step._bindings) AddBinding(b);
}

bool TweenCore::IsBoundTo(const Object& target) const {
    const Handle<const Object> handle(&target);
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.target == handle || (b.object == &target && b.target);
    });
}

bool TweenCore::BindingsAlive() const {
    return std::all_of(_bindings.begin(), _bindings.end(), [](const Binding& b) { return b.Alive(); });
}

TweenCore& TweenCore::Outermost() {
    TweenCore* t = this;
    while (auto owner = t->_owner.lock()) t = owner.get();
    return *t;
}

bool TweenCore::Fire(const TweenCallback& callback) {
    TweenCore& outermost = Outermost();
    if (!outermost.BindingsAlive()) {
        outermost._killed = true;
        return false;
    }
    if (callback) {
        CallbackScope scope(_callbacksRunning);
        callback();
    }
    return IsActive();
}

void TweenCore::From() { Debug::LogWarning("Tween: From() is not available for this kind of tween"); }

double TweenCore::Length() const {
    const double d = Duration();
    if (d <= kTimeTolerance) return delay;
    if (loops <= 0) return std::numeric_limits<double>::infinity();
    return delay + d * loops;
}

bool TweenCore::IsActive() const {
    if (_killed) return false;
    if (!_nested) return true;
    auto owner = _owner.lock();
    return owner && owner->IsActive();
}

bool TweenCore::IsPlaying() const {
    if (!IsActive() || _paused) return false;
    if (!_nested) return true;
    auto owner = _owner.lock();
    return owner && owner->IsPlaying();
}

void TweenCore::SetPaused(bool paused) {
    if (_nested) {
        Debug::LogWarning("Tween: a tween inside a sequence is paused and played through its sequence");
        return;
    }
    _paused = paused;
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (_nested) {
        Debug::LogWarning("Tween: a tween inside a sequence is killed and completed through its sequence");
        return;
    }
    if (_completing) {
        // Asked from one of its own callbacks while it runs to its end: a plain kill stops the
        // rest of the way; another completion is the one already under way.
        if (!complete) _killed = true;
        return;
    }
    if (complete && BindingsAlive()) {
        _completing = true;
        const bool endless = loops <= 0 && Duration() > kTimeTolerance;
        GoTo(endless ? EndOfCurrentLoop() : Length(), true);
        if (!_killed && endless && !_completeFired) {
            _completeFired = true;
            Fire(onComplete);
        }
        _completing = false;
    }
    _killed = true;
}

double TweenCore::EndOfCurrentLoop() const {
    const double d = Duration();
    const double pos = std::max(0.0, _time - delay);
    const double loopsDone = std::max(1.0, std::ceil((pos - kTimeTolerance) / d));
    return delay + loopsDone * d;
}

void TweenCore::Advance(double scaledDeltaTime, double unscaledDeltaTime) {
    if (_killed || _nested) return;
    if (!BindingsAlive()) {
        _killed = true;
        return;
    }
    if (_paused) return;
    const double dt = (unscaledTime ? unscaledDeltaTime : scaledDeltaTime) * std::max(0.0, double(timeScale));
    if (dt <= 0 && _started) return;
    GoTo(_time + dt, true);
    if (_finished) _killed = true;
}

void TweenCore::GoTo(double time, bool fireCallbacks) {
    time = std::clamp(time, 0.0, Length());
    const bool forward = time >= _time;
    _time = time;
    double pos = time - delay;
    if (pos < -kTimeTolerance) {
        // Taken back into the delay by an enclosing sequence: show the start again.
        if (_started) Apply(0, 0.f, fireCallbacks);
        _finished = _completeFired = false;
        return;
    }
    pos = std::max(pos, 0.0);
    if (!_started) {
        _started = true;
        Startup();
        if (fireCallbacks && onStart && !Fire(onStart)) return;
    }

    const double d = Duration();
    int loop = 0;
    double raw = 1;
    bool final = true;
    if (d <= kTimeTolerance) {
        loop = std::max(loops, 1) - 1;
    } else if (loops > 0 && pos >= d * loops - kTimeTolerance) {
        loop = loops - 1;
    } else {
        final = false;
        loop = static_cast<int>(std::floor((pos + kTimeTolerance) / d));
        const double within = pos - loop * d;
        if (within <= kTimeTolerance && loop > 0) {
            --loop;  // on a boundary the loop that just ended shows its end value
        } else {
            raw = std::clamp(within / d, 0.0, 1.0);
        }
    }
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(loop, EaseValue(ease, static_cast<float>(backward ? 1.0 - raw : raw)), fireCallbacks);
    if (!IsActive()) return;
    if (fireCallbacks && onUpdate && !Fire(onUpdate)) return;
    _finished = final;
    if (!final) {
        _completeFired = false;
        return;
    }
    if (forward && !_completeFired) {
        _completeFired = true;
        if (fireCallbacks && onComplete) Fire(onComplete);
    }
}

void TweenCore::AdoptBy(const std::shared_ptr<TweenCore>& owner) {
    _owner = owner;
    _nested = true;
}

bool TweenCore::HasAncestor(const TweenCore* candidate) const {
    for (auto o = _owner.lock(); o; o = o->_owner.lock())
        if (o.get() == candidate) return true;
    return false;
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

}  // namespace platform
