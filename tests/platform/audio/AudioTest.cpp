// The audio service: the three outputs (silent, file), the recording's length in step with frame
// time, the focus fade through Application's listeners, the WAV form and a failed write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace {

using platform::Audio;
using platform::AudioFormat;
using platform::AudioOutput;
using platform::SoundBuffer;

// Rounds to whole frames and doubles them for two channels: 0.5 s gives 22050 frames, or 44100
// samples.
SoundBuffer Constant(std::int16_t level, double seconds) {
    SoundBuffer b;
    b.samples.assign(std::size_t(std::llround(seconds * AudioFormat::SAMPLE_RATE)) * 2, level);
    return b;
}

// Registers a theme at level 1000 and a shot at 500, so a recorded sample tells what was sounding:
// 1500 means both. The listeners and the service are static state, so they are cleared before and
// after each test.
class AudioService : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::ClearListeners();
        Audio::Reset();
        Audio::SetSoundLoader([this] {
            ++loads;
            Audio::RegisterSound("theme", Constant(1000, 1.0));
            Audio::RegisterSound("shot", Constant(500, 0.5));
        });
    }
    void TearDown() override {
        Audio::Reset();
        platform::Application::ClearListeners();
    }
    // The left channel at a time of the recording.
    static int At(double seconds) {
        // The time is cut down to a whole frame, and times two gives its left sample. at() throws
        // if the time lies past the end of the recording.
        const auto frame = std::size_t(seconds * AudioFormat::SAMPLE_RATE);
        return Audio::recording().samples.at(frame * 2);
    }
    int loads = 0;
};

TEST_F(AudioService, SilentOutputRendersNothingAndPlaysNothing) {
    int ticks = 0;
    Audio::AddFrameListener([&] { ++ticks; });
    EXPECT_EQ(Audio::Start(AudioOutput::None), AudioOutput::None);
    EXPECT_EQ(loads, 0) << "the bank is not rendered when nobody will hear it";
    Audio::PlayMusic("theme");
    Audio::PlayEffect("shot");
    for (int i = 0; i < 10; ++i) Audio::Update(1.0 / 60.0);
    EXPECT_EQ(ticks, 10) << "the game's per-frame hook runs in every output";
    EXPECT_EQ(Audio::recording().frames(), 0u);
    const auto d = Audio::Describe();
    EXPECT_EQ(d["output"], "none");
    EXPECT_EQ(d["music"], "");
    EXPECT_TRUE(d["played"].empty());
}

TEST_F(AudioService, FileOutputMixesEachFramesSamplesInStepWithFrameTime) {
    ASSERT_EQ(Audio::Start(AudioOutput::File), AudioOutput::File);
    EXPECT_EQ(loads, 1);
    Audio::PlayMusic("theme", 0.0);
    for (int i = 0; i < 180; ++i) {
        // Asked for before the 61st update, so the shot covers the recording from 1.0 s to 1.5 s.
        if (i == 60) Audio::PlayEffect("shot");
        Audio::Update(1.0 / 60.0);
        // At 60 frames a second each update adds exactly 735 frames; the uneven steps further down
        // test the rounding.
        ASSERT_EQ(Audio::recording().frames(), std::size_t(std::llround((i + 1) * 44100.0 / 60.0)));
    }
    EXPECT_EQ(Audio::recording().frames(), 3u * 44100u);
    EXPECT_EQ(At(0.5), 1000);
    EXPECT_EQ(At(1.2), 1500) << "the effect starts with the frame it was asked in";
    // Only 60 samples, about 1.4 ms, into the shot it is already at full level.
    EXPECT_EQ(At(1.0 + 60.0 / 44100.0), 1500);
    EXPECT_EQ(At(1.6), 1000);
    // Uneven frames still add up to the run's time within one sample.
    for (int i = 0; i < 7; ++i) Audio::Update(0.0123);
    // One step of 0.0123 s is 542.43 frames. Rounding each step alone would give 7 * 542 = 3794,
    // while the true total is 3797.
    EXPECT_EQ(Audio::recording().frames(), std::size_t(std::llround((3.0 + 7 * 0.0123) * 44100.0)));
    const auto d = Audio::Describe();
    EXPECT_EQ(d["output"], "file");
    EXPECT_EQ(d["music"], "theme");
    EXPECT_EQ(d["played"]["shot"], 1);
}

