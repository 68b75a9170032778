// The real binary records its sound: a headless run with --audio-file writes a WAV exactly as
// long as the run (the same bytes for the same seed), with the music in it when the player's save
// has music on and silence when it has music and effects off; with effects off a match full of
// shots plays no effect at all. An audio file that cannot be written fails the run like a
// screenshot, and the option needs --headless. A long recording goes into its file as it is
// mixed: the game's memory does not grow with the run's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/SettingsDatabase.h"
#include "platform/audio/WavFile.h"
#include "platform/store/SqliteStore.h"
#include "support/GameBinary.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::Slurp;

class AudioRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cartguard-audio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The player's switches, written into the save before the run, as the settings popup would.
    void Settings(bool music, bool sfx) {
        auto store = platform::SqliteStore::Open(dir / "data" / "save.db");
        store->SetInt(SettingsDatabase::MUSIC_STATE_KEY, music ? 1 : 0);
        store->SetInt(SettingsDatabase::SFX_STATE_KEY, sfx ? 1 : 0);
    }
    platform::SoundBuffer Wav(const fs::path& p) {
        auto sound = platform::DecodeWav(Slurp(p));
        EXPECT_TRUE(sound) << p;
        return sound ? *sound : platform::SoundBuffer{};
    }
    static double Rms(const platform::SoundBuffer& b, double from, double to) {
        double sum = 0;
        const auto a = std::size_t(from * 44100) * 2, z = std::size_t(to * 44100) * 2;
        for (std::size_t i = a; i < z; ++i) sum += double(b.samples[i]) * b.samples[i];
        return std::sqrt(sum / double(z - a)) / 32768.0;
    }
    std::string Data() const { return " --data-dir " + (dir / "data").string(); }
    fs::path dir;
};

TEST_F(AudioRun, MusicOnIsRecordedForTheWholeRun) {
    Settings(true, false);
    const fs::path wav = dir / "on.wav";
    ASSERT_EQ(RunGame("--headless --seed 2 --seconds 3 --audio-file " + wav.string() + Data()), 0);
    const platform::SoundBuffer sound = Wav(wav);
    EXPECT_EQ(sound.frames(), 3u * 44100u) << "180 frames of 735 samples";
    EXPECT_GT(Rms(sound, 1.0, 2.0), 0.03);
    EXPECT_GT(Rms(sound, 2.0, 3.0), 0.03);
    int peak = 0;
    for (std::int16_t s : sound.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767) << "no clipping";
    // The same seed gives the same file, byte for byte.
    const fs::path again = dir / "again.wav";
    ASSERT_EQ(RunGame("--headless --seed 2 --seconds 3 --audio-file " + again.string() + Data()), 0);
    EXPECT_TRUE(Slurp(again) == Slurp(wav));
}

TEST_F(AudioRun, MusicAndEffectsOffRecordSilence) {
    Settings(false, false);
    const fs::path wav = dir / "off.wav";
    ASSERT_EQ(RunGame("--headless --seed 2 --seconds 3 --audio-file " + wav.string() + Data()), 0);
    const platform::SoundBuffer sound = Wav(wav);
    ASSERT_EQ(sound.frames(), 3u * 44100u);
    std::size_t loud = 0;
    for (std::int16_t s : sound.samples) loud += s != 0;
    EXPECT_EQ(loud, 0u);
}

TEST_F(AudioRun, WithEffectsOffAMatchOfShotsPlaysNoEffect) {
    struct Case {
        bool sfx;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.sfx ? "effects on" : "effects off");
        Settings(true, c.sfx);
        const fs::path dump = dir / "dump.json", script = dir / "s.txt";
        std::ofstream(script) << "wait 8\ndump " << dump.string() << "\n";
        ASSERT_EQ(RunGame("--headless --seed 3 --loadout \"archer:multishot@3;soldier:fire;mage:frost\" --script " +
                          script.string() + " --audio-file " + (dir / "m.wav").string() + Data()),
                  0);
        const auto audio = nlohmann::json::parse(Slurp(dump))["audio"];
        EXPECT_EQ(audio["output"], "file");
        EXPECT_EQ(audio["music"], "match-music");
        EXPECT_EQ(audio["musicEnabled"], true);
        EXPECT_EQ(audio["effectsEnabled"], c.sfx);
        if (c.sfx) {
            for (const char* shot : {"archer-shot", "soldier-shot", "mage-shot"})
                EXPECT_GT(audio["played"].value(shot, 0), 0) << shot;
            EXPECT_GT(audio["played"].value("monster-hit", 0), 0);
        } else {
            EXPECT_TRUE(audio["played"].empty()) << audio.dump();
        }
    }
}

// Two minutes of sound are 21 MB of samples; held in memory they would be that much more (and a
// copy) at the end. Streamed, the long run peaks where a short one does, and the file is there,
// growing, while the game runs.
TEST_F(AudioRun, ALongRecordingGrowsOnDiskNotInMemory) {
    const auto run = [&](const char* seconds, const fs::path& wav, std::vector<std::uintmax_t>* sizes) {
        testing_support::GameProcessOptions options;
        options.limit = std::chrono::seconds(120);
        if (sizes)
            options.whileRunning = [&] {
                for (const auto& e : fs::directory_iterator(dir))
                    if (e.path().filename().string().rfind(wav.filename().string() + ".tmp-", 0) == 0) {
                        std::error_code ec;
                        const auto size = fs::file_size(e.path(), ec);
                        if (!ec && (sizes->empty() || sizes->back() != size)) sizes->push_back(size);
                    }
            };
        auto result = testing_support::RunGameProcess(
            {"--headless", "--seed", "4", "--seconds", seconds, "--audio-file", wav.string(), "--data-dir",
             (dir / "data").string()},
            options);
        EXPECT_EQ(result.exitCode, 0) << result.log;
        return result.peakRssKb;
    };
    const long shortPeak = run("2", dir / "short.wav", nullptr);
    std::vector<std::uintmax_t> sizes;
    const long longPeak = run("120", dir / "long.wav", &sizes);
    const long recordingKb = long(118 * 44100 * 4 / 1024);
    EXPECT_LT(longPeak - shortPeak, recordingKb / 2) << "peak " << shortPeak << " KB for 2 s, " << longPeak << " KB for 120 s";
    EXPECT_GE(sizes.size(), 3u) << "the temporary file grew while the game ran";
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
    EXPECT_EQ(Wav(dir / "long.wav").frames(), 120u * 44100u);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(AudioRun, AnUnwritableFileFailsTheRunAndTheOptionNeedsHeadless) {
    EXPECT_EQ(RunGame("--headless --seconds 0.5 --audio-file " + (dir / "missing" / "x.wav").string() + Data()), 1);
    EXPECT_EQ(RunGame("--audio-file x.wav" + Data()), 2);
    EXPECT_EQ(RunGame("--headless --audio-file ''" + Data()), 2);
}

}  // namespace
