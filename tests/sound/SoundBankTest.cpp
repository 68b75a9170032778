// The game's sound bank, measured rather than heard: every effect is short, quiet at its edges,
// free of offset and below full scale; both music loops are 16 to 30 s, never silent for a
// second, seamless at the loop point, with their energy in the bass and the middle rather than
// in a hiss.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "sound/EffectDesigns.h"
#include "sound/GameSounds.h"
#include "sound/MusicLoops.h"

namespace {

using platform::SoundBuffer;

double Rms(const SoundBuffer& b, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) sum += double(b.samples[i]) * b.samples[i];
    return std::sqrt(sum / double(2 * (to - from))) / 32768.0;
}

double Mean(const SoundBuffer& b) {
    double sum = 0;
    for (std::int16_t s : b.samples) sum += s;
    return sum / double(b.samples.size()) / 32768.0;
}

int Peak(const SoundBuffer& b) {
    int peak = 0;
    for (std::int16_t s : b.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SoundBank, EveryEffectIsShortCleanAndBelowFullScale) {
    std::set<std::string> names;
    for (int i = 0; i < SOUND_ID_COUNT; ++i) {
        const auto id = SoundId(i);
        const std::string name(GameSounds::Name(id));
        EXPECT_TRUE(names.insert(name).second) << "two effects named " << name;
        const SoundBuffer b = sound_design::RenderEffect(id);
        ASSERT_GT(b.frames(), 1000u) << name;
        EXPECT_LE(b.seconds(), 2.5) << name;
        EXPECT_LT(Peak(b), 32767 * 3 / 4) << name << ": head-room for the mix";
        EXPECT_GT(Rms(b, 0, b.frames()), 0.02) << name << ": audible";
        EXPECT_LT(std::abs(Mean(b)), 0.002) << name << ": no offset";
        EXPECT_LT(std::abs(b.samples.front()), 200) << name << ": starts without a click";
        EXPECT_LT(std::abs(b.samples[b.samples.size() - 2]), 200) << name << ": ends without a click";
        EXPECT_EQ(b.samples, sound_design::RenderEffect(id).samples) << name << ": deterministic";
    }
    EXPECT_LE(sound_design::EffectOptionsFor(SoundId::ARCHER_SHOT).maxVoices, 3);
    EXPECT_GT(sound_design::EffectOptionsFor(SoundId::ARCHER_SHOT).minInterval, 0.0);
}

TEST(SoundBank, MusicLoopsAreLongSteadyAndSeamless) {
    for (const SoundBuffer& loop : {music::MenuLoop(), music::MatchLoop()}) {
        ASSERT_GE(loop.seconds(), 16.0);
        ASSERT_LE(loop.seconds(), 30.0);
        const std::size_t second = 44100;
        double quietest = 1, loudest = 0;
        for (std::size_t s = 0; s + second <= loop.frames(); s += second) {
            const double rms = Rms(loop, s, s + second);
            quietest = std::min(quietest, rms);
            loudest = std::max(loudest, rms);
        }
        EXPECT_GT(quietest, 0.04) << "no silent second";
        EXPECT_LT(loudest / quietest, 3.0) << "an even level through the loop";
        EXPECT_LE(Peak(loop), int(music::MUSIC_PEAK * 32767) + 1);
        EXPECT_LT(std::abs(Mean(loop)), 0.001);
        // The loop point is no louder a step than the loop's own sample-to-sample movement.
        int largestStep = 0;
        for (std::size_t i = 2; i < loop.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 2]));
        const int seam = std::abs(loop.samples[0] - loop.samples[loop.samples.size() - 2]);
        EXPECT_LE(seam, largestStep);
        // A crude balance: the sum of first differences measures the top of the spectrum. Music
        // that is mostly hiss or buzz has a difference level close to its own level.
        double diff = 0, level = 0;
        for (std::size_t i = 2; i < loop.samples.size(); i += 2) {
            diff += std::abs(loop.samples[i] - loop.samples[i - 2]);
            level += std::abs(loop.samples[i]);
        }
        EXPECT_LT(diff / level, 0.35) << "the energy sits below the treble";
    }
}

}  // namespace
