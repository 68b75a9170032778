// Where the game's files go: the XDG rule, the home fallback, and the folder made on first use.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/services/DataDirectory.h"
#include "platform/store/TempFolder.h"

namespace {

using platform::DataDirectory;

TEST(ServicesDataDirectory, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/cartguard"},
        {nullptr, "/home/me", "/home/me/.local/share/cartguard"},
        {"", "/home/me", "/home/me/.local/share/cartguard"},
        {"relative/data", "/home/me", "/home/me/.local/share/cartguard"},  // the XDG rule ignores relative values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(DataDirectory::Default(c.xdg, c.home), std::filesystem::path(c.expected));
    }
}

TEST(ServicesDataDirectory, ASetFolderIsCreatedOnFirstGet) {
    store_testing::TempFolder folder;
    const auto dir = folder / "nested/data";
    DataDirectory::Set(dir);
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_EQ(DataDirectory::Get(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    DataDirectory::Reset();
}

// A folder behind a parent that cannot be searched is a reason, never a thrown error. Run as an
// ordinary user, since root searches every folder.
TEST(ServicesDataDirectory, AFolderThatCannotBeReachedIsReportedNotThrown) {
    store_testing::TempFolder folder;
    const auto locked = folder / "locked";
    std::filesystem::create_directories(locked / "data");
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(locked.c_str(), 0700);
    ::chown(locked.c_str(), 0, 0);
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        try {
            const bool reported = !DataDirectory::Prepare(locked / "data").empty();
            ::_exit(reported ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    ::chmod(locked.c_str(), 0755);
}

}  // namespace
