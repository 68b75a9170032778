#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

TweenCore::TweenCore() : ease(Tweens::defaultEase) {}

void TweenCore::Bind(const Object& target) { _bindings.push_back(target.liveness()); }

bool TweenCore::IsBoundTo(const Object& target) const {
    const std::weak_ptr<void> token = target.liveness();
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const auto& b) { return SameOwner(b, token); });
}

bool TweenCore::BindingsAlive() const {
    return std::none_of(_bindings.begin(), _bindings.end(), [](const auto& b) { return b.expired(); });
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
    if (complete && BindingsAlive()) {
        const bool endless = loops <= 0 && Duration() > kTimeTolerance;
        GoTo(endless ? EndOfCurrentLoop() : Length(), true);
        if (!_killed && endless && !_completeFired) {
            _completeFired = true;
            if (onComplete) onComplete();
        }
    }
    _killed = true;
}

double TweenCore::EndOfCurrentLoop() const {
    const double d = Duration();
    const double pos = std::max(0.0, _time - delay);
    const double loopsDone = std::max(1.0, std::ceil((pos - kTimeTolerance) / d));
    return delay + loopsDone * d;
}

void TweenCore::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    if (_killed || _nested) return;
    if (!BindingsAlive()) {
        _killed = true;
        return;
    }
    if (_paused) return;
    const double dt =
        static_cast<double>(unscaledTime ? unscaledDeltaTime : scaledDeltaTime) * std::max(0.f, timeScale);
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
        if (fireCallbacks && onStart) {
            onStart();
            if (_killed) return;
        }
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
    if (_killed) return;
    if (fireCallbacks && onUpdate) {
        onUpdate();
        if (_killed) return;
    }
    _finished = final;
    if (!final) {
        _completeFired = false;
        return;
    }
    if (forward && !_completeFired) {
        _completeFired = true;
        if (fireCallbacks && onComplete) onComplete();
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
