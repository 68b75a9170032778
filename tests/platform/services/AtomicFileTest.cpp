// Writing a whole file: the contents are replaced or the failure is reported, with the old
// contents untouched and nothing left behind. Failures are real ones: /dev/full (every write
// fails with ENOSPC), a folder where the file belongs, a folder that does not exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/services/AtomicFile.h"
#include "platform/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using store_testing::TempFolder;

TEST(ServicesAtomicFile, ReplacesTheContentsAndLeavesNothingBehind) {
    TempFolder folder;
    const fs::path file = folder / "dump.json";
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(file, "first", &error)) << error;
    ASSERT_TRUE(platform::WriteFileAtomically(file, std::string(100000, 'x'), nullptr));
    EXPECT_EQ(store_testing::ReadFile(file), std::string(100000, 'x'));
    ASSERT_TRUE(platform::WriteFileAtomically(file, "", &error)) << error;
    EXPECT_EQ(store_testing::ReadFile(file), "");

    // Through a link: the file it points to is replaced, and the link stays a link.
    fs::create_symlink(file, folder / "link.json");
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "link.json", "through the link", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "link.json"));
    EXPECT_EQ(store_testing::ReadFile(file), "through the link");
    EXPECT_EQ(folder.NamesStartingWith(""), (std::vector<std::string>{"dump.json", "link.json"}));

    // A device is written straight through.
    EXPECT_TRUE(platform::WriteFileAtomically("/dev/null", "discarded", &error)) << error;
}

TEST(ServicesAtomicFile, EveryFailureIsReportedAndChangesNothing) {
    TempFolder folder;
    store_testing::WriteFile(folder / "old.json", "old contents");
    fs::create_directory(folder / "a-folder");
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {folder / "a-folder", "it is a folder"},
        {folder / "missing" / "dump.json", "create a temporary file failed"},
        {folder / "old.json" / "dump.json", "create a temporary file failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        EXPECT_FALSE(platform::WriteFileAtomically(c.path, "new contents", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << "the file is named: " << error;
        EXPECT_FALSE(platform::WriteFileAtomically(c.path, "new contents", nullptr)) << "no reason asked for";
    }
    EXPECT_EQ(store_testing::ReadFile(folder / "old.json"), "old contents");
    EXPECT_TRUE(fs::is_empty(folder / "a-folder"));
    EXPECT_EQ(folder.NamesStartingWith(""), (std::vector<std::string>{"a-folder", "old.json"}));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
