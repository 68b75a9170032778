#pragma once
// A handle to one tween: see BasicTween.h for what it offers, Tweens.h and TransformTweens.h for
// how tweens are made, and TweenCore.h for the timing contract.
#include "platform/tween/BasicTween.h"

namespace platform {

class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : BasicTween(std::move(core)) {}
};

}  // namespace platform
