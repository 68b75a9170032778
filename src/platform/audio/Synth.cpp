#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

constexpr float kRate = float(AudioFormat::SAMPLE_RATE);
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// xorshift32: small, fast and the same everywhere. Seed 0 would stick at 0, so it is remapped.
struct NoiseSource {
    std::uint32_t state;
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.f - 1.f;
    }
};

// sin(2 pi * turns) for turns in [0, 1): a 9th-order polynomial after folding to a quarter wave.
// Within 4e-6 of the true sine, several times faster than std::sin, and the same on every machine.
float SinTurns(float turns) {
    float x = turns - 0.5f;  // sin(2 pi t) = -sin(2 pi (t - 0.5))
    if (x > 0.25f) x = 0.5f - x;
    else if (x < -0.25f) x = -0.5f - x;
    const float y = -kTwoPi * x;
    const float y2 = y * y;
    return y * (1.f + y2 * (-1.f / 6.f + y2 * (1.f / 120.f + y2 * (-1.f / 5040.f + y2 * (1.f / 362880.f)))));
}

float Wrap(float turns) {
    if (turns >= 1.f) return turns - 1.f;
    if (turns < 0.f) return turns + 1.f;
    return turns;
}

// PolyBLEP: the residual that smooths a unit step at phase 0 over one sample each side.
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

float Oscillate(Wave wave, float phase, float dt, float width) {
    switch (wave) {
        case Wave::Sine: return SinTurns(phase);
        case Wave::Triangle: return 1.f - 4.f * std::abs(phase - 0.5f);
        case Wave::Saw: return 2.f * phase - 1.f - Blep(phase, dt);
        case Wave::Square: {
            float v = phase < width ? 1.f : -1.f;
            v += Blep(phase, dt);
            float down = phase - width;
            if (down < 0.f) down += 1.f;
            v -= Blep(down, dt);
            // Centre a pulse that is not square, so it carries no offset.
            return v - (2.f * width - 1.f);
        }
    }
    return 0.f;
}

float Alpha(float cutoffHz) { return 1.f - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.f, kRate * 0.49f) / kRate); }

}  // namespace

std::size_t Frames(double seconds) { return seconds > 0 ? std::size_t(std::llround(seconds * AudioFormat::SAMPLE_RATE)) : 0; }

float Note(int midi) { return 440.f * std::pow(2.f, float(midi - 69) / 12.f); }

EnvelopeRun::EnvelopeRun(const Envelope& e, std::size_t frames) {
    _frames = frames;
    const auto count = [](float seconds) { return Frames(std::max(0.f, seconds)); };
    // At least 16 frames of each edge, so that no note starts or stops on a step.
    _releaseFrames = std::min(std::max<std::size_t>(count(e.release), 16), frames);
    _noteOff = frames - _releaseFrames;
    _attackFrames = std::max<std::size_t>(count(e.attack), 16);
    _sustain = e.sustain;
    // About 99 % of the way to the sustain level after `decay`; e^-3 at the end of the release,
    // where the linear part takes it the rest of the way to 0.
    _decayFactor = e.decay > 0.f ? std::exp(-4.6f / (e.decay * kRate)) : 0.f;
    _releaseFactor = _releaseFrames > 0 ? std::exp(-3.f / float(_releaseFrames)) : 0.f;
}

Signal Render(const Tone& tone) {
    const std::size_t n = Frames(tone.duration);
    Signal out(n);
    const bool sweep = tone.endFrequency > 0.f && tone.endFrequency != tone.frequency;
    const float sweepRatio = sweep ? std::log(tone.endFrequency / tone.frequency) : 0.f;
    const float width = std::clamp(tone.pulseWidth, 0.05f, 0.95f);
    const float indexEnd = tone.fmIndexEnd < 0.f ? tone.fmIndex : tone.fmIndexEnd;
    float phase = 0.f, modPhase = 0.f;
    std::vector<float> partialPhase(tone.partials.size(), 0.f);
    std::vector<float> partialGain(tone.partials.size()), partialFall(tone.partials.size());
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
        partialGain[p] = tone.partials[p].gain;
        partialFall[p] = tone.partials[p].decay > 0.f ? std::exp(-1.f / (tone.partials[p].decay * kRate)) : 1.f;
    }
    EnvelopeRun envelope(tone.envelope, n);
    // The sweep and the vibrato's depth advance by a factor per sample: no exp in the loop.
    const double sweepStep = n > 0 ? std::exp(double(sweepRatio) / double(n)) : 1.0;
    double sweptFrequency = tone.frequency;
    float vibratoPhase = 0.f;
    const float vibratoScale = tone.vibratoDepth / 12.f * std::numbers::ln2_v<float>;
    for (std::size_t i = 0; i < n; ++i) {
        float f = float(sweptFrequency);
        sweptFrequency *= sweepStep;
        if (tone.vibratoDepth > 0.f) {
            f *= 1.f + vibratoScale * SinTurns(vibratoPhase);
            vibratoPhase = Wrap(vibratoPhase + tone.vibratoRate / kRate);
        }
        float v = 0.f;
        if (!tone.partials.empty()) {
            for (std::size_t p = 0; p < tone.partials.size(); ++p) {
                const Partial& partial = tone.partials[p];
                const float pf = f * partial.ratio;
                if (pf >= kRate * 0.45f) continue;  // above the band: it would fold back down
                v += partialGain[p] * SinTurns(partialPhase[p]);
                partialGain[p] *= partialFall[p];
                partialPhase[p] = Wrap(partialPhase[p] + pf / kRate);
            }
        } else {
            float p = phase;
            if (tone.fmRatio > 0.f) {
                const float index = tone.fmIndex + (indexEnd - tone.fmIndex) * (float(i) / float(n));
                p += index * SinTurns(modPhase) / kTwoPi;
                p -= std::floor(p);
                modPhase = Wrap(modPhase + f * tone.fmRatio / kRate);
            }
            v = Oscillate(tone.wave, p, std::min(f / kRate, 0.5f), width);
        }
        phase = Wrap(phase + f / kRate);
        out[i] = v * tone.amplitude * envelope.Next();
    }
    return out;
}

