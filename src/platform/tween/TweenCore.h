#pragma once
// The timeline that every tween and sequence shares: delay, duration, loops, ease, callbacks, the
// objects it is bound to, and its play state. Game code holds tweens through the Tween and
// Sequence handles (Tween.h, Sequence.h); this is the engine side, which kinds of tween derive from.
//
// Timing contract:
//  - A top-level tween advances once per frame, at the tween step of the frame loop, by its clock
//    (game time, or unscaled time after SetUpdate(true)) times its timeScale. A tween created during
//    a frame first advances at the next tween step.
//  - Start values are read when the tween starts, that is once its delay is over (a tween inside a
//    sequence: when the sequence first reaches it), so chained steps start where the last one ended.
//  - Time is kept in double precision and compared with a tolerance of kTimeTolerance, so a tween
//    whose delay and duration are whole numbers of frames ends on that frame, on its exact end value.
//  - At a loop boundary the value shown is that loop's end; the next loop begins on the next update.
//  - At its end a tween shows its final value, calls OnUpdate, then OnComplete once, and is killed.
//  - Frame times are read from Time's double-precision clocks, so a tween's time does not drift
//    from game time however long it loops.
//  - Bindings (the lifetime contract is stated in Tween.h): a tween bound to objects is killed
//    silently, without callbacks and without touching its target, once any of them is destroyed:
//    Destroy called on it (or on an object above it), or freed. It is checked at every update and
//    before every callback. A sequence is bound to every object its steps are bound to.
//  - Callbacks may kill, complete and make tweens, and call Tweens::KillAll or Tweens::Clear: a tween
//    being completed is not completed again, and dead tweens are forgotten only once no callback runs.
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/InlineFunction.h"
#include "platform/core/Object.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

// A tween's callback: held inside the tween (InlineFunction.h), not on the heap.
using TweenCallback = Callback;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    static constexpr double kTimeTolerance = 1e-5;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. The handles set them; they are read at every update, except that a tween inside a
    // sequence must be set up before it is added (the sequence measures it then).
    Ease ease;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    float timeScale = 1;
    bool relative = false;  // the end value is an offset from the start value
    TweenCallback onStart, onUpdate, onComplete;

    // Binds the tween to one more object (earlier bindings stay). A component binds its object too.
    void Bind(const Object& target);
    // Bound to `target` itself or, for a GameObject, to one of its components.
    virtual bool IsBoundTo(const Object& target) const;
    bool BindingsAlive() const;

    // The end value becomes the start value and the current value the end; the target jumps to the
    // start at once. Only before the tween has started; not for sequences and paths.
    virtual void From();

    // One loop, in seconds (delay excluded).
    virtual double Duration() const = 0;
    // Delay and every loop; infinity for an endless tween.
    double Length() const;

    bool IsActive() const;  // not killed, and (inside a sequence) its sequence is active
    bool IsPlaying() const;
    bool isNested() const { return _nested; }
    bool started() const { return _started; }
    bool finished() const { return _finished; }
    double time() const { return _time; }  // seconds since creation on the tween's own clock, delay included

    void SetPaused(bool paused);
    // complete: jump to the end (the end of the current loop for an endless tween), firing the
    // callbacks on the way and OnComplete, then kill. Ignored on a tween inside a sequence.
    void Kill(bool complete);

    // Engine: the tween step (top-level tweens only).
    void Advance(double scaledDeltaTime, double unscaledDeltaTime);
    // Engine: puts the play head at `time` (delay included, clamped to the length) and shows that
    // state. Callbacks fire only when fireCallbacks is set; OnComplete only when moving forward.
    void GoTo(double time, bool fireCallbacks);
    // Engine: the tween now belongs to a sequence, which drives it.
    void AdoptBy(const std::shared_ptr<TweenCore>& owner);
    bool HasAncestor(const TweenCore* candidate) const;
    // Engine: the tween is dead and forgotten by the manager; drop callbacks (and steps), which may
    // hold handles to it.
    virtual void Release();
    // Engine: how many tween callbacks are running now (nested calls count each).
    static int callbacksRunning() { return _callbacksRunning; }

protected:
    TweenCore();
    // Reads the start values.
    virtual void Startup() {}
    // Shows loop `loop` at eased progress `easedT` (0 = that loop's start value, 1 = its end value).
    virtual void Apply(int loop, float easedT, bool fireCallbacks) = 0;
    // Calls a callback of this tween (or of a step of this sequence) unless a binding of the
    // outermost tween has died, which kills that tween instead. Returns whether this tween is still
    // active afterwards.
    bool Fire(const TweenCallback& callback);
    // A sequence holds the bindings of every step (and a step bound later passes its new binding
    // up), so that one check of the sequence's own list covers them all, each object once.
    void AdoptBindingsOf(const TweenCore& step);

private:
    struct Binding {
        Handle<const Object> target;            // the bound object, alive or not
        const GameObject* object = nullptr;     // its object, read only while the target lives
        const Component* component = nullptr;  // a component that can be destroyed on its own
        bool Alive() const;
    };
    void AddBinding(const Binding& b);
    double EndOfCurrentLoop() const;
    TweenCore& Outermost();

    static inline int _callbacksRunning = 0;

    PooledVector<Binding> _bindings;
    std::weak_ptr<TweenCore> _owner;
    double _time = 0;
    bool _nested = false;
    bool _started = false;
    bool _finished = false;
    bool _completeFired = false;
    bool _paused = false;
    bool _killed = false;
    bool _completing = false;  // inside Kill(true)
};

// A tween's core, in memory from the engine's pool: a battle makes and ends tweens by the hundred.
template <class T, class... Args>
std::shared_ptr<T> MakeTweenCore(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace platform
