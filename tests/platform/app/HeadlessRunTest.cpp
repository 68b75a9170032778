/*
 * Runs the game with whole command lines and judges it by its exit code and by the files it leaves
 * behind. A test writes a script into its own empty folder, passes the path to RunGame and reads
 * the results back with Slurp, parsing dumps as JSON and comparing pictures byte for byte. Three
 * codes are told apart: 0 for success, 2 for input refused at the start, such as a bad option,
 * script or data folder, and 1 for a run that fails on the way.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;

using testing_support::RunGame;
using testing_support::Slurp;

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("cartguard-headless-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an aborted run could still be here with old
        // results in it.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game opens the script.
        std::ofstream(p) << text;
        return p.string();
    }
    fs::path dir;
};

TEST_F(HeadlessRun, SameSeedSameScriptSameMatch) {
    // Each run has its own data folder, so nothing saved by the first can influence the second.
    // Apart from the folder, only the dump's file name differs.
    for (const char* run : {"a", "b"}) {
        const std::string script = Script(std::string(run) + ".txt",
                                          "wait 3\nkey space\ntap-world 0 10\nwait 6\ndump " + (dir / run).string() + ".json\n");
        ASSERT_EQ(RunGame("--headless --seed 7 --data-dir " + (dir / run).string() + "-data --script " + script), 0);
    }
    const std::string a = Slurp(dir / "a.json"), b = Slurp(dir / "b.json");
    // Two empty results would compare equal, so this has to hold before the comparison means
    // anything.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const auto dump = nlohmann::json::parse(a);
    EXPECT_EQ(dump["scene"], "Level1");
    // A monster among the objects shows that the match was under way; two equal dumps of an idle
    // scene would prove little.
    bool sawMonster = false;
    for (auto& o : dump["objects"])
        for (auto& c : o["components"])
            if (c["type"] == "MonsterController") sawMonster = true;
    EXPECT_TRUE(sawMonster);
}

TEST_F(HeadlessRun, DemoDumpAndStoreAndErrors) {
    const std::string script = Script("s.txt", "frames 3\ndump " + (dir / "demo.json").string() + "\nstore " +
                                                   (dir / "store.json").string() + "\n");
    ASSERT_EQ(RunGame("--headless --scene Demo --seed 1 --data-dir " + (dir / "d").string() + " --script " + script), 0);
    const auto dump = nlohmann::json::parse(Slurp(dir / "demo.json"));
    EXPECT_EQ(dump["scene"], "Demo");
    EXPECT_EQ(dump["frame"], 3);
    ASSERT_TRUE(nlohmann::json::parse(Slurp(dir / "store.json")).is_object());

    // An unknown command is found while the script is read and gives 2. The click below is well
    // formed and fails only when its target is looked up, which gives 1.
    EXPECT_EQ(RunGame("--headless --script " + Script("bad.txt", "wait 1\nfly away\n")), 2);
    EXPECT_EQ(RunGame("--headless --scene Demo --data-dir " + (dir / "d").string() + " --script " +
                      Script("missing.txt", "click Canvas/Nowhere\n")),
              1);
    EXPECT_EQ(RunGame("--bogus"), 2);
}

// Headless runs draw only the frames they write: a script's screenshot after 61 frames shows the
// same pixels as --screenshot after the frame at 1 s, and both differ from an earlier frame's.
TEST_F(HeadlessRun, OnlyWrittenFramesAreDrawnAndTheyAreTheRightOnes) {
    const std::string data = " --seed 3 --scene Demo --data-dir " + (dir / "d").string();
    // 30 and 31 frames add up to the 61 that --at 1 is held against. The picture after frame 30 is
    // there to differ from the later one.
    ASSERT_EQ(RunGame("--headless" + data + " --script " +
                      Script("s.txt", "frames 30\nscreenshot " + (dir / "early.png").string() + "\nframes 31\ndump " +
                                          (dir / "x.json").string() + "\nscreenshot " + (dir / "a.png").string())),
              0);
    ASSERT_EQ(RunGame("--headless" + data + " --screenshot " + (dir / "b.png").string() + " --at 1"), 0);
    const std::string a = Slurp(dir / "a.png");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Slurp(dir / "b.png"));
    EXPECT_NE(a, Slurp(dir / "early.png"));
}

// A data folder that cannot hold the save is refused before anything runs, and a file that
// cannot be written ends the run with a failure, not a success.
TEST_F(HeadlessRun, UnusableDataDirAndFailedWrites) {
    std::ofstream(dir / "a-file") << "x";
    // An existing file cannot serve as the data folder, and no folder can be created below it
    // either, as the next case shows.
    EXPECT_EQ(RunGame("--headless --seconds 0 --data-dir " + (dir / "a-file").string()), 2);
    EXPECT_EQ(RunGame("--headless --seconds 0 --data-dir " + (dir / "a-file" / "below").string()), 2);
    EXPECT_EQ(RunGame("reminders --data-dir " + (dir / "a-file").string()), 2);
    EXPECT_EQ(RunGame("--headless --script " + dir.string()), 2);

    const std::string data = " --data-dir " + (dir / "d").string();
    // On Linux /dev/full can be opened but every write to it fails for lack of space. The error
    // may surface only when buffered data is flushed, so opening the file successfully is not
    // enough to report success.
    for (const char* command : {"dump /dev/full", "store /dev/full", "screenshot /dev/full"})
        EXPECT_EQ(RunGame("--headless --scene Demo" + data + " --script " + Script("w.txt", command)), 1) << command;
    EXPECT_EQ(RunGame("--headless --scene Demo" + data + " --screenshot /dev/full"), 1);
    // Replacing or deleting the output path after a failed write would have destroyed the device
    // itself.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
