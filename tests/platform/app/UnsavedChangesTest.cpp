// A run that ends with progress it could not save fails (exit code 1), so that automation can
// tell, and the log says how many changes are lost and why. A save that cannot be written but was
// not changed loses nothing and the run succeeds. The data folder is made read-only for real: the
// game runs as an ordinary user when the test runs as root (root writes through permissions).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGameProcess;

class UnsavedChanges : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cartguard-unsaved-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A match won from the main menu: its result and the tour's step are saved.
        std::ofstream(dir / "win.txt") << "wait 3\nclick Canvas/Main Menu/Content/Battle Content/Play\nwait 4\n"
                                          "key w\nwait 3\n";
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(UnsavedChanges, ARunThatLosesProgressFails) {
    struct Case {
        const char* name;
        bool readOnly;
        std::vector<std::string> run;
        int exitCode;
        const char* logged;  // empty: nothing is lost
    };
    const std::string script = (dir / "win.txt").string();
    const Case cases[] = {
        {"a won match, saved", false, {"--script", script}, 0, ""},
        {"a won match in a read-only folder", true, {"--script", script}, 1, "changes could not be saved and are lost"},
        {"no change in a read-only folder", true, {"--scene", "Demo", "--seconds", "1"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / (std::string(c.readOnly ? "ro-" : "rw-") + std::to_string(c.exitCode));
        fs::create_directories(data);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(data.c_str(), testing_support::kNobody, testing_support::kNobody), 0);
        }
        if (c.readOnly) fs::permissions(data, fs::perms(0555));
        std::vector<std::string> args{"--headless", "--seed", "5", "--data-dir", data.string()};
        args.insert(args.end(), c.run.begin(), c.run.end());
        testing_support::GameProcessOptions options;
        options.asOrdinaryUser = true;
        options.limit = std::chrono::seconds(60);
        const auto result = RunGameProcess(args, options);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.log;
        if (*c.logged) {
            EXPECT_NE(result.log.find(c.logged), std::string::npos) << result.log;
            EXPECT_NE(result.log.find("progress cannot be saved right now"), std::string::npos) << "why: " << result.log;
        } else {
            EXPECT_EQ(result.log.find("could not be saved"), std::string::npos) << result.log;
        }
        if (!c.readOnly) {
            EXPECT_TRUE(fs::exists(data / "save.db"));
        }
    }
}

}  // namespace
