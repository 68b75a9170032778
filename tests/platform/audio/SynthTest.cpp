// The synthesiser: the same design renders the same bytes, a tone carries its pitch, band-limited
// waves keep their aliases down, edges start and end silent, conversion clamps, loops wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/LoopMix.h"
#include "platform/audio/Synth.h"

namespace {

using namespace platform::synth;

// The amplitude of one frequency in a signal (Goertzel), normalised so that a full-scale sine reads 1.
double Level(const Signal& s, double hz) {
    const double w = 2 * std::numbers::pi * hz / 44100.0;
    const double c = 2 * std::cos(w);
    double a = 0, b = 0;
    for (float x : s) {
        const double y = x + c * a - b;
        b = a;
        a = y;
    }
    return std::sqrt(a * a + b * b - c * a * b) * 2 / double(s.size());
}

Tone Steady(Wave wave, float hz) {
    Tone t;
    t.wave = wave;
    t.frequency = hz;
    t.duration = 0.5f;
    t.envelope = {0.01f, 0.f, 1.f, 0.01f};
    return t;
}

TEST(Synth, TheSameDesignRendersTheSameBytes) {
    Tone fm = Steady(Wave::Sine, 330.f);
    fm.fmRatio = 3.5f;
    fm.fmIndex = 2.f;
    fm.endFrequency = 660.f;
    fm.vibratoRate = 5.f;
    fm.vibratoDepth = 0.2f;
    const auto render = [&] {
        Signal s = Render(fm);
        MixInto(s, Noise(0.3f, 0.5f, {}, 42), 100);
        MixInto(s, Pluck(220.f, 0.4f, 0.6f, 1.f, 7));
        LowPass(s, 3000.f, 500.f);
        HighPass(s, 80.f);
        return ToStereo(s, 0.3f).samples;
    };
    EXPECT_EQ(render(), render());
    EXPECT_NE(Noise(0.1f, 1.f, {}, 1), Noise(0.1f, 1.f, {}, 2)) << "the seed matters";
}

TEST(Synth, ATonesEnergyIsAtItsPitch) {
    struct Case {
        Wave wave;
        float hz;
    };
    for (const Case c : {Case{Wave::Sine, 440.f}, Case{Wave::Triangle, 440.f}, Case{Wave::Square, 440.f}, Case{Wave::Saw, 440.f}}) {
        const Signal s = Render(Steady(c.wave, c.hz));
        EXPECT_GT(Level(s, c.hz), 0.5) << int(c.wave);
        EXPECT_LT(Level(s, c.hz * 1.5), 0.02) << int(c.wave) << ": nothing between the harmonics";
    }
    // A plucked string sounds at its pitch too.
    const Signal pluck = Pluck(330.f, 0.5f, 0.5f, 1.f, 3);
    EXPECT_GT(Level(pluck, 330.f), 5 * Level(pluck, 415.f));
}

TEST(Synth, BandLimitedWavesKeepAliasesDown) {
    // A 5 kHz wave's 7th harmonic (35 kHz) would fold back to 9.1 kHz, into the middle of the
    // band, at 1/7 of the fundamental in a naive oscillator.
    for (Wave wave : {Wave::Square, Wave::Saw}) {
        const Signal s = Render(Steady(wave, 5000.f));
        EXPECT_LT(Level(s, 44100.0 - 35000.0), 0.03 * Level(s, 5000.0)) << int(wave);
    }
}

TEST(Synth, NotesStartAndEndSilentAndCarryNoOffset) {
    Tone t = Steady(Wave::Square, 200.f);
    t.envelope = {0.f, 0.f, 1.f, 0.f};  // asked for no edges at all
    t.pulseWidth = 0.2f;
    for (const Signal& s : {Render(t), Noise(0.2f, 1.f, {0.f, 0.f, 1.f, 0.f}, 9), Pluck(100.f, 0.3f, 1.f, 5.f, 4)}) {
        ASSERT_GT(s.size(), 100u);
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        EXPECT_LT(std::abs(s[1]), 0.15f) << "no step in the first samples";
    }
    double sum = 0;
    for (float x : Render(t)) sum += x;
    EXPECT_LT(std::abs(sum / double(Render(t).size())), 0.01) << "a narrow pulse is centred";
}

TEST(Synth, ConversionClampsInsteadOfWrapping) {
    const Signal loud = {0.f, 3.f, -3.f, 1.f, -1.f, 0.5f};
    const auto b = ToStereo(loud, 0.f).samples;
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b[2], 32767);
    EXPECT_EQ(b[4], -32767);
    EXPECT_NEAR(b[10], 16384, 1);  // centre pan keeps the level in each channel
    const auto left = ToStereo(Signal{1.f}, -1.f).samples;
    EXPECT_EQ(left[1], 0) << "hard left is silent on the right";
}

TEST(Synth, ALoopWrapsWhatRingsPastItsEnd) {
    LoopMix loop(1.0);
    Signal tail(4410, 0.5f);  // 0.1 s
    loop.Place(tail, 0.95);
    const auto b = loop.Finish(0.5f).samples;
    ASSERT_EQ(b.size(), 2u * 44100u);
    EXPECT_GT(b[2 * 100], 0) << "the last 0.05 s sound at the start";
    EXPECT_GT(b[2 * 43000], 0);
    EXPECT_LT(b[2 * 10000], 0) << "offset removed: the rest sits just below zero";
}

}  // namespace
