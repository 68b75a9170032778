// A recorded run played again reaches the same final state: a scripted first match (taps, a
// drag, a key) recorded headless and replayed headless dumps the same scene byte for byte, and a
// replay of an --autoplay recording makes the built-in player's taps again. A malformed recording
// is refused before the run with its line named and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/TempFolder.h"
#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::Slurp;

// Runs the game program itself, recording a session to a file and playing it back in a second run,
// then compares what the two runs wrote. The tests work only with files in a temporary folder and
// with exit codes, so the recording is the one thing carried from the first run to the second. One
// test edits the recorded seed to show that the comparison can fail, and the last feeds in damaged
// recordings.
class RecordReplay : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return (dir / name).string(); }
    store_testing::TempFolder temp;
    // Must stay declared after temp: members are initialised in order of declaration, and this one
    // reads the folder's path.
    const fs::path dir = temp.path();
};

TEST_F(RecordReplay, ARecordedFirstMatchReplaysToTheSameDump) {
    // The dump is the script's last command, so it shows the state at the end of the recorded
    // input, which is what --final-dump writes after the replay.
    std::ofstream(dir / "play.txt") << "wait 3\ntap-screen 540 1200\nwait 2\ntap-screen 300 900\n"
                                       "drag-world 0 20 5 20 0.5\nwait 4\nkey space\nwait 3\ndump "
                                    << Path("recorded.json") << "\n";
    ASSERT_EQ(RunGame("--headless --seed 7 --data-dir " + Path("first") + " --script " + Path("play.txt") +
                      " --record " + Path("run.rec")),
              0);
    const std::string recording = Slurp(dir / "run.rec");
    // The newline in front makes the match start a line, so it finds a recorded event and not the
    // word inside some other line.
    EXPECT_NE(recording.find("\npointer "), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nkey "), std::string::npos);
    // No seed is given, so it has to come from the recording. The data folder is a new one, so
    // progress saved by the first run cannot change the start of this one.
    ASSERT_EQ(RunGame("--headless --data-dir " + Path("again") + " --replay " + Path("run.rec") + " --final-dump " +
                      Path("replayed.json")),
              0);
    const std::string recorded = Slurp(dir / "recorded.json");
    // Two empty or cut-off dumps would also be equal, so the size is checked first.
    ASSERT_GT(recorded.size(), 1000u);
    // Compared inside EXPECT_TRUE so that a failure does not print both long dumps.
    EXPECT_TRUE(recorded == Slurp(dir / "replayed.json")) << "the replay's final dump differs";

    // Another seed on the same input plays another match: the seed is part of the recording.
    std::string reseeded = recording;
    // Both texts have six characters, so nothing else in the recording moves.
    reseeded.replace(reseeded.find("seed 7"), 6, "seed 8");
    std::ofstream(dir / "reseeded.rec") << reseeded;
    ASSERT_EQ(RunGame("--headless --data-dir " + Path("third") + " --replay " + Path("reseeded.rec") +
                      " --final-dump " + Path("reseeded.json")),
              0);
    EXPECT_FALSE(recorded == Slurp(dir / "reseeded.json"));
}

TEST_F(RecordReplay, AnAutoplayRecordingReplaysTheSameMatch) {
    ASSERT_EQ(RunGame("--headless --autoplay --seed 4 --level 2 --record " + Path("bot.rec") + " --final-dump " +
                          Path("a.json"),
                      Path("a.txt")),
              0);
    // Neither --autoplay nor the seed or level is repeated here, so the replay can know them only
    // from the recording.
    ASSERT_EQ(RunGame("--headless --replay " + Path("bot.rec") + " --final-dump " + Path("b.json"), Path("b.txt")), 0);
    EXPECT_EQ(Slurp(dir / "a.txt"), Slurp(dir / "b.txt")) << "the same result line";
    EXPECT_TRUE(Slurp(dir / "a.json") == Slurp(dir / "b.json"));
}

TEST_F(RecordReplay, MalformedRecordingsAreRefused) {
    // A valid beginning shared by the cases that go wrong later, so each of those is refused for
    // its own fault.
    const std::string head = "cartguard-recording 1\nseed 1\n";
    // Frames count from 0: with "frames 10" the last one is 9, which is why a key at frame 10
    // comes too late. In the order case both frames exist, but 4 follows 5.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not a recording", "hello\n"},
        {"empty", ""},
        {"no seed", "cartguard-recording 1\nframes 10 0.016\n"},
        {"an unknown line", head + "frames 10 0.016\njump 3\n"},
        {"a frame of no time", head + "frames 10 0\n"},
        {"a frame longer than a second", head + "frames 10 2\n"},
        {"an event after the last frame", head + "frames 10 0.016\nkey 10 w 1\n"},
        {"events out of order", head + "frames 10 0.016\nkey 5 w 1\nkey 4 w 0\n"},
        {"a coordinate out of range", head + "frames 10 0.016\npointer 1 1e9 0 1 0\n"},
        {"a bad flag", head + "frames 10 0.016\nfocus 1 2\n"},
        {"text that is not hex", head + "frames 10 0.016\ntext 1 zz\n"},
        {"an unknown game option", head + "option --no-such\nframes 10 0.016\n"},
        {"a game option's bad value", head + "option --level 30\nframes 10 0.016\n"},  // "0" in hex
        {"too many values", head + "frames 10 0.016 3\n"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "bad.rec", std::ios::trunc) << c.text;
        EXPECT_EQ(RunGame("--headless --replay " + Path("bad.rec")), 2) << c.what;
    }
    // The counterpart to the refusals: the same beginning with one correct frames line is
    // accepted, so the cases above fail because of what they add.
    std::ofstream(dir / "good.rec") << head << "frames 3 0.016\n";
    EXPECT_EQ(RunGame("--headless --replay " + Path("good.rec")), 0);
    EXPECT_EQ(RunGame("--headless --replay " + Path("good.rec") + " --seed 3"), 2) << "the seed is the recording's";
    EXPECT_EQ(RunGame("--headless --replay " + Path("missing.rec")), 2);
    EXPECT_EQ(RunGame("--headless --replay " + dir.string()), 2) << "a folder";
}

}  // namespace
