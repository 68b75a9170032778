// The real game, closed while its save cannot be written, still ends cleanly: the save is the
// process's store, destroyed with the other objects of static storage at exit, and it logs what
// it could not save from its destructor. Each case makes the first match's result fail to land
// in a different way; the run wins that match, so writes are waiting when the game exits.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/TempFolder.h"
#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;

// Rows in the save, counted as another tool would; -1 when there is no table to count.
int CountRows(const fs::path& file) {
    sqlite3* db = nullptr;
    int rows = -1;
    // Read-write, so that closing removes the log and index it makes, as a read-only reader would not.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT count(*) FROM entries",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::stoi(values[0]);
                return 0;
            },
            &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

TEST(StoreAtExit, AGameThatCouldNotSaveExitsCleanly) {
    struct Case {
        const char* name;
        // Blocks the save's writes; returns what undoes it once the game has exited.
        std::function<std::function<void()>(const fs::path& save)> block;
    };
    const Case cases[] = {
        {"a lock held by another program",
         [](const fs::path& save) -> std::function<void()> {
             sqlite3* other = nullptr;
             EXPECT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
             return [other] {
                 sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             };
         }},
        {"a FIFO where the write-ahead log belongs",
         [](const fs::path& save) -> std::function<void()> {
             const fs::path log = save.string() + "-wal";
             EXPECT_EQ(mkfifo(log.c_str(), 0644), 0);
             return [log] { fs::remove(log); };
         }},
        {"a folder where the shared-memory index belongs",
         [](const fs::path& save) -> std::function<void()> {
             const fs::path index = save.string() + "-shm";
             fs::create_directory(index);
             return [index] { fs::remove(index); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_testing::TempFolder folder;
        const fs::path data = folder / "data", save = data / "save.db";
        store_testing::WriteFile(folder / "win.txt", "wait 3\nkey w\nwait 1.5\n");
        const std::string args = "--headless --seed 4 --data-dir " + data.string();
        ASSERT_EQ(testing_support::RunGame(args + " --seconds 0"), 0) << "a first boot makes the save";
        ASSERT_EQ(CountRows(save), 0);

        const std::function<void()> unblock = c.block(save);
        // A clean end, not a crash: exit code 1 says that changes could not be saved.
        EXPECT_EQ(testing_support::RunGame(args + " --script " + (folder / "win.txt").string()), 1);
        unblock();
        EXPECT_EQ(CountRows(save), 0) << "the match's result really could not be saved";
    }
}

}  // namespace
