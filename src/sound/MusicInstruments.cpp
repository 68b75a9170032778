/*
 * Turns a pitch and a length into one finished note, or a kit choice into one drum hit. Each
 * function sets up one or more tones or noise bursts, renders them, mixes the layers and shapes
 * the sum with filters or saturation. Nothing is kept between calls, so equal arguments describe
 * the same note and callers can cache results.
 */
#include "sound/MusicInstruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace music {

using namespace platform::synth;

// The seed depends on the pitch, so each note gets its own string noise but the same one in every
// render.
Signal PluckNote(int midi, float seconds) {
    Signal s = Pluck(Note(midi), seconds, 0.65f, 1.2f, 0x51u + std::uint32_t(midi) * 7919u);
    // A breath of sine under the string gives the pitch body at low volume.
    Tone body;
    body.frequency = Note(midi);
    body.duration = seconds;
    body.amplitude = 0.25f;
    body.envelope = {0.004f, 0.35f, 0.f, 0.05f};
    MixInto(s, Render(body));
    LowPass(s, 7000.f);
    return s;
}

// The 3.5 ratio puts overtones off the harmonic series, which sounds struck. The starting index is
// 1.8 up to 1200 Hz and shrinks above it: 0.9 at 2400 Hz.
Signal Bell(int midi, float seconds) {
    Tone t;
    t.frequency = Note(midi);
    t.duration = seconds;
    t.amplitude = 0.5f;
    t.fmRatio = 3.5f;
    // High bells get a gentler index: their upper sidebands would otherwise pass the top of the band.
    t.fmIndex = 1.8f * std::min(1.f, 1200.f / t.frequency);
    t.fmIndexEnd = 0.1f;
    t.envelope = {0.003f, seconds * 0.8f, 0.f, 0.1f};
    return Render(t);
}

// At 220 Hz the two saws lie about 2 Hz apart. The slow attack and long release let neighbouring
// chords melt together.
Signal PadNote(int midi, float seconds) {
    Signal s;
    for (float detune : {-0.08f, 0.08f}) {
        Tone t;
        t.wave = Wave::Saw;
        t.frequency = Note(midi) * std::exp2(detune / 12.f);
        t.duration = seconds;
        t.amplitude = 0.22f;
        t.envelope = {0.45f, 0.8f, 0.8f, 0.6f};
        MixInto(s, Render(t));
    }
    LowPass(s, 1100.f);
    LowPass(s, 1800.f);
    return s;
}

Signal SoftBass(int midi, float seconds) {
    Tone t;
    t.frequency = Note(midi);
    t.duration = seconds;
    t.partials = {{1.f, 1.f}, {2.f, 0.25f, 0.3f}, {3.f, 0.08f, 0.15f}};
    t.envelope = {0.02f, 0.4f, 0.65f, 0.15f};
    return Render(t);
}

Signal DriveBass(int midi, float seconds) {
    Tone t;
    t.wave = Wave::Saw;
    t.frequency = Note(midi);
    t.duration = seconds;
    t.envelope = {0.003f, 0.12f, 0.55f, 0.03f};
    Signal s = Render(t);
    // The cutoff falls during the note, giving the pluck. The sub tone joins after this filter, so
    // the fundamental keeps its weight, and the saturation then binds both.
    LowPass(s, 2200.f, 420.f);
    Tone sub;
    sub.frequency = Note(midi);
    sub.duration = seconds;
    sub.amplitude = 0.6f;
    sub.envelope = t.envelope;
    MixInto(s, Render(sub));
    Saturate(s, 1.4f);
    return s;
}

Signal ArpNote(int midi, float seconds) {
    Tone t;
    t.wave = Wave::Square;
    t.pulseWidth = 0.3f;
    t.frequency = Note(midi);
    t.duration = seconds;
    t.amplitude = 0.5f;
    t.envelope = {0.002f, seconds * 0.7f, 0.15f, 0.02f};
    Signal s = Render(t);
    LowPass(s, 9000.f);
    return s;
}

Signal Lead(int midi, float seconds) {
    Tone t;
    t.wave = Wave::Triangle;
    t.frequency = Note(midi);
    t.duration = seconds;
    t.envelope = {0.012f, 0.2f, 0.75f, 0.06f};
    t.vibratoRate = 5.5f;
    // Short notes stay straight, since a wobble has no time to be heard in them. In the match loop
    // one eighth lasts about 0.22 s and gets none; two last about 0.45 s and get it.
    t.vibratoDepth = seconds > 0.3f ? 0.12f : 0.f;
    Signal s = Render(t);
    // Copied from the triangle so that pitch, envelope and vibrato move together.
    Tone edge = t;
    edge.wave = Wave::Square;
    edge.pulseWidth = 0.18f;
    edge.amplitude = 0.25f;
    MixInto(s, Render(edge));
    LowPass(s, 3800.f);
    return s;
}

// The drop in pitch makes the thump. The full kit falls further and adds a noise click and
// saturation.
Signal Kick(bool soft) {
    Tone t;
    t.frequency = soft ? 110.f : 160.f;
    t.endFrequency = soft ? 48.f : 42.f;
    t.duration = soft ? 0.28f : 0.32f;
    t.envelope = {0.002f, soft ? 0.25f : 0.3f, 0.f, 0.03f};
    Signal s = Render(t);
    if (!soft) {
        Signal click = Noise(0.012f, 0.35f, {0.0005f, 0.008f, 0.f, 0.003f}, 0x6b1cu);
        LowPass(click, 3000.f);
        MixInto(s, click);
        Saturate(s, 1.6f);
    }
    return s;
}

// Filtered noise gives the rattle; the body tone is added after the filters, which would otherwise
// thin it out.
Signal Snare(bool soft) {
    Signal s = Noise(soft ? 0.14f : 0.2f, 0.8f, {0.001f, soft ? 0.09f : 0.13f, 0.f, 0.04f}, 0x5a4eu);
    HighPass(s, soft ? 1400.f : 900.f);
    LowPass(s, soft ? 5000.f : 7500.f);
    Tone body;
    body.frequency = 210.f;
    body.endFrequency = 170.f;
    body.duration = 0.12f;
    body.amplitude = soft ? 0.2f : 0.5f;
    body.envelope = {0.001f, 0.07f, 0.f, 0.03f};
    MixInto(s, Render(body));
    return s;
}

Signal Hat(bool open) {
    Signal s = Noise(open ? 0.22f : 0.045f, 0.6f, {0.0008f, open ? 0.18f : 0.03f, 0.f, 0.015f}, open ? 0x0a7eu : 0xc105u);
    // Two high-passes in a row cut more steeply than one.
    HighPass(s, 6500.f);
    HighPass(s, 5000.f);
    return s;
}

Signal Shaker() {
    Signal s = Noise(0.07f, 0.5f, {0.018f, 0.04f, 0.f, 0.02f}, 0x5ba4u);
    HighPass(s, 4500.f);
    LowPass(s, 11000.f);
    return s;
}

}  // namespace music
