/*
 * Feeds script text, script files and argument lists to the parsers and checks either the values
 * they return or the error they throw. ParseScript works on a string and takes a file name for its
 * messages, while LoadScript starts from a path. Failing inputs sit in tables, and a wrongly
 * accepted one is recorded as a non-fatal failure, so the remaining cases still run. The load test
 * needs real files, which it makes in a temporary folder and removes at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/app/CommandLine.h"
#include "platform/app/Script.h"

using namespace platform;

namespace {

TEST(ScriptParse, EveryCommandWithCommentsAndBlankLines) {
    const auto cmds = ParseScript(
        "# a match\n"
        "wait 1.5\n\n"
        "frames 3   # trailing comment\n"
        "key w\n"
        "tap-world 0 -12.5\n"
        "drag-world 1 2 3 4 0.5\n"
        "tap-screen 540 960\n"
        "click Canvas/Main Menu/Play\n"
        "dump out/scene.json\n"
        "store s.json\n"
        "screenshot a.png\n",
        "s.txt");
    // Twelve source lines give ten commands, since the comment line and the blank line add no
    // entry. The assertion is fatal because the checks below index into the list.
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(cmds[0].numbers[0], 1.5);
    // Lines count from 1 and include the skipped ones: comment 1, wait 2, blank 3, frames 4.
    EXPECT_EQ(cmds[1].line, 4);
    EXPECT_EQ(cmds[4].numbers, (std::vector<double>{1, 2, 3, 4, 0.5}));
    EXPECT_EQ(cmds[6].text, "Canvas/Main Menu/Play");  // paths may hold spaces
    EXPECT_EQ(cmds[9].kind, ScriptCommand::Kind::Screenshot);
}

TEST(ScriptParse, BadLinesNameFileAndLine) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"jump 3", "s.txt:1: unknown command 'jump'"},
        {"wait", "s.txt:1: expected 1 number(s); usage: wait SECONDS"},
        {"\n\nwait soon", "s.txt:3: 'soon' is not a number; usage: wait SECONDS"},
        {"wait -1", "s.txt:1: a duration cannot be negative"},
        {"frames 2.5", "s.txt:1: frames takes a whole number of frames"},
        {"tap-world 1", "s.txt:1: expected 2 number(s); usage: tap-world X Z"},
        {"tap-world 1 2 3", "s.txt:1: expected 2 number(s); usage: tap-world X Z"},
        {"wait nan", "s.txt:1: 'nan' is not a number; usage: wait SECONDS"},
        {"dump", "s.txt:1: missing argument; usage: dump FILE"},
        {"wait 1e300", "s.txt:1: a duration is at most 86400 seconds"},
        {"frames 3000000000", "s.txt:1: frames takes at most 5184000 frames"},
        {"drag-world 0 0 1 1 90000", "s.txt:1: a duration is at most 86400 seconds"},
        {"tap-world 1e9 0", "s.txt:1: a coordinate is at most 1000000 from 0"},
        {"tap-screen 0 -2e6", "s.txt:1: a coordinate is at most 1000000 from 0"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFwait 1", "s.txt:1: unknown command '\xEF\xBB\xBFwait'"},  // one mark only
    };
    for (auto& c : cases) {
        try {
            ParseScript(c.source, "s.txt");
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const ScriptError& e) {
            // The whole text must match, so rewording a message or a usage hint means editing the
            // table too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(ScriptParse, ByteOrderMarkAndLimitsAccepted) {
    // Both ends of each range are inclusive; 5184000 frames is 86400 seconds at 60 frames each.
    // The escape before "wait" ends there only because 'w' is no hex digit: a command starting
    // with a to f, such as "frames", would need the literal split.
    const auto cmds = ParseScript("\xEF\xBB\xBFwait 86400\nframes 5184000\ntap-world -1000000 1000000\n", "s.txt");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(cmds[1].numbers[0], 5184000);
}

// Only a regular file is read as a script: a folder, a FIFO or a device is refused without
// blocking, and so is a file past the size limit.
TEST(ScriptLoad, RefusesWhatIsNotASmallRegularFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("cartguard-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Nothing ever writes to this FIFO, so a loader that opened it in blocking mode would hang
    // here instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Eight bytes past the limit. The padding is one long comment, so size is the only reason to
    // refuse the file.
    std::ofstream(dir / "big.txt") << std::string(kMaxScriptBytes, '#') << "\nwait 1\n";
    std::ofstream(dir / "ok.txt") << "wait 1\n";
    const struct {
        fs::path path;
        const char* message;
    } cases[] = {
        {dir, "not a regular file"},
        {dir / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "big.txt", "a script is at most 1 MiB"},
        {dir / "absent.txt", "cannot read the script"},
    };
    for (auto& c : cases) {
        try {
            LoadScript(c.path.string());
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.path;
        }
    }
    EXPECT_EQ(LoadScript((dir / "ok.txt").string()).size(), 1u);
    fs::remove_all(dir);
}

TEST(CommandLineParse, ValuesAndErrors) {
    const Options o = ParseCommandLine(
        {"--headless", "--seconds", "2.5", "--seed", "42", "--scene", "Demo", "--window", "1080x1920", "--data-dir", "d"});
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(ParseCommandLine({"reminders", "--deliver"}).command, Options::Command::Reminders);

    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "-1", "--headless"}, {"--headless", "--seconds"}, {"--seed", "x"},
        {"--window", "100"},               {"--window", "10x10"},       {"--bogus"},
        {"--at", "3"},                     {"--script", "s.txt"},       {"reminders", "--now"},
        {"--data-dir", ""},                {"reminders", "--data-dir", ""},
        // Longer than a WAV file's 32-bit sizes can hold (6 h 45 min 47 s).
        {"--headless", "--seconds", "24348", "--audio-file", "x.wav"},
    };
    for (auto& args : bad) EXPECT_THROW(ParseCommandLine(args), CommandLineError) << args[0];
    // At 44100 frames a second and 4 bytes a frame, 24347 s is 4,294,810,800 bytes, just under
    // 2^32 (4,294,967,296); one second more gives 4,294,987,200 and no longer fits.
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--headless", "--seconds", "24347", "--audio-file", "x.wav"}).seconds, 24347);
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--headless", "--seconds", "1e7"}).seconds, 1e7) << "unrecorded runs may be longer";
}

}  // namespace