TEST_F(AudioService, LosingFocusOrMinimisingFadesTheMusicOutUntilBothAreBack) {
    Audio::Start(AudioOutput::File);
    Audio::PlayMusic("theme", 0.0);
    Audio::Update(0.1);
    platform::Application::NotifyFocus(false);
    Audio::Update(0.6);
    // The fade began at 0.1 s, so at 0.65 s it has had 0.55 s and must be over.
    EXPECT_EQ(At(0.65), 0);
    // The pause is raised before focus returns, so there is no moment with both clear that would
    // start the music again.
    platform::Application::NotifyPause(true);
    platform::Application::NotifyFocus(true);
    Audio::Update(0.6);
    EXPECT_EQ(At(1.25), 0) << "still minimised";
    platform::Application::NotifyPause(false);
    Audio::Update(0.6);
    // The fade back in starts at 0.1 + 0.6 + 0.6 = 1.3 s. Half the level after 0.25 s means it
    // takes 0.5 s in all, so 1.85 s is past its end.
    EXPECT_NEAR(At(1.3 + 0.25), 500, 5) << "halfway back in";
    EXPECT_EQ(At(1.85), 1000);
}

TEST_F(AudioService, TheRecordingIsWrittenAsWavAndABadPathIsAnError) {
    Audio::Start(AudioOutput::File);
    Audio::PlayMusic("theme", 0.0);
    for (int i = 0; i < 30; ++i) Audio::Update(1.0 / 60.0);
    // The process id keeps test runs side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() / ("cartguard-audio-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(Audio::WriteRecording(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    const auto decoded = platform::DecodeWav(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples, Audio::recording().samples);

    platform::LogCapture log;
    EXPECT_FALSE(Audio::WriteRecording("/nonexistent-folder/x.wav"));
    EXPECT_TRUE(log.ContainsText("Cannot write the audio file '/nonexistent-folder/x.wav'"));
}

TEST(WavFile, HeaderFieldsAndRoundTrip) {
    SoundBuffer sound;
    // Three stereo frames that include both ends of the 16-bit range.
    sound.samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string wav = platform::EncodeWav(sound);
    ASSERT_EQ(wav.size(), 44u + 12u);
    // memcpy avoids an unaligned read. The bytes are taken in the machine's own order, which
    // matches WAV's on little-endian hosts.
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v;
        std::memcpy(&v, wav.data() + at, 4);
        return v;
    };
    const auto u16 = [&](std::size_t at) {
        std::uint16_t v;
        std::memcpy(&v, wav.data() + at, 2);
        return v;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // This length leaves out the 8 bytes up to and including itself: 44 - 8 = 36, plus the data.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);      // PCM
    EXPECT_EQ(u16(22), 2u);      // stereo
    EXPECT_EQ(u32(24), 44100u);  // rate
    // Bytes per second: each frame is two channels of two bytes.
    EXPECT_EQ(u32(28), 44100u * 4u);
    EXPECT_EQ(u16(32), 4u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    EXPECT_EQ(std::int16_t(u16(44 + 8)), -32768);
    const auto back = platform::DecodeWav(wav);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, sound.samples);
    // Cut at 40 bytes, the header loses its data length. The next input has the outer tags but no
    // format or data chunk.
    EXPECT_FALSE(platform::DecodeWav(wav.substr(0, 40)));
    EXPECT_FALSE(platform::DecodeWav("RIFF....WAVEjunk"));
}

}  // namespace
