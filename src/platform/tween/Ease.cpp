/*
 * Maps progress to distance travelled with no state, so equal inputs give equal results. EaseValue
 * answers both ends itself, which keeps rounding in the curves from shifting where a tween starts
 * or lands, and the helpers only shape what lies between.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

namespace {

// Four arcs of one steepness. Each later arc moves t to its own centre and is lifted so that it
// meets its neighbour at 1: at t = 2 / 2.75 the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.f / d1) return n1 * t * t;
    if (t < 2.f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Pow(float v, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= v;
    return r;
}

float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.f - Pow(1.f - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.5^3 = 0.5.
    return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1.f - Pow(-2.f * t + 2.f, n) / 2.f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    using math::kPi;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators, which then plays as Linear.
    return t;
}

}  // namespace platform
