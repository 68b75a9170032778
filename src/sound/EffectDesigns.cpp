/*
 * Builds each effect by layering synthesised tones, noise and instrument notes in one signal, then
 * turns that into a stereo buffer at a chosen level. RenderEffect picks the design for an id and
 * passes it through Finish, which sets the final peak, so the gains inside a design set the
 * balance between its layers and not its loudness. EffectOptionsFor answers separately for the
 * same ids with the mixer's limits. The noise seeds are constants, so a design does not change
 * from one run to the next.
 */
#include "sound/EffectDesigns.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "platform/audio/Synth.h"
#include "sound/MusicInstruments.h"

namespace sound_design {
namespace {

using namespace platform::synth;

// --- helpers ---------------------------------------------------------------------------------------

void At(Signal& dst, const Signal& src, double seconds, float gain = 1.f) { MixInto(dst, src, Frames(seconds), gain); }

// Carries the pitch from one frequency to the other over the duration: a falling sweep serves as a
// thump or bloop, a rising one as a pop.
Signal Sweep(Wave wave, float from, float to, float seconds, Envelope envelope, float amplitude = 1.f) {
    Tone t;
    t.wave = wave;
    t.frequency = from;
    t.endFrequency = to;
    t.duration = seconds;
    t.envelope = envelope;
    t.amplitude = amplitude;
    return Render(t);
}

// The low-pass cutoff moves from lowFrom to lowTo, so unequal values darken or brighten the noise
// as it goes and equal ones hold its colour. A high of 0 leaves the bottom end in.
Signal Puff(float seconds, Envelope envelope, float lowFrom, float lowTo, float high, std::uint32_t seed) {
    Signal s = Noise(seconds, 1.f, envelope, seed);
    LowPass(s, lowFrom, lowTo);
    if (high > 0.f) HighPass(s, high);
    return s;
}

// Two saws, 0.06 semitone above and below the note, beat slowly against each other: at 440 Hz they
// lie about 3 Hz apart. Two low-passes in a row then round off the buzz.
Signal Brass(int midi, float seconds, float vibrato) {
    Signal s;
    for (float detune : {-0.06f, 0.06f}) {
        Tone t;
        t.wave = Wave::Saw;
        t.frequency = Note(midi) * std::exp2(detune / 12.f);
        t.duration = seconds;
        t.amplitude = 0.5f;
        // The last envelope time shrinks with short notes so that it cannot fill them: a 0.12 s
        // note gets 0.048 s, while anything from 0.3 s up gets the full 0.12 s.
        t.envelope = {0.025f, 0.25f, 0.7f, std::min(0.12f, seconds * 0.4f)};
        t.vibratoRate = 5.5f;
        t.vibratoDepth = vibrato;
        MixInto(s, Render(t));
    }
    LowPass(s, 2600.f);
    LowPass(s, 4200.f);
    return s;
}

// A gentle high-pass takes out any offset without moving the ends; a few milliseconds of fade at
// both ends keep the start and the cut-off silent; then the level and the stereo place.
platform::SoundBuffer Finish(Signal s, float peak, float pan = 0.f) {
    HighPass(s, 30.f);
    // Each fade is capped at the signal's length, so a very short signal is still indexed within
    // bounds, and an empty one skips both loops and their divisions.
    const std::size_t in = std::min(s.size(), Frames(0.001)), out = std::min(s.size(), Frames(0.006));
    for (std::size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
    // Must follow the filter and the fades: both change the level, and the peak has to hold for
    // the finished shape.
    Normalize(s, peak);
    return ToStereo(s, pan);
}

// --- the designs -----------------------------------------------------------------------------------

// A bow's twang and the arrow's whoosh.
Signal ArcherShot() {
    Signal s = Pluck(196.f, 0.26f, 0.7f, 0.22f, 0xa11u);
    At(s, Sweep(Wave::Triangle, 340.f, 250.f, 0.08f, {0.001f, 0.06f, 0.f, 0.02f}), 0.0, 0.3f);
    // The whoosh enters 10 ms after the string and darkens as its cutoff falls from 6000 to 1200
    // Hz.
    At(s, Puff(0.22f, {0.02f, 0.15f, 0.f, 0.05f}, 6000.f, 1200.f, 500.f, 0xa12u), 0.01, 0.6f);
    LowPass(s, 8000.f);  // the string's bright pluck without a hiss above it
    return s;
}

// A cartoon pop gun: a crack, a thump and a short falling "pew".
Signal SoldierShot() {
    Signal s = Puff(0.06f, {0.0005f, 0.04f, 0.f, 0.02f}, 7000.f, 7000.f, 0.f, 0x5011u);
    At(s, Sweep(Wave::Sine, 180.f, 55.f, 0.16f, {0.001f, 0.12f, 0.f, 0.03f}), 0.0, 0.9f);
    Signal pew = Sweep(Wave::Square, 1400.f, 500.f, 0.07f, {0.001f, 0.05f, 0.f, 0.02f});
    // Filtered before it is mixed in, so only the square wave loses its edge and the crack stays
    // bright.
    LowPass(pew, 5000.f);
    At(s, pew, 0.0, 0.25f);
    // Driven once all layers are in, so they distort together. The result depends on their levels,
    // so changing a gain above also changes the tone.
    Saturate(s, 1.5f);
    return s;
}

// A rising FM zap with three sparkles on top.
Signal MageShot() {
    Tone zap;
    zap.frequency = 520.f;
    zap.endFrequency = 1040.f;
    zap.duration = 0.3f;
    zap.fmRatio = 2.f;
    // The modulation index falls from 3 to 0.3, so the zap starts rich in overtones and ends close
    // to a plain tone.
    zap.fmIndex = 3.f;
    zap.fmIndexEnd = 0.3f;
    zap.envelope = {0.01f, 0.25f, 0.f, 0.06f};
    Signal s = Render(zap);
    // The sparkles start at 0, 40 and 80 ms and last 160 ms each, so they overlap into one
    // shimmer.
    double at = 0.0;
    for (int midi : {91, 96, 100}) {
        At(s, music::Bell(midi, 0.16f), at, 0.3f);
        at += 0.04;
    }
    return s;
}

// A shuriken's metallic ring over a thin swish.
Signal AssassinShot() {
    Tone ring;
    ring.frequency = 1800.f;
    ring.duration = 0.22f;
    ring.amplitude = 0.35f;
    // The ratios are not whole multiples of the base (1.47 puts a partial at 2646 Hz over 1800),
    // which the ear takes for metal rather than for a musical note.
    ring.partials = {{1.f, 1.f, 0.08f}, {1.47f, 0.6f, 0.06f}, {2.09f, 0.4f, 0.05f}, {2.56f, 0.3f, 0.04f}};
    ring.envelope = {0.002f, 0.2f, 0.f, 0.05f};
    Signal s = Render(ring);
    At(s, Puff(0.12f, {0.01f, 0.08f, 0.f, 0.03f}, 12000.f, 4000.f, 3000.f, 0xa551u), 0.0, 0.5f);
    return s;
}

// A heavy axe spinning through the air, with a grunt of effort.
Signal VikingShot() {
    Signal s = Puff(0.35f, {0.05f, 0.25f, 0.f, 0.08f}, 1500.f, 300.f, 0.f, 0x71c1u);
    // Swings the gain between 0.2 and 1.0 fourteen times a second, about five turns of the axe in
    // 0.35 s. The 44100 is taken as the frame rate; signals at another rate would pulse at another
    // speed.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.6f + 0.4f * std::sin(2.f * std::numbers::pi_v<float> * 14.f * float(i) / 44100.f);
    Signal grunt = Sweep(Wave::Saw, 110.f, 80.f, 0.18f, {0.005f, 0.15f, 0.f, 0.04f});
    LowPass(grunt, 600.f);
    // Added after the pulsing loop, so the grunt stays steady while the air noise flutters.
    At(s, grunt, 0.0, 0.5f);
    return s;
}

// A squishy thwack.
Signal MonsterHit() {
    Signal s = Puff(0.07f, {0.0005f, 0.05f, 0.f, 0.02f}, 2500.f, 2500.f, 0.f, 0x4171u);
    // Lowers the noise a little so that the sweep, mixed at full gain, carries the hit.
    Scale(s, 0.8f);
    At(s, Sweep(Wave::Sine, 320.f, 140.f, 0.09f, {0.001f, 0.07f, 0.f, 0.02f}), 0.0);
    return s;
}

// A pop, a falling bloop and a puff of smoke.
Signal MonsterDeath() {
    Signal s = Sweep(Wave::Sine, 900.f, 400.f, 0.04f, {0.001f, 0.03f, 0.f, 0.01f}, 0.4f);
    Tone bloop;
    bloop.wave = Wave::Square;
    bloop.pulseWidth = 0.35f;
    bloop.frequency = 700.f;
    bloop.endFrequency = 140.f;
    bloop.duration = 0.28f;
    bloop.envelope = {0.003f, 0.22f, 0.f, 0.06f};
    Signal b = Render(bloop);
    // Softens the square wave alone, before it joins the pop. The three layers start at 0, 10 and
    // 20 ms.
    LowPass(b, 3000.f);
    At(s, b, 0.01, 0.5f);
    At(s, Puff(0.3f, {0.01f, 0.22f, 0.f, 0.08f}, 4000.f, 600.f, 200.f, 0xdea7u), 0.02, 0.6f);
    return s;
}

// A bonk on the helmet.
Signal HeroHit() {
    Signal s = Sweep(Wave::Triangle, 620.f, 300.f, 0.12f, {0.001f, 0.1f, 0.f, 0.03f});
    At(s, Sweep(Wave::Sine, 150.f, 70.f, 0.15f, {0.001f, 0.12f, 0.f, 0.03f}), 0.0, 0.8f);
    At(s, Puff(0.02f, {0.0005f, 0.015f, 0.f, 0.005f}, 4000.f, 4000.f, 0.f, 0xb0b0u), 0.0, 0.4f);
    return s;
}

// A sad falling "wah" with a wobble.
Signal HeroDeath() {
    Tone wah;
    wah.wave = Wave::Saw;
    wah.frequency = 392.f;
    // Half the starting frequency: the wail falls by exactly one octave.
    wah.endFrequency = 196.f;
    wah.duration = 0.9f;
    wah.envelope = {0.01f, 0.5f, 0.6f, 0.2f};
    wah.vibratoRate = 6.f;
    wah.vibratoDepth = 0.3f;
    Signal s = Render(wah);
    // The cutoff closes along with the falling pitch. The thump below is added afterwards, so this
    // filter does not touch it.
    LowPass(s, 2500.f, 600.f);
    At(s, Sweep(Wave::Sine, 140.f, 60.f, 0.25f, {0.002f, 0.2f, 0.f, 0.05f}), 0.62, 0.7f);
    return s;
}

// A bright rising arpeggio that lands on a shimmering top note.
Signal LevelUp() {
    Signal s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Notes start 70 ms apart but last 250 ms, so the arpeggio piles up into a chord; the top
        // one is held for 600 ms.
        const float length = i == 3 ? 0.6f : 0.25f;
        Tone t;
        t.wave = Wave::Square;
        t.pulseWidth = 0.25f;
        t.frequency = Note(notes[i]);
        t.duration = length;
        t.amplitude = 0.35f;
        t.envelope = {0.003f, length * 0.6f, 0.2f, 0.05f};
        Signal n = Render(t);
        LowPass(n, 6000.f);
        // A bell one octave above each note, mixed in after the low-pass so that it keeps its
        // sparkle.
        MixInto(n, music::Bell(notes[i] + 12, length), 0, 0.5f);
        At(s, n, 0.07 * i);
    }
    // The two high bells come in after the top note, which starts at 0.21 s.
    At(s, music::Bell(100, 0.5f), 0.26, 0.15f);
    At(s, music::Bell(103, 0.45f), 0.3, 0.12f);
    return s;
}

// A soft pop and a bell: the card clicks into its slot.
Signal AbilityPlaced() {
    Signal s = Sweep(Wave::Sine, 300.f, 900.f, 0.05f, {0.001f, 0.04f, 0.f, 0.01f}, 0.8f);
    // The bells start 30 ms in, before the 50 ms pop is over, so the two are heard as one event.
    At(s, music::Bell(81, 0.45f), 0.03, 0.6f);
    At(s, music::Bell(88, 0.4f), 0.03, 0.25f);
    return s;
}

// Two chimes a fifth apart and a glint: two slots join.
Signal LinkFormed() {
    Signal s = music::Bell(76, 0.5f);
    At(s, music::Bell(83, 0.5f), 0.09);
    Tone glint;
    glint.wave = Wave::Triangle;
    // Two octaves above the first chime (note 76, about 659 Hz), so the glint agrees with it.
    glint.frequency = 2637.f;
    glint.duration = 0.12f;
    glint.envelope = {0.002f, 0.1f, 0.f, 0.02f};
    At(s, Render(glint), 0.18, 0.15f);
    return s;
}

// A soft wooden "tock".
Signal ButtonTap() {
    Signal s = Sweep(Wave::Sine, 1000.f, 650.f, 0.05f, {0.0008f, 0.035f, 0.f, 0.012f});
    At(s, Puff(0.008f, {0.0003f, 0.006f, 0.f, 0.002f}, 5000.f, 5000.f, 0.f, 0x7a9u), 0.0, 0.2f);
    return s;
}

// A brass fanfare that lands on a held C major chord with a cymbal.
Signal Win() {
    Signal s;
    // The run's short notes start 0.13 s apart and last 0.12 s, which leaves a small gap between
    // them for a tongued sound.
    At(s, Brass(67, 0.12f, 0.f), 0.0);
    At(s, Brass(72, 0.12f, 0.f), 0.13);
    At(s, Brass(76, 0.12f, 0.f), 0.26);
    At(s, Brass(79, 0.25f, 0.f), 0.39);
    At(s, Brass(76, 0.12f, 0.f), 0.66);
    // Chord, kick, cymbal and bell all land at 0.8 s, just after the last pick-up note ends at
    // 0.78 s. Moving one means moving them all.
    for (int midi : {72, 76, 79, 84}) At(s, Brass(midi, 1.1f, 0.1f), 0.8, 0.6f);
    At(s, music::Kick(false), 0.8, 0.8f);
    At(s, Puff(1.2f, {0.002f, 1.0f, 0.f, 0.2f}, 12000.f, 8000.f, 5000.f, 0xc1abu), 0.8, 0.3f);
    At(s, music::Bell(96, 0.8f), 0.8, 0.2f);
    return s;
}

// A muted trombone sliding down, wobbling on its last note.
Signal Lose() {
    Signal s;
    const int notes[] = {67, 66, 65};
    // Each note is a semitone below the last. Three steps of 0.36 s bring the held note to 1.08 s,
    // the start time used below.
    for (int i = 0; i < 3; ++i) At(s, Brass(notes[i], 0.34f, 0.f), 0.36 * i);
    At(s, Brass(64, 1.0f, 0.45f), 1.08);
    // Filters the whole phrase at once; this is the mute.
    LowPass(s, 1400.f);
    return s;
}

// A rising whoosh, then "ta-da".
Signal OpponentFound() {
    // A long attack and a rising cutoff make the noise swell towards the first chord at 0.35 s.
    Signal s = Puff(0.35f, {0.25f, 0.1f, 0.f, 0.05f}, 500.f, 6000.f, 300.f, 0x0ff0u);
    Scale(s, 0.5f);
    // A short D major chord leads into a held G major one at 0.5 s, the pull of dominant to tonic.
    for (int midi : {74, 78, 81}) At(s, Brass(midi, 0.12f, 0.f), 0.35, 0.5f);
    for (int midi : {79, 83, 86}) At(s, Brass(midi, 0.45f, 0.08f), 0.5, 0.5f);
    At(s, music::Bell(91, 0.5f), 0.5, 0.2f);
    return s;
}

}  // namespace

// An id without a case gives an empty buffer, so a new sound needs a case here and one in
// EffectOptionsFor.
platform::SoundBuffer RenderEffect(SoundId id) {
    switch (id) {
        case SoundId::ARCHER_SHOT: return Finish(ArcherShot(), 0.42f, -0.1f);
        case SoundId::SOLDIER_SHOT: return Finish(SoldierShot(), 0.42f, -0.05f);
        case SoundId::MAGE_SHOT: return Finish(MageShot(), 0.36f);
        case SoundId::ASSASSIN_SHOT: return Finish(AssassinShot(), 0.34f, 0.05f);
        case SoundId::VIKING_SHOT: return Finish(VikingShot(), 0.45f, 0.1f);
        case SoundId::MONSTER_HIT: return Finish(MonsterHit(), 0.32f);
        case SoundId::MONSTER_DEATH: return Finish(MonsterDeath(), 0.4f);
        case SoundId::HERO_HIT: return Finish(HeroHit(), 0.45f);
        case SoundId::HERO_DEATH: return Finish(HeroDeath(), 0.5f);
        case SoundId::LEVEL_UP: return Finish(LevelUp(), 0.55f);
        case SoundId::ABILITY_PLACED: return Finish(AbilityPlaced(), 0.45f);
        case SoundId::LINK_FORMED: return Finish(LinkFormed(), 0.45f);
        case SoundId::BUTTON_TAP: return Finish(ButtonTap(), 0.35f);
        case SoundId::WIN: return Finish(Win(), 0.7f);
        case SoundId::LOSE: return Finish(Lose(), 0.6f);
        case SoundId::OPPONENT_FOUND: return Finish(OpponentFound(), 0.6f);
    }
    return {};
}

// Sounds that come in bursts get more voices and short gaps: monster hits may overlap four deep,
// with starts at least 40 ms apart. A jingle has one voice and a half-second gap.
platform::EffectOptions EffectOptionsFor(SoundId id) {
    switch (id) {
        case SoundId::ARCHER_SHOT:
        case SoundId::SOLDIER_SHOT:
        case SoundId::MAGE_SHOT:
        case SoundId::ASSASSIN_SHOT:
        case SoundId::VIKING_SHOT: return {3, 0.05, 1.f};
        case SoundId::MONSTER_HIT: return {4, 0.04, 1.f};
        case SoundId::MONSTER_DEATH: return {3, 0.06, 1.f};
        case SoundId::HERO_HIT: return {2, 0.08, 1.f};
        case SoundId::HERO_DEATH: return {2, 0.2, 1.f};
        case SoundId::BUTTON_TAP: return {2, 0.05, 1.f};
        case SoundId::LEVEL_UP:
        case SoundId::ABILITY_PLACED:
        case SoundId::LINK_FORMED: return {2, 0.1, 1.f};
        case SoundId::WIN:
        case SoundId::LOSE:
        case SoundId::OPPONENT_FOUND: return {1, 0.5, 1.f};
    }
    return {};
}

}  // namespace sound_design
