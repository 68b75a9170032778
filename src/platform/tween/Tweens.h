#pragma once
// The tween manager and the generic ways to make tweens.
//
// Every tween made here starts playing at once (at the next tween step of the frame loop) and is
// killed when it completes. Tweens reach their value through a getter and a setter, so any module
// can animate its own properties: bind such a tween to the object that owns the property
// (SetTarget), or it keeps calling the setter after that object is gone.
//   Tweens::To([cam] { return cam->orthographicSize; }, [cam](float v) { cam->orthographicSize = v; }, 70.f, 0.4f)
//       .SetTarget(*cam).SetDelay(0.25f);
// Eases: tweens that name none use Tweens::defaultEase, OutQuad unless the game changes it before
// making its tweens; sequences use Linear.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

template <class T>
using TweenGetter = InlineFunction<T()>;
template <class T>
using TweenSetter = InlineFunction<void(const T&)>;

struct Tweens {
    static inline Ease defaultEase = Ease::OutQuad;

    // Frame step 5: advances every tween by this frame's time, game or unscaled, taken from Time's
    // double-precision clocks. Walks a snapshot: tweens made during the walk first advance next
    // frame; kills during the walk take effect at once, removal after the walk. Called again from a
    // tween callback it does nothing (the walk in progress, or the callback's caller, owns the list).
    static void Update();
    // How many times Update has run (lets a test harness see whether the frame loop drives tweens).
    static std::int64_t updateCount() { return _updateCount; }

    static Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue, float duration);
    static Tween To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& endValue, float duration);
    static Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue, float duration);
    static Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& endValue, float duration);
    // Only the alpha of a colour reached through getter and setter (the other channels are left as
    // they are at each update).
    static Tween ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration);
    // Through `points` in straight segments, from where the getter says the target is at the start.
    static Tween Path(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, std::vector<Vector3> points,
                      float duration, PathMode mode = PathMode::ConstantSpeed);
    // Calls `callback` after `delay` seconds (a tween without value: all options apply).
    static Tween DelayedCall(float delay, TweenCallback callback);
    // The same, bound to `owner` (a behaviour calling back into itself passes `this`): never called
    // once the owner is destroyed. See Tween.h.
    static Tween DelayedCall(float delay, const Object* owner, TweenCallback callback);
    static Sequence NewSequence();
    // Starts a tween of a kind made elsewhere (a TweenCore subclass).
    static Tween Register(std::shared_ptr<TweenCore> core);

    // Kills every tween bound to `target` (tweens of a transform are bound to it) or, when target is
    // a GameObject, to any of its components; complete = true completes them instead. Returns how
    // many.
    static int Kill(const Object& target, bool complete = false);
    // Kills every tween (the scene manager does it when a scene unloads); complete = true completes
    // each instead, and tweens made by those completions live on. Safe from inside a tween callback
    // and during Update: the kills take effect at once, the removal waits until no callback runs.
    static void KillAll(bool complete = false);
    // Top-level tweens and sequences that are alive.
    static int ActiveCount();
    // Kills every tween without callbacks and forgets them (engine reset, tests). From a callback or
    // during Update, the forgetting waits for the next Update, as after KillAll.
    static void Clear();

private:
    // Whether the list may shrink and callbacks be dropped now.
    static bool Quiet() { return !_updating && TweenCore::callbacksRunning() == 0; }
    static void Compact();

    static inline std::vector<std::shared_ptr<TweenCore>> _active;
    static inline bool _updating = false;
    static inline std::int64_t _updateCount = 0;
};

}  // namespace platform
