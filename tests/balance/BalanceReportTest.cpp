// The report of a small sweep is one self-contained HTML page: every plot embedded as a data:
// URI (and written as a PNG beside it), the questions it answers at the top. Skipped where
// Debian's python3-matplotlib is missing (the report's own target needs it; the tests do not).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::Slurp;

TEST(BalanceReport, ASmallSweepMakesASelfContainedPage) {
    const char* python = "/usr/bin/python3";
    if (std::system((std::string(python) + " -c 'import matplotlib' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-matplotlib is not installed";
    const fs::path dir = fs::temp_directory_path() / ("cartguard-report-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(RunGame("balance --levels 1,2 --seeds 2 --models scratch,career --policies greedy --matrix-levels 1 "
                      "--matrix-seeds 1 --repeat-levels 1 --repeat-seeds 1 --careers 1 --career-cap 2 "
                      "--career-budget 4 --jobs 4 --quiet --out " + dir.string()),
              0);
    const std::string command = std::string(python) + " " + CARTGUARD_SOURCE_DIR + "/scripts/balance/report.py " +
                                dir.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string page = Slurp(dir / "report.html");
    for (const char* section : {"At a glance", "Hardest level", "Best first ability", "Best deck hero", "Careers",
                                "Repeated content", "Health checks"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
    const std::regex external(R"(<img src="(?!data:image/png;base64,))");
    EXPECT_FALSE(std::regex_search(page, external)) << "every picture is inside the page";
    for (const char* png : {"win-rate.png", "lengths.png", "first-pick.png", "deck.png", "careers.png"})
        EXPECT_TRUE(fs::exists(dir / png)) << png;
    fs::remove_all(dir);
}

}  // namespace
