// Writing a whole file: the contents are replaced or the failure is reported, with the old
// contents untouched and nothing left behind. Failures are real ones: /dev/full (every write
// fails with ENOSPC), a folder where the file belongs, a folder that does not exist.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A FIFO is written through to whoever reads it; one that nobody reads fails at once instead of
// holding the game until a reader comes (the write runs in a child that a hang would not outlive).
TEST(ServicesAtomicFile, AFifoIsWrittenToItsReaderAndWithoutOneFailsAtOnce) {
    TempFolder folder;
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(platform::ReplaceableFileProblem(fifo), "it is a FIFO, not a regular file");
    EXPECT_EQ(platform::ReplaceableFileProblem(folder / "absent"), "");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);
        std::string error;
        const bool written = platform::WriteFileAtomically(fifo, "nobody hears", &error);
        _exit(!written && error.find("nothing reads from it") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_TRUE(platform::WriteFileAtomically(fifo, "heard", &error)) << error;
    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 5);
    EXPECT_EQ(std::string(got), "heard");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
