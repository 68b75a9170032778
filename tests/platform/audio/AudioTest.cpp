// The audio service: the three outputs (silent, file), the recording's length in step with frame
// time, the focus fade through Application's listeners, the WAV form and a failed write; a
// recording made straight into its file, and one that grows past what a WAV file can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace {

using platform::Audio;
using platform::AudioFormat;
using platform::AudioOutput;
using platform::SoundBuffer;

// Samples are interleaved left and right, hence the doubling: 0.5 s is 22050 frames, or 44100
// samples. A flat level lets a test read from one mixed sample which sounds are playing, as their
// levels simply add up.
SoundBuffer Constant(std::int16_t level, double seconds) {
    SoundBuffer b;
    b.samples.assign(std::size_t(std::llround(seconds * AudioFormat::SAMPLE_RATE)) * 2, level);
    return b;
}

// Audio and Application are used through static calls, so their state outlives a test; it is
// cleared both before and after each one.
class AudioService : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::ClearListeners();
        Fresh();
    }
    // A fresh audio service with the test's sound bank.
    void Fresh() {
        Audio::Reset();
        // The loader runs on demand, not here, and `loads` counts its runs. It captures the
        // fixture, so it must not be called once the test object is gone.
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
        // The time is cut down to a whole frame, and the left sample sits at twice that index: 0.5
        // s is frame 22050, sample 44100. A time past the end of the recording throws from at().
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
    // The play requests above leave no trace: neither the music name nor the effect count is kept.
    EXPECT_EQ(d["music"], "");
    EXPECT_TRUE(d["played"].empty());
}

TEST_F(AudioService, FileOutputMixesEachFramesSamplesInStepWithFrameTime) {
    ASSERT_EQ(Audio::Start(AudioOutput::File), AudioOutput::File);
    EXPECT_EQ(loads, 1);
    Audio::PlayMusic("theme", 0.0);
    for (int i = 0; i < 180; ++i) {
        if (i == 60) Audio::PlayEffect("shot");
        Audio::Update(1.0 / 60.0);
        // One update adds 735 frames (44100 / 60), and the count is checked after each, so a late
        // or early block shows at once.
        ASSERT_EQ(Audio::recording().frames(), std::size_t(std::llround((i + 1) * 44100.0 / 60.0)));
    }
    EXPECT_EQ(Audio::recording().frames(), 3u * 44100u);
    EXPECT_EQ(At(0.5), 1000);
    // Theme 1000 plus shot 500. The shot is asked for at 1.0 s and lasts 0.5 s, so by 1.6 s only
    // the theme is left, which has looped since it is just 1 s long.
    EXPECT_EQ(At(1.2), 1500) << "the effect starts with the frame it was asked in";
    // 60 sample frames, about 1.4 ms, after its start the effect is already at full level.
    EXPECT_EQ(At(1.0 + 60.0 / 44100.0), 1500);
    EXPECT_EQ(At(1.6), 1000);
    // Uneven frames still add up to the run's time within one sample.
    for (int i = 0; i < 7; ++i) Audio::Update(0.0123);
    // 0.0123 s is 542.43 frames. Rounding each update alone would give 7 * 542 = 3794, while the
    // total time gives 3797, so the fraction has to be carried from one update to the next.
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
    // Focus went at 0.1 s, so this sample lies 0.55 s into the fade.
    EXPECT_EQ(At(0.65), 0);
    // The pause comes before the focus returns, so there is no moment at which both conditions are
    // clear.
    platform::Application::NotifyPause(true);
    platform::Application::NotifyFocus(true);
    Audio::Update(0.6);
    EXPECT_EQ(At(1.25), 0) << "still minimised";
    platform::Application::NotifyPause(false);
    Audio::Update(0.6);
    // The fade in starts at 1.3 s. A level of 500 after 0.25 s means a straight ramp to 1000 over
    // 0.5 s, which is why 1.85 s is back at full level.
    EXPECT_NEAR(At(1.3 + 0.25), 500, 5) << "halfway back in";
    EXPECT_EQ(At(1.85), 1000);
}

