// Every output of a headless run (the script's dump, store and screenshot, --screenshot,
// --audio-file, --record and --final-dump) goes into a regular file or a new one. Anything else in its place (a FIFO that
// nobody reads, a device such as /dev/full, a folder, a socket) and a path that cannot be made
// end the run within seconds with exit code 1 and "Cannot write" naming the file and why, and
// leave what was there as it was; a regular file is replaced.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGameProcess;
using testing_support::Slurp;

struct Output {
    const char* name;
    // The command line for an output into `target`; the script and the data folder go in `dir`.
    std::vector<std::string> (*args)(const std::string& target, const fs::path& dir);
    bool fromScript;      // a script command: the message names its line
};

void PrintTo(const Output& output, std::ostream* os) { *os << output.name; }

std::vector<std::string> Base(const fs::path& dir) {
    return {"--headless", "--scene", "Demo", "--seed", "1", "--data-dir", (dir / "data").string()};
}

std::vector<std::string> WithScript(const std::string& line, const fs::path& dir) {
    std::ofstream(dir / "s.txt") << line << "\n";
    auto args = Base(dir);
    args.insert(args.end(), {"--script", (dir / "s.txt").string()});
    return args;
}

const Output kOutputs[] = {
    {"dump", [](const std::string& t, const fs::path& d) { return WithScript("dump " + t, d); }, true},
    {"store", [](const std::string& t, const fs::path& d) { return WithScript("store " + t, d); }, true},
    {"screenshot", [](const std::string& t, const fs::path& d) { return WithScript("screenshot " + t, d); }, true},
    {"screenshotOption",
     [](const std::string& t, const fs::path& d) {
         auto args = Base(d);
         args.insert(args.end(), {"--screenshot", t, "--at", "0.1"});
         return args;
     },
     false},
    {"audioFile",
     [](const std::string& t, const fs::path& d) {
         auto args = Base(d);
         args.insert(args.end(), {"--seconds", "0.5", "--audio-file", t});
         return args;
     },
     false},
    {"record",
     [](const std::string& t, const fs::path& d) {
         auto args = Base(d);
         args.insert(args.end(), {"--seconds", "0.5", "--record", t});
         return args;
     },
     false},
    {"finalDump",
     [](const std::string& t, const fs::path& d) {
         auto args = Base(d);
         args.insert(args.end(), {"--seconds", "0.5", "--final-dump", t});
         return args;
     },
     false},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

class OutputTargets : public ::testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cartguard-out-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // A listening-free socket file, as a program that serves one leaves it.
    fs::path MakeSocket() {
        const fs::path path = dir / "sock";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
        ::close(fd);
        return path;
    }

    fs::path dir;
};

TEST_P(OutputTargets, OnlyARegularFileOrANewOneIsWritten) {
    const Output& output = GetParam();
    std::ofstream(dir / "old.out") << "old contents";
    std::ofstream(dir / "a-file") << "x";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    fs::create_directory(dir / "folder");
    const fs::path socket = MakeSocket();
    ASSERT_TRUE(fs::is_character_file("/dev/full"));

    struct Target {
        fs::path path;
        const char* why;  // in the message; empty: written
    };
    const Target targets[] = {
        {dir / "fifo", "it is a FIFO"},
        {dir / "link-to-fifo", "it is a FIFO"},
        {"/dev/full", "it is a device"},
        {dir / "folder", "it is a folder"},
        {socket, "it is a socket"},
        {dir / "missing" / "out", "No such file or directory"},
        {dir / "a-file" / "out", "Not a directory"},
        {dir / "old.out", ""},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.path.string());
        testing_support::GameProcessOptions within;
        within.limit = std::chrono::seconds(15);
        const auto run = RunGameProcess(output.args(target.path.string(), dir), within);
        if (run.timedOut) {
            ADD_FAILURE() << "still waiting after " << run.elapsed.count() << " s\n" << run.log;
            continue;
        }
        if (*target.why == '\0') {
            EXPECT_EQ(run.exitCode, 0) << run.log;
            EXPECT_TRUE(fs::is_regular_file(target.path));
            EXPECT_NE(Slurp(target.path), "old contents");
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << run.log;
        EXPECT_NE(Lower(run.log).find("cannot write"), std::string::npos) << run.log;
        EXPECT_NE(run.log.find(target.path.string()), std::string::npos) << "names the file: " << run.log;
        EXPECT_NE(run.log.find(target.why), std::string::npos) << run.log;
        if (output.fromScript) {
            EXPECT_NE(run.log.find("s.txt:1: Cannot write"), std::string::npos) << "names the script line: " << run.log;
        }
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo")) << "what was there stays";
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-fifo"));
    EXPECT_TRUE(fs::is_socket(socket));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(Slurp(dir / "a-file"), "x");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(EachOutput, OutputTargets, ::testing::ValuesIn(kOutputs),
                         [](const ::testing::TestParamInfo<Output>& info) { return std::string(info.param.name); });

}  // namespace
