// The built-in player plays whole matches through the real binary: each ends in a win or a loss
// with a result line that matches the level, the same seed replays the same match, and the
// player's save is never touched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "data/HeroDatabase.h"
#include "data/LevelDatabase.h"
#include "match/LevelHelpers.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "support/GameBinary.h"
#include "support/LevelScene.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WavesOf;
using testing_support::RunGame;
using testing_support::Slurp;

class AutoPlay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cartguard-autoplay-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    nlohmann::json Play(int level, int seed, const std::string& name) {
        const fs::path out = dir / (name + ".txt");
        const int code = RunGame("--headless --autoplay --seed " + std::to_string(seed) + " --level " +
                                     std::to_string(level) + " --data-dir " + (dir / "data").string(),
                                 out.string());
        EXPECT_EQ(code, 0);
        const std::string text = Slurp(out);
        lastLine = text;
        return nlohmann::json::parse(text, nullptr, false);
    }
    fs::path dir;
    std::string lastLine;
};

TEST_F(AutoPlay, WholeMatchesEndWithAResultLine) {
    for (int level : {1, 5, 11}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const nlohmann::json result = Play(level, 3, "level" + std::to_string(level));
        ASSERT_TRUE(result.is_object()) << lastLine;
        EXPECT_EQ(result["level"], level);
        EXPECT_TRUE(result["result"] == "win" || result["result"] == "lose");
        const int waves = WavesOf(level);
        EXPECT_GE(result["wavesReached"].get<int>(), 1);
        EXPECT_LE(result["wavesReached"].get<int>(), waves);
        if (result["result"] == "win") {
            EXPECT_EQ(result["wavesReached"].get<int>(), waves);
            EXPECT_FALSE(result["heroes"].empty());
        }
        EXPECT_GT(result["kills"].get<int>(), 0);
        EXPECT_GE(result["matchLevel"].get<int>(), 1);
        // A match lasts no longer than its waves take to come, with room for the choices.
        EXPECT_GT(result["matchTime"].get<double>(), 0.0);
        EXPECT_LT(result["matchTime"].get<double>(), 60.0 * waves);
    }
    EXPECT_FALSE(fs::exists(dir / "data" / "save.db")) << "the scratch profile never touches the save";
}

// Level 1 is won with most seeds (19 of the first 20); seed 2 is one of them.
TEST_F(AutoPlay, TheSameSeedReplaysTheSameMatchAndLevelOneIsWon) {
    const nlohmann::json a = Play(1, 2, "a");
    const std::string first = lastLine;
    const nlohmann::json b = Play(1, 2, "b");
    EXPECT_EQ(first, lastLine);
    ASSERT_TRUE(a.is_object()) << first;
    EXPECT_EQ(a["result"], "win");
}

// A defeat reports the heroes as they rode at the end, the time to the hundredth, and the log
// carries no noise from the normal course of a match (empty slots, the scene's teardown).
TEST_F(AutoPlay, ADefeatReportsItsRosterAndTheLogStaysQuiet) {
    const fs::path out = dir / "out.txt";
    const fs::path err = dir / "err.txt";
    const std::string command = std::string(testing_support::kSanitizerEnvironment) + CARTGUARD_BINARY +
                                " --headless --autoplay --seed 1 --level 11 > " + out.string() + " 2> " + err.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const nlohmann::json result = nlohmann::json::parse(Slurp(out), nullptr, false);
    ASSERT_TRUE(result.is_object()) << Slurp(out);
    ASSERT_EQ(result["result"], "lose") << "level 11 with seed 1 is lost";
    ASSERT_FALSE(result["heroes"].empty());
    EXPECT_FALSE(result["heroes"][0]["abilities"].empty());
    const double time = result["matchTime"].get<double>();
    EXPECT_NEAR(time * 100.0, std::round(time * 100.0), 1e-6);
    const std::string log = Slurp(err);
    for (const char* noise : {"Current ability is null", "Routine not started", "BackgroundManager is null"})
        EXPECT_EQ(log.find(noise), std::string::npos) << noise;
}

// With --data-dir the bot plays from that save (its level, its deck) and writes nothing to it.
TEST_F(AutoPlay, AGivenSaveIsPlayedFromAndLeftAsItWas) {
    const fs::path save = dir / "data" / "save.db";
    fs::create_directories(save.parent_path());
    {
        auto store = platform::SqliteStore::Open(save);
        store->SetInt(LevelDatabase::CURRENT_LEVEL_KEY, 5);
        store->SetInt(HeroDatabase::DECK_HERO_KEY, 1);  // the soldier
    }
    const std::string before = Slurp(save);
    const std::string command = "--headless --autoplay --seed 1 --data-dir " + (dir / "data").string();
    ASSERT_EQ(RunGame(command, (dir / "from-save.txt").string()), 0);
    const nlohmann::json fromSave = nlohmann::json::parse(Slurp(dir / "from-save.txt"), nullptr, false);
    ASSERT_TRUE(fromSave.is_object()) << Slurp(dir / "from-save.txt");
    EXPECT_EQ(fromSave["level"], 5) << "the save's level";
    ASSERT_FALSE(fromSave["heroes"].empty());
    EXPECT_EQ(fromSave["heroes"][0]["hero"], "soldier") << "the save's deck";
    EXPECT_EQ(Slurp(save), before) << "the save is not written";
    EXPECT_FALSE(fs::exists(save.string() + "-wal"));
}

TEST_F(AutoPlay, BadLevelsAreRefused) {
    for (const char* level : {"0", "-3", "abc", "1000001", ""})
        EXPECT_EQ(RunGame(std::string("--headless --autoplay --level '") + level + "'"), 2) << level;
}

}  // namespace