Signal Noise(float duration, float amplitude, const Envelope& envelope, std::uint32_t seed) {
    NoiseSource noise(seed);
    Signal out(Frames(duration));
    EnvelopeRun run(envelope, out.size());
    for (float& s : out) s = noise.Next() * amplitude * run.Next();
    return out;
}

Signal Pluck(float frequency, float duration, float brightness, float decay, std::uint32_t seed) {
    const std::size_t n = Frames(duration);
    Signal out(n);
    const float period = kRate / std::max(frequency, 20.f);
    const std::size_t length = std::max<std::size_t>(2, std::size_t(period));
    const float fraction = period - float(length);  // tuned by an all-pass for the fractional part
    const float allpass = (1.f - fraction) / (1.f + fraction);
    // The loss per round that gives -60 dB after `decay` seconds.
    const float loss = std::pow(10.f, -3.f / (std::max(decay, 0.01f) * frequency));
    NoiseSource noise(seed);
    std::vector<float> line(length);
    const float a = Alpha(200.f + brightness * brightness * 12000.f);
    float lp = 0.f;
    for (float& s : line) {
        lp += a * (noise.Next() - lp);
        s = lp;
    }
    float mean = 0.f;
    for (float s : line) mean += s;
    mean /= float(length);
    for (float& s : line) s -= mean;
    std::size_t at = 0;
    float apIn = 0.f, apOut = 0.f;
    const std::size_t fade = std::min(n, Frames(0.02));
    for (std::size_t i = 0; i < n; ++i) {
        const float current = line[at];
        const std::size_t following = at + 1 == length ? 0 : at + 1;
        const float next = line[following];
        const float averaged = loss * 0.5f * (current + next);
        const float tuned = allpass * (averaged - apOut) + apIn;
        apIn = averaged;
        apOut = tuned;
        line[at] = tuned;
        at = following;
        float v = current;
        if (i < 32) v *= float(i) / 32.f;  // no step at the very first sample
        if (i >= n - fade) v *= float(n - i) / float(fade);
        out[i] = v;
    }
    return out;
}

void ApplyEnvelope(Signal& signal, const Envelope& envelope) {
    EnvelopeRun run(envelope, signal.size());
    for (float& s : signal) s *= run.Next();
}

void LowPass(Signal& signal, float cutoffHz) {
    const float a = Alpha(cutoffHz);
    float y = 0.f;
    for (float& s : signal) {
        y += a * (s - y);
        s = y;
    }
}

void LowPass(Signal& signal, float startHz, float endHz) {
    if (signal.empty()) return;
    const float ratio = std::log(std::max(endHz, 1.f) / std::max(startHz, 1.f));
    float y = 0.f, a = 0.f;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The coefficient is refreshed every 32 samples: the sweep stays smooth at a fraction of the cost.
        if (i % 32 == 0) a = Alpha(startHz * std::exp(ratio * float(i) / float(signal.size())));
        y += a * (signal[i] - y);
        signal[i] = y;
    }
}

void HighPass(Signal& signal, float cutoffHz) {
    const float a = Alpha(cutoffHz);
    float y = 0.f;
    for (float& s : signal) {
        y += a * (s - y);
        s -= y;
    }
}

void Saturate(Signal& signal, float drive) {
    if (drive <= 0.f) return;
    const float norm = 1.f / std::tanh(drive);
    for (float& s : signal) s = std::tanh(s * drive) * norm;
}

void MixInto(Signal& dst, const Signal& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0.f;
    for (float s : signal) peak = std::max(peak, std::abs(s));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& s : signal) s *= gain;
}

void Normalize(Signal& signal, float peak) {
    const float p = Peak(signal);
    if (p > 0.f) Scale(signal, peak / p);
}

void RemoveDc(Signal& signal) {
    if (signal.empty()) return;
    double sum = 0;
    for (float s : signal) sum += s;
    const float mean = float(sum / double(signal.size()));
    for (float& s : signal) s -= mean;
}

std::int16_t ToSample(float v) {
    const float scaled = std::clamp(v, -1.f, 1.f) * 32767.f;
    return std::int16_t(scaled < 0.f ? scaled - 0.5f : scaled + 0.5f);  // to nearest
}

SoundBuffer ToStereo(const Signal& mono, float pan) {
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * std::numbers::pi_v<float> / 4.f;
    // Constant power, scaled so that the centre keeps the mono level in each channel.
    const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
    SoundBuffer out;
    out.samples.resize(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        out.samples[2 * i] = ToSample(mono[i] * left);
        out.samples[2 * i + 1] = ToSample(mono[i] * right);
    }
    return out;
}

SoundBuffer ToStereo(const Signal& l, const Signal& r) {
    const std::size_t n = std::max(l.size(), r.size());
    SoundBuffer out;
    out.samples.resize(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out.samples[2 * i] = ToSample(i < l.size() ? l[i] : 0.f);
        out.samples[2 * i + 1] = ToSample(i < r.size() ? r[i] : 0.f);
    }
    return out;
}

}  // namespace platform::synth
