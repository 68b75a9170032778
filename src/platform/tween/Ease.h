#pragma once
// Easing curves: map a tween's progress t in [0, 1] to the share of the way travelled.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their end values.
// Tweens that name no ease use Tweens::defaultEase (OutQuad unless changed); sequences use Linear.
namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBounce,
    OutBounce,
    InOutBounce,
};

float EaseValue(Ease ease, float t);

}  // namespace platform
