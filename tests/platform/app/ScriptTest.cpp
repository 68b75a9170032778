#include <gtest/gtest.h>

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
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(cmds[0].numbers[0], 1.5);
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
    };
    for (auto& c : cases) {
        try {
            ParseScript(c.source, "s.txt");
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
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
    };
    for (auto& args : bad) EXPECT_THROW(ParseCommandLine(args), CommandLineError) << args[0];
}

}  // namespace
