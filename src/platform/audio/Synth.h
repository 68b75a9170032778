#pragma once
// A small deterministic synthesiser that renders sounds into memory when the game starts: there
// are no sample files. Signals are mono float at AudioFormat::SAMPLE_RATE, nominally in [-1, 1];
// a design builds them from oscillators, noise and plucked strings, shapes them with envelopes and
// filters, mixes them, and turns the result into a stereo SoundBuffer.
//
// Contracts:
//   - Pure: the same arguments give the same samples, bit for bit, on every run (noise comes from
//     its own seeded generator, never from the game's Random, whose sequence sounds must not move).
//   - Every envelope starts at 0 and ends at 0, so a rendered note never clicks at its edges.
//   - Square and saw oscillators are band-limited (PolyBLEP): high notes and sweeps do not alias
//     into harsh whistles; triangle and sine need no correction.
//   - ToStereo clamps to int16: nothing wraps round, whatever the design's level.
//
// Sections: oscillators and tones; noise and plucked strings; shaping (envelopes, filters); mixing
// and conversion.
#include <cstdint>
#include <vector>

#include "platform/audio/SoundBuffer.h"

namespace platform::synth {

using Signal = std::vector<float>;

std::size_t Frames(double seconds);

// --- oscillators and tones ------------------------------------------------------------------------

enum class Wave { Sine, Square, Triangle, Saw };

// Attack rises linearly; decay falls towards the sustain level (about 99 % of the way in `decay`
// seconds); the note is held at sustain until `release` before its end, then fades to exactly 0.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One additive partial: a sine at `ratio` times the tone's frequency, with its own decay (0: the
// partial lasts as long as the tone; otherwise its level falls by e^-1 every `decay` seconds).
struct Partial {
    float ratio = 1.f;
    float gain = 1.f;
    float decay = 0.f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.f;
    float endFrequency = 0.f;  // > 0: an exponential sweep from `frequency` to it over the duration
    float duration = 0.5f;     // seconds, release included
    float amplitude = 1.f;
    Envelope envelope;
    float pulseWidth = 0.5f;   // square: the high part of the cycle, 0.05..0.95
    // Frequency modulation by a sine at frequency * fmRatio; the index (peak phase deviation in
    // radians) glides from fmIndex to fmIndexEnd (< 0: stays at fmIndex). fmRatio 0: no FM.
    float fmRatio = 0.f;
    float fmIndex = 0.f;
    float fmIndexEnd = -1.f;
    float vibratoRate = 0.f;   // Hz
    float vibratoDepth = 0.f;  // semitones
    // Not empty: the tone is a sum of sines at these ratios (the wave is then ignored).
    std::vector<Partial> partials;
};

Signal Render(const Tone& tone);

// Equal temperament from A4 = 440 Hz: Note(69) = 440, Note(60) = middle C.
float Note(int midi);

// --- noise and plucked strings ----------------------------------------------------------------------

// White noise through the envelope, seeded.
Signal Noise(float duration, float amplitude, const Envelope& envelope, std::uint32_t seed);

// A plucked string (Karplus-Strong): a burst of seeded noise in a delay line one period long,
// averaged each round. brightness 0..1 colours the burst (dull to bright); decay is the seconds for
// the string to fall by about 60 dB. The last 20 ms fade to 0.
Signal Pluck(float frequency, float duration, float brightness, float decay, std::uint32_t seed);

// --- shaping ---------------------------------------------------------------------------------------

// The envelope's gains over a sound `frames` long, one per Next() (0 after the end).
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& envelope, std::size_t frames);
    float Next();

private:
    std::size_t _frames = 0, _at = 0, _attackFrames = 0, _noteOff = 0, _releaseFrames = 0;
    float _sustain = 0.f, _decayFactor = 0.f, _releaseFactor = 0.f;
    float _level = 0.f, _decay = 1.f, _release = 1.f;
};

// Inline: it runs once per sample of every note.
inline float EnvelopeRun::Next() {
    const std::size_t i = _at++;
    if (i >= _frames) return 0.f;
    if (i < _noteOff) {
        if (i < _attackFrames) _level = float(i) / float(_attackFrames);
        else {
            _level = _sustain + (1.f - _sustain) * _decay;
            _decay *= _decayFactor;
        }
        return _level;
    }
    const std::size_t r = i - _noteOff;
    if (r == 0) _release = 1.f;
    const float v = _level * (1.f - float(r) / float(_releaseFrames)) * _release;
    _release *= _releaseFactor;
    return v;
}

void ApplyEnvelope(Signal& signal, const Envelope& envelope);
// One-pole filters (6 dB per octave). The swept forms glide exponentially from start to end.
void LowPass(Signal& signal, float cutoffHz);
void LowPass(Signal& signal, float startHz, float endHz);
void HighPass(Signal& signal, float cutoffHz);
// A soft saturation (tanh) with the given drive, for grit and warmth without hard clipping.
void Saturate(Signal& signal, float drive);

// --- mixing and conversion --------------------------------------------------------------------------

// Adds src * gain into dst starting at frame `offset`, growing dst as needed.
void MixInto(Signal& dst, const Signal& src, std::size_t offset = 0, float gain = 1.f);
float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);
// Scales so that the peak is `peak` (a silent signal stays silent).
void Normalize(Signal& signal, float peak);
// Removes a constant offset (the mean), so that no sound leaves the speaker pushed to one side.
void RemoveDc(Signal& signal);

// pan -1 (left) .. 1 (right), constant power. Values are clamped to the int16 range.
SoundBuffer ToStereo(const Signal& mono, float pan = 0.f);
SoundBuffer ToStereo(const Signal& left, const Signal& right);
std::int16_t ToSample(float v);

}  // namespace platform::synth