TEST_F(AudioService, TheRecordingIsWrittenAsWavAndABadPathIsAnError) {
    Audio::Start(AudioOutput::File);
    Audio::PlayMusic("theme", 0.0);
    for (int i = 0; i < 30; ++i) Audio::Update(1.0 / 60.0);
    const auto path = std::filesystem::temp_directory_path() / ("cartguard-audio-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(Audio::WriteRecording(path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    const auto decoded = platform::DecodeWav(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples, Audio::recording().samples);

    platform::LogCapture log;
    EXPECT_FALSE(Audio::WriteRecording("/nonexistent-folder/x.wav"));
    EXPECT_TRUE(log.ContainsText("Cannot write the audio file '/nonexistent-folder/x.wav'"));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// Names in `folder` that start with `prefix`: a recording's temporary file sits beside its target.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) names.push_back(e.path().filename().string());
    // Directory iteration has no set order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds a folder named after the process and the running test, so that tests don't see each other's
// files. Both overrides must call the base versions, or the audio state would carry over.
class AudioFolder : public AudioService {
protected:
    void SetUp() override {
        AudioService::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("cartguard-wav-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        AudioService::TearDown();
    }
    std::filesystem::path folder;
};

// The file grows while the run goes on and takes its place only at the end, with the bytes an
// in-memory recording of the same run gives.
TEST_F(AudioFolder, ARecordingGoesStraightIntoItsFile) {
    const auto path = folder / "run.wav";
    // Known old contents show at which moment the target is replaced.
    std::ofstream(path) << "the last run";
    // Shared by both runs, since the byte comparison holds only if the same calls come at the same
    // times. It covers 4 s, with shots at updates 7, 57, 107, 157 and 207.
    const auto play = [] {
        Audio::PlayMusic("theme", 0.5);
        for (int i = 0; i < 240; ++i) {
            if (i % 50 == 7) Audio::PlayEffect("shot");
            Audio::Update(1.0 / 60.0);
        }
    };
    ASSERT_EQ(Audio::Start(AudioOutput::File, path.string()), AudioOutput::File);
    play();
    const auto temporary = NamesStartingWith(folder, "run.wav.tmp-");
    ASSERT_EQ(temporary.size(), 1u);
    // The whole run is 4 * 176400 = 705600 bytes of sound. Asking for just over 256 KiB leaves
    // room for data still buffered before the recording is finished.
    EXPECT_GT(std::filesystem::file_size(folder / temporary[0]), 256u * 1024u) << "written as it is mixed";
    EXPECT_EQ(ReadAll(path), "the last run") << "the old file stays until the recording is complete";
    EXPECT_EQ(Audio::recording().frames(), 0u) << "nothing is kept in memory";
    ASSERT_TRUE(Audio::FinishRecording());
    // The prefix matches the temporary name as well, so a single entry also proves that the
    // temporary file is gone.
    EXPECT_EQ(NamesStartingWith(folder, "run.wav"), std::vector<std::string>{"run.wav"});
    const std::string streamed = ReadAll(path);

    Fresh();
    Audio::Start(AudioOutput::File);
    play();
    EXPECT_EQ(Audio::recording().frames(), 4u * 44100u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two binary files of about 700
    // KB.
    EXPECT_TRUE(streamed == platform::EncodeWav(Audio::recording())) << "the same bytes as the whole recording's";
}

TEST_F(AudioFolder, ARecordingLongerThanTheFileCanHoldStopsWithAnError) {
    // The limit is in bytes of sound, 4 for each stereo frame. Sixty updates of 735 frames fill
    // exactly 176400 bytes, and the next update is the first that does not fit.
    Audio::SetRecordingLimitForTests(4 * 44100);  // one second
    const auto path = folder / "long.wav";
    ASSERT_EQ(Audio::Start(AudioOutput::File, path.string()), AudioOutput::File);
    Audio::PlayMusic("theme", 0.0);
    for (int i = 0; i < 60; ++i) Audio::Update(1.0 / 60.0);
    EXPECT_FALSE(Audio::recordingFailed()) << "exactly full";
    platform::LogCapture log;
    Audio::Update(1.0 / 60.0);
    EXPECT_TRUE(Audio::recordingFailed());
    EXPECT_TRUE(log.ContainsText("Cannot write the audio file '" + path.string() +
                                 "': the recording is longer than a WAV file can hold"))
        << (log.entries().empty() ? "" : log.entries().back().message);
    EXPECT_TRUE(NamesStartingWith(folder, "long.wav").empty()) << "no file with a wrong header, no leftovers";
    EXPECT_FALSE(Audio::FinishRecording());

    // A target that cannot take a file is refused before anything is mixed.
    std::filesystem::create_directory(folder / "a-folder");
    EXPECT_EQ(Audio::Start(AudioOutput::File, (folder / "a-folder").string()), AudioOutput::None);
    EXPECT_TRUE(log.ContainsText("it is a folder, not a regular file"));
    // The one load comes from the first Start in this test.
    EXPECT_EQ(loads, 1) << "the sounds are not rendered for a file that cannot be made";
}

TEST(WavWriter, WritesEncodeWavsBytesInAnyPiecesAndNothingPastItsLimit) {
    const auto folder = std::filesystem::temp_directory_path() / ("cartguard-wavwriter-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SoundBuffer sound;
    for (int i = 0; i < 300000; ++i) sound.samples.push_back(std::int16_t(i * 7919));
    struct Case {
        std::uint64_t limit;
        bool fits;
    };
    // The sound is 300000 samples of 2 bytes, 600000 bytes. The second limit is met exactly, and
    // the third is one 4-byte stereo frame short.
    for (const Case c : {Case{platform::WAV_MAX_DATA_BYTES, true}, Case{600000, true}, Case{599996, false}}) {
        SCOPED_TRACE(c.limit);
        const auto path = folder / "out.wav";
        std::ofstream(path) << "old";
        platform::WavWriter writer(c.limit);
        std::string error;
        ASSERT_TRUE(writer.Open(path, error)) << error;
        bool appended = true;
        // Piece sizes run 2, 8, 26, 80 and so on, up to 9998 at most. They stay even, so no piece
        // splits a stereo frame; the last is cut to what remains. `at` advances by the old size
        // before the new one is worked out.
        for (std::size_t at = 0, piece = 2; at < sound.samples.size() && appended; at += piece, piece = piece * 3 % 9998 + 2)
            appended = writer.Append(sound.samples.data() + at, std::min(piece, sound.samples.size() - at), error);
        EXPECT_EQ(appended, c.fits) << error;
        // Finish gets the same string, so the message from Append is copied first.
        const std::string appendError = error;
        // After a refused Append, Finish must fail too and leave the old target in place.
        EXPECT_EQ(writer.Finish(error), c.fits) << error;
        if (c.fits) {
            EXPECT_TRUE(ReadAll(path) == platform::EncodeWav(sound));
        } else {
            EXPECT_NE(appendError.find("longer than a WAV file can hold"), std::string::npos) << appendError;
            EXPECT_EQ(ReadAll(path), "old");
        }
        EXPECT_EQ(NamesStartingWith(folder, "out.wav"), std::vector<std::string>{"out.wav"});
    }
    std::filesystem::remove_all(folder);
    // The longest file's sizes still fit their 32 bits.
    const std::string header = platform::WavHeader(std::uint32_t(platform::WAV_MAX_DATA_BYTES));
    std::uint32_t riff = 0;
    std::memcpy(&riff, header.data() + 4, 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the data plus 36 of the 44 header
    // bytes. The sum is done in 64 bits, so a wrapped 32-bit field would not match.
    EXPECT_EQ(std::uint64_t(riff), platform::WAV_MAX_DATA_BYTES + 36);
}

TEST(WavFile, HeaderFieldsAndRoundTrip) {
    SoundBuffer sound;
    sound.samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string wav = platform::EncodeWav(sound);
    ASSERT_EQ(wav.size(), 44u + 12u);
    // Copied out with memcpy because a field's offset need not suit the alignment of its type. The
    // bytes are taken in host order, which matches the file on a little-endian machine.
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
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);      // PCM
    EXPECT_EQ(u16(22), 2u);      // stereo
    EXPECT_EQ(u32(24), 44100u);  // rate
    EXPECT_EQ(u32(28), 44100u * 4u);
    EXPECT_EQ(u16(32), 4u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    // The fifth sample: four samples of 2 bytes come before it. The most negative value must keep
    // its sign.
    EXPECT_EQ(std::int16_t(u16(44 + 8)), -32768);
    const auto back = platform::DecodeWav(wav);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, sound.samples);
    // Forty bytes end inside the 44-byte header, before the data size.
    EXPECT_FALSE(platform::DecodeWav(wav.substr(0, 40)));
    EXPECT_FALSE(platform::DecodeWav("RIFF....WAVEjunk"));
}

}  // namespace
