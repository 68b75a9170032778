// The software mixer: voice limits and re-trigger gaps, the two groups' switches, cross-fades and
// the focus fade. Sounds here are constant levels, so every mixed sample says exactly which
// voices are sounding and at what gain.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

namespace {

using platform::AudioFormat;
using platform::EffectOptions;
using platform::Mixer;
using platform::SoundBuffer;

// Cuts to whole frames just as Frames does, so a sound and a mix of the same seconds are equally
// long.
SoundBuffer Constant(std::int16_t level, double seconds) {
    SoundBuffer b;
    b.samples.assign(std::size_t(seconds * AudioFormat::SAMPLE_RATE) * 2, level);
    return b;
}

std::size_t Frames(double seconds) { return std::size_t(seconds * AudioFormat::SAMPLE_RATE); }

// Mixes `seconds` and returns the left channel of the last frame.
int MixFor(Mixer& mixer, double seconds) {
    // Mixing moves the mixer's clock on, so calls in a row follow each other in time. Only the
    // last frame is returned, which lets short fades finish before the level is read.
    std::vector<std::int16_t> out(Frames(seconds) * 2);
    mixer.Mix(out.data(), Frames(seconds));
    return out.empty() ? 0 : out[out.size() - 2];
}

TEST(Mixer, ManyTriggersInOneFrameSoundAtMostTheVoiceLimit) {
    Mixer mixer;
    // Three voices at most and no minimum interval, so none of the 20 starts is refused for coming
    // too soon.
    mixer.AddSound("shot", Constant(1000, 1.0), EffectOptions{3, 0.0, 1.f});
    for (int i = 0; i < 20; ++i) mixer.PlayEffect("shot");
    EXPECT_EQ(mixer.VoiceCount("shot"), 3);
    EXPECT_EQ(mixer.played().at("shot"), 20) << "each new start takes the oldest's place";
    // Past the 2 ms fade of the replaced voices, exactly three voices sound.
    EXPECT_EQ(MixFor(mixer, 0.01), 3000);
    // The limit is per effect: another effect gets its own voices.
    mixer.AddSound("hit", Constant(100, 1.0), EffectOptions{2, 0.0, 1.f});
    for (int i = 0; i < 5; ++i) mixer.PlayEffect("hit");
    EXPECT_EQ(mixer.VoiceCount("hit"), 2);
    // Three shots at 1000 and two hits at 100.
    EXPECT_EQ(MixFor(mixer, 0.01), 3200);
    // Voices end with their sound.
    MixFor(mixer, 1.0);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_EQ(MixFor(mixer, 0.01), 0);
}

TEST(Mixer, StartsInsideTheMinimumIntervalAreDropped) {
    Mixer mixer;
    mixer.AddSound("tap", Constant(1000, 0.5), EffectOptions{3, 0.05, 1.f});
    EXPECT_TRUE(mixer.PlayEffect("tap"));
    EXPECT_FALSE(mixer.PlayEffect("tap"));
    MixFor(mixer, 0.04);
    EXPECT_FALSE(mixer.PlayEffect("tap"));
    // 0.04 + 0.011 = 0.051 s, just past the 0.05 s interval. The refused try at 0.04 s must not
    // restart the wait, or only 0.011 s would have passed.
    MixFor(mixer, 0.011);
    EXPECT_TRUE(mixer.PlayEffect("tap"));
    EXPECT_EQ(mixer.played().at("tap"), 2);
    EXPECT_EQ(mixer.dropped().at("tap"), 2);
    // The first tap lasts 0.5 s, so both accepted taps sound together.
    EXPECT_EQ(MixFor(mixer, 0.01), 2000);
}

TEST(Mixer, AllVoicesTogetherAreCapped) {
    Mixer mixer;
    for (int i = 0; i < Mixer::MAX_VOICES + 5; ++i) {
        // A name of its own for each sound keeps the limit per effect out of play, so only the
        // common cap can act.
        const std::string name = "e" + std::to_string(i);
        mixer.AddSound(name, Constant(10, 1.0));
        mixer.PlayEffect(name);
    }
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MAX_VOICES);
    // Each voice adds 10, so the level counts the voices that really sound.
    EXPECT_EQ(MixFor(mixer, 0.01), 10 * Mixer::MAX_VOICES);
}

