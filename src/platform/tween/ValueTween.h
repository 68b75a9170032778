#pragma once
// A tween of one value reached through a getter and a setter: any type with TweenTraits (float,
// Vector2, Vector3, Vector4, Color, Quaternion). The getter is read once, when the tween starts (or at
// From()); the setter is called at every update.
#include <algorithm>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTraits.h"

namespace platform {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = InlineFunction<T()>;
    using Setter = InlineFunction<void(const T&)>;
    using Traits = TweenTraits<T>;

    ValueTween(Getter getter, Setter setter, const T& endValue, float duration)
        : _get(std::move(getter)), _set(std::move(setter)), _end(endValue), _duration(std::max(0.f, duration)) {}

    double Duration() const override { return _duration; }

    void From() override {
        if (started() || _startKnown || !BindingsAlive()) return;
        const T current = _get();
        _start = relative ? Traits::Add(current, _end) : _end;
        _end = current;
        _startKnown = true;
        _set(_start);
    }

    void Release() override {
        TweenCore::Release();
        _get = nullptr;
        _set = nullptr;
    }

protected:
    void Startup() override {
        if (_startKnown) return;
        _start = _get();
        if (relative) _end = Traits::Add(_start, _end);
        _startKnown = true;
    }

    void Apply(int loop, float easedT, bool) override {
        if (loopType == LoopType::Incremental && loop > 0) {
            const T shift = Traits::Times(Traits::Step(_start, _end), loop);
            _set(Traits::Lerp(Traits::Add(_start, shift), Traits::Add(_end, shift), easedT));
        } else {
            _set(Traits::Lerp(_start, _end, easedT));
        }
    }

private:
    Getter _get;
    Setter _set;
    T _start{};
    T _end;
    double _duration;
    bool _startKnown = false;
};

}  // namespace platform
