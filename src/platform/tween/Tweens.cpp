/*
 * Owns the one list of running tween cores, adds to it and drives it. Register and NewSequence
 * append a core, which the list and the returned handle then share, so a tween runs on after its
 * handle is dropped. Killing only marks a core dead. Update advances the entries in order and then
 * has Compact take the dead ones out, which is done only while no walk or callback is running.
 * Loops that can run callbacks therefore go by index up to a count taken first, and hold their own
 * pointer to the current core.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ValueTween.h"

namespace platform {

namespace {

// T is deduced from the getter, the setter and the end value, so the three must agree. ValueTween
// raises a negative duration to 0, and such a tween ends as soon as its delay is over.
template <class T>
Tween MakeValueTween(TweenGetter<T> getter, TweenSetter<T> setter, const T& endValue, float duration) {
    return Tweens::Register(
        MakeTweenCore<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

}  // namespace

// Register a core once only: a second entry would advance it twice a frame.
Tween Tweens::Register(std::shared_ptr<TweenCore> core) {
    _active.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& endValue, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
}
Tween Tweens::To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& endValue, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration) {
    auto get = [getter] { return getter().a; };
    // Reads the colour afresh at each update, so another tween may change red, green or blue
    // meanwhile without being overwritten.
    auto set = [getter, setter](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To(std::move(get), std::move(set), endAlpha, duration);
}

Tween Tweens::Path(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, std::vector<Vector3> points,
                   float duration, PathMode mode) {
    return Register(MakeTweenCore<PathTween>(std::move(getter), std::move(setter), std::move(points), duration, mode));
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback) {
    // With zero duration, GoTo reaches the final state once the delay has passed: for a delay of
    // 0.5 and frames of 0.1, the fifth update calls back.
    return To([] { return 0.f; }, [](const float&) {}, 0.f, 0.f).SetDelay(delay).OnComplete(std::move(callback));
}

Tween Tweens::DelayedCall(float delay, const Object* owner, TweenCallback callback) {
    return DelayedCall(delay, TweenCallback{}).OnComplete(owner, std::move(callback));
}

Sequence Tweens::NewSequence() {
    auto core = MakeTweenCore<SequenceCore>();
    _active.push_back(core);
    return Sequence(std::move(core));
}

void Tweens::Update() {
    if (!Quiet()) return;  // asked from a callback: the walk in progress covers this frame
    ++_updateCount;
    // The double deltas: float ones summed over a long loop drift from game time.
    const double dt = Time::deltaTimeAsDouble(), unscaledDt = Time::unscaledDeltaTimeAsDouble();
    _updating = true;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = _active[i];  // the vector may grow meanwhile
        tween->Advance(dt, unscaledDt);
    }
    // Must come before Compact, which asserts Quiet.
    _updating = false;
    Compact();
}

void Tweens::Compact() {
    assert(Quiet() && "tweens are forgotten only while no callback runs");
    // One pass that keeps the live ones in order; the finished are released after it (a release
    // may end tweens of its own). The list of finished ones is kept between frames.
    static std::vector<std::shared_ptr<TweenCore>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        std::shared_ptr<TweenCore>& t = _active[i];
        // For live A, dead B, nested C, live D: B moves to dead, D swaps into its slot, and the
        // resize to 2 drops C. C gets no Release, because its sequence still needs its callbacks.
        if (t->IsActive() && !t->isNested())
            std::swap(_active[kept++], t);
        else if (!t->isNested())
            dead.push_back(std::move(t));
    }
    _active.resize(kept);
    for (std::size_t i = 0; i < dead.size(); ++i) dead[i]->Release();
    dead.clear();
}

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = _active[i];
        // A step is skipped because its sequence shares its bindings, so the sequence matches and
        // is killed whole.
        if (!tween->IsActive() || tween->isNested() || !tween->IsBoundTo(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;  // removal waits for the next Update: a callback of a killed tween may be running

}

void Tweens::KillAll(bool complete) {
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = _active[i];
        if (!tween->isNested()) tween->Kill(complete);
    }
}

int Tweens::ActiveCount() {
    // Killed tweens stay listed until Compact, so the list's size would count too many.
    return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                          [](const auto& t) { return t->IsActive() && !t->isNested(); }));
}

void Tweens::Clear() {
    KillAll(false);
    if (Quiet()) Compact();
}

}  // namespace platform