TEST(Mixer, EachGroupHasItsOwnSwitch) {
    Mixer mixer;
    mixer.AddSound("theme", Constant(2000, 2.0));
    mixer.AddSound("shot", Constant(300, 2.0), EffectOptions{3, 0.0, 1.f});
    mixer.PlayMusic("theme", 0.0);
    mixer.PlayEffect("shot");
    EXPECT_EQ(MixFor(mixer, 0.01), 2300);

    mixer.SetMusicEnabled(false);
    EXPECT_EQ(MixFor(mixer, 0.05), 300) << "music faded out, the effect goes on";
    EXPECT_EQ(mixer.currentMusic(), "theme") << "the track keeps its place while off";
    mixer.SetEffectsEnabled(false);
    EXPECT_EQ(MixFor(mixer, 0.02), 0) << "sounding effects fade out too";
    EXPECT_FALSE(mixer.PlayEffect("shot"));
    EXPECT_EQ(mixer.played().at("shot"), 1) << "a refused effect is not counted as played";

    mixer.SetMusicEnabled(true);
    EXPECT_EQ(MixFor(mixer, 0.05), 2000);
    mixer.SetEffectsEnabled(true);
    EXPECT_TRUE(mixer.PlayEffect("shot"));
    // The first shot would have lasted 2 s, but switching effects back on does not revive it: with
    // both shots sounding the level would be 2600.
    EXPECT_EQ(MixFor(mixer, 0.01), 2300);
}

TEST(Mixer, SwitchesBeforeTheFirstSampleHoldAtOnce) {
    Mixer mixer;
    mixer.AddSound("theme", Constant(2000, 1.0));
    mixer.SetMusicEnabled(false);
    mixer.PlayMusic("theme", 0.0);
    std::vector<std::int16_t> out(200);
    mixer.Mix(out.data(), 100);
    // Every sample is checked, since a fade down from full level would be heard only in the first
    // ones.
    for (std::int16_t s : out) ASSERT_EQ(s, 0);
}

TEST(Mixer, TracksCrossFadeAndLoop) {
    Mixer mixer;
    mixer.AddSound("menu", Constant(1000, 0.3));
    mixer.AddSound("match", Constant(3000, 0.3));
    mixer.PlayMusic("menu", 0.0);
    // 0.5 s is past the end of the 0.3 s sound, so a level here means it began again.
    EXPECT_EQ(MixFor(mixer, 0.5), 1000) << "a track loops";
    mixer.PlayMusic("match", 0.2);
    const int halfway = MixFor(mixer, 0.1);
    // 0.1 s into a 0.2 s cross-fade: 500 from the old track and 1500 from the new.
    EXPECT_NEAR(halfway, 2000, 20) << "half of each track";
    EXPECT_EQ(MixFor(mixer, 0.11), 3000);
    EXPECT_EQ(mixer.currentMusic(), "match");
    mixer.PlayMusic("match", 1.0);
    EXPECT_EQ(MixFor(mixer, 0.01), 3000) << "asking for the track playing changes nothing";
    mixer.StopMusic(0.1);
    EXPECT_EQ(MixFor(mixer, 0.11), 0);
    EXPECT_EQ(mixer.currentMusic(), "");
}

TEST(Mixer, FocusFadesTheMusicOutAndBackIn) {
    Mixer mixer;
    mixer.AddSound("theme", Constant(2000, 1.0));
    mixer.AddSound("shot", Constant(500, 2.0));
    mixer.PlayMusic("theme", 0.0);
    mixer.SetFocusAudible(false, 0.5);
    EXPECT_NEAR(MixFor(mixer, 0.25), 1000, 10);
    // 0.25 + 0.26 = 0.51 s, just past the 0.5 s fade.
    EXPECT_EQ(MixFor(mixer, 0.26), 0);
    mixer.PlayEffect("shot");
    EXPECT_EQ(MixFor(mixer, 0.01), 500) << "effects are not faded";
    mixer.SetFocusAudible(true, 0.5);
    // The shot lasts 2 s and only 0.52 s of it has passed, so it still adds its 500 to the theme's
    // 2000.
    EXPECT_EQ(MixFor(mixer, 0.51), 2500);
}

TEST(Mixer, TheSumIsSoftenedAndNeverWraps) {
    Mixer mixer;
    for (const char* name : {"a", "b", "c"}) {
        mixer.AddSound(name, Constant(-30000, 1.0));
        mixer.PlayEffect(name);
    }
    const int v = MixFor(mixer, 0.01);
    // The plain sum is -90000. Wrapped to 16 bits it would read -24464, which this bound rejects.
    EXPECT_LT(v, -26000);
    EXPECT_GE(v, -32767);
}

}  // namespace
