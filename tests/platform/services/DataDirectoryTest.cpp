// Where the game's files go: the XDG rule, the home fallback, and the folder made on first use.
#include <gtest/gtest.h>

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

}  // namespace
