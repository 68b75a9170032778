/*
 * Adds panned sounds into two equally long float channels treated as a ring, then converts the sum
 * to int16. Echo works on what the ring holds when it is called, so sounds placed later stay dry.
 * Finish leaves the ring unchanged, so more can be added and finished again.
 */
#include "platform/audio/LoopMix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

// At least one frame, since Place takes a remainder by the length and Finish divides by it.
LoopMix::LoopMix(double seconds) : _left(std::max<std::size_t>(1, Frames(seconds))), _right(_left.size()) {}

void LoopMix::Place(const Signal& sound, double atSeconds, float gain, float pan) {
    const std::size_t n = _left.size();
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * std::numbers::pi_v<float> / 4.f;
    // The root of 2 brings the centre to unity: pan 0 gives 0.707 * 1.414 = 1 on both sides.
    const float gl = gain * std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float gr = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
    std::size_t at = Frames(std::max(0.0, atSeconds)) % n;
    for (float s : sound) {
        _left[at] += s * gl;
        _right[at] += s * gr;
        if (++at == n) at = 0;
    }
}

void LoopMix::Echo(double delaySeconds, float feedback, float wet) {
    const std::size_t n = _left.size();
    const std::size_t d = std::clamp<std::size_t>(Frames(delaySeconds), 1, n);
    Signal el(n, 0.f), er(n, 0.f);
    // Three rounds of the loop let the echoes of its end settle into its start.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < n; ++i) {
            // With n = 10 and d = 3, frame 1 reads frame 8, whose echo dates from the round
            // before.
            const std::size_t j = i >= d ? i - d : i + n - d;
            el[i] = _right[j] + feedback * er[j];
            er[i] = _left[j] + feedback * el[j];
        }
    for (std::size_t i = 0; i < n; ++i) {
        _left[i] += wet * el[i];
        _right[i] += wet * er[i];
    }
}

void LoopMix::Add(const LoopMix& other, float gain) {
    const std::size_t n = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < n; ++i) {
        _left[i] += gain * other._left[i];
        _right[i] += gain * other._right[i];
    }
}

SoundBuffer LoopMix::Finish(float peak) const {
    const std::size_t n = _left.size();
    double sumL = 0, sumR = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sumL += _left[i];
        sumR += _right[i];
    }
    const float meanL = float(sumL / double(n)), meanR = float(sumR / double(n));
    float top = 0.f;
    // One gain for both channels, set by the louder, keeps the stereo balance.
    for (std::size_t i = 0; i < n; ++i) top = std::max({top, std::abs(_left[i] - meanL), std::abs(_right[i] - meanR)});
    const float gain = top > 0.f ? peak / top : 0.f;
    SoundBuffer out;
    out.samples.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        out.samples[2 * i] = ToSample((_left[i] - meanL) * gain);
        out.samples[2 * i + 1] = ToSample((_right[i] - meanR) * gain);
    }
    return out;
}

}  // namespace platform::synth
