// A save that can be read but not written: the player keeps their progress on screen, is told
// once, and nothing waiting is dropped: it lands as soon as the cause is gone. Each cause is
// made real: a write lock held by another connection, a full disk (a file-size limit of zero, so
// every write to a file fails), a read-only file and a read-only folder (in a child process that
// runs as an ordinary user, since root writes through file permissions), and a path where no file
// can be made at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace {

using platform::SqliteStore;
using platform::SqliteStoreOptions;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process; the child's failures (printed by the child) fail the test.
// With `asOrdinaryUser`, a child of root first becomes "nobody", so that permissions hold.
void InChildProcess(bool asOrdinaryUser, const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (asOrdinaryUser && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
}

// Every write to a regular file fails (EFBIG) while the limit stands, as on a full disk.
void SetFileSizeLimit(rlim_t limit) {
    rlimit r{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &r), 0);
    r.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
}

class StoreWriteProblem : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogQuiet(true);
        // The child that runs as an ordinary user works in this folder.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
        }
    }

    // A save holding a coin count and a name.
    void MakeSave() {
        auto store = SqliteStore::Open(file);
        store->SetInt("coin-count", 10);
        store->SetString("profile-name", "Ana");
        ASSERT_FALSE(store->writeProblem());
    }

    // Listens to `store` and counts what it is told.
    void Listen(SqliteStore& store) {
        store.SetWriteProblemListener([this](const std::string& reason) { told.push_back(reason); });
    }

    // What the player sees while writes fail: old values, new values, deletions.
    void PlayWhileWritesFail(SqliteStore& store, const std::string& reasonFragment) {
        EXPECT_EQ(store.GetInt("coin-count"), 10) << "the stored progress is read";
        EXPECT_EQ(store.GetString("profile-name"), "Ana");
        store.SetInt("coin-count", 25);
        store.SetInt("victories-count", 1);
        store.DeleteKey("profile-name");
        ASSERT_TRUE(store.writeProblem());
        EXPECT_NE(store.writeProblem()->find(reasonFragment), std::string::npos) << *store.writeProblem();
        EXPECT_EQ(store.GetInt("coin-count"), 25) << "a waiting write is read back";
        EXPECT_EQ(store.GetInt("victories-count"), 1);
        EXPECT_FALSE(store.HasKey("profile-name"));
        EXPECT_EQ(store.Entries().size(), 2u);
        EXPECT_EQ(store.pendingWrites(), 3u);
        ASSERT_EQ(told.size(), 1u) << "the player is told once";
        EXPECT_EQ(log.entries().size(), 1u) << "one error for the whole run of failures: " << log.entries().back().message;
        EXPECT_TRUE(log.ContainsText("progress cannot be saved"));
    }

    // After the cause is gone: everything that waited is in the file.
    void ExpectEverythingLanded(SqliteStore& store, std::size_t timesTold = 1) {
        EXPECT_EQ(store.pendingWrites(), 0u);
        EXPECT_FALSE(store.writeProblem()) << *store.writeProblem();
        EXPECT_EQ(told.size(), timesTold);
        const auto reopened = SqliteStore::Open(file);
        EXPECT_FALSE(reopened->writeProblem());
        EXPECT_EQ(reopened->GetInt("coin-count"), 25);
        EXPECT_EQ(reopened->GetInt("victories-count"), 1);
        EXPECT_FALSE(reopened->HasKey("profile-name"));
    }

    store_testing::TempFolder folder;
    std::filesystem::path file = folder / "save.db";
    platform::LogCapture log;
    std::vector<std::string> told;
};

TEST_F(StoreWriteProblem, ALockHeldByAnotherProgramDelaysWritesUntilItIsReleased) {
    MakeSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = SqliteStore::Open(file, SqliteStoreOptions{50});
    Listen(*store);
    PlayWhileWritesFail(*store, "locked by another program");

    store->Checkpoint();  // still locked: nothing lost, nothing told again
    EXPECT_EQ(store->pendingWrites(), 3u);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    store->Checkpoint();
    ExpectEverythingLanded(*store);
    EXPECT_TRUE(log.ContainsText("saving again"));
}

TEST_F(StoreWriteProblem, AFullDiskDelaysWritesUntilThereIsRoom) {
    MakeSave();
    InChildProcess(false, [&] {
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqliteStore::Open(file);
        Listen(*store);
        SetFileSizeLimit(0);
        PlayWhileWritesFail(*store, "the disk is full");
        SetFileSizeLimit(RLIM_INFINITY);
        store->SetInt("upgrade-level", 2);  // the next write takes every waiting one with it
        ExpectEverythingLanded(*store);
        EXPECT_EQ(SqliteStore::Open(file)->GetInt("upgrade-level"), 2);
    });
}

// A disk that is already full when the game starts has no room for the save's shared-memory
// index: the save is still read, and written once there is room.
TEST_F(StoreWriteProblem, ASaveOpenedOnAFullDiskIsRead) {
    MakeSave();
    InChildProcess(false, [&] {
        signal(SIGXFSZ, SIG_IGN);
        SetFileSizeLimit(0);
        auto store = SqliteStore::Open(file);
        Listen(*store);
        PlayWhileWritesFail(*store, "the disk is full");
        SetFileSizeLimit(RLIM_INFINITY);
        store->Checkpoint();
        ExpectEverythingLanded(*store);
    });
}

TEST_F(StoreWriteProblem, AReadOnlyFileIsReadAndWrittenOnceItCanBe) {
    MakeSave();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    }
    InChildProcess(true, [&] {
        ASSERT_EQ(chmod(file.c_str(), 0444), 0);
        auto store = SqliteStore::Open(file);
        Listen(*store);  // the problem is known at opening: told as the listener is set
        EXPECT_EQ(told.size(), 1u);
        PlayWhileWritesFail(*store, "read-only");
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
        store->Checkpoint();
        ExpectEverythingLanded(*store);
    });
}

TEST_F(StoreWriteProblem, AReadOnlyFolderIsReadAndWrittenOnceItCanBe) {
    MakeSave();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    }
    InChildProcess(true, [&] {
        ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
        auto store = SqliteStore::Open(file);
        Listen(*store);
        PlayWhileWritesFail(*store, "the save folder is read-only");
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
        store->Checkpoint();
        ExpectEverythingLanded(*store);
    });
}

// The save's shared-memory index left read-only beside a writable save: by a read-only look at
// the save (`sqlite3 -readonly`) while the save itself was read-only, or by a backup restored
// with the wrong modes. It is only an index of the log, rebuilt from the log at the next open:
// the player's own is made writable again; another user's cannot be, and the player is told
// which file to delete. Either way the progress in the log is read and nothing of it is lost.
TEST_F(StoreWriteProblem, AReadOnlyIndexBesideAWritableSaveIsRecoveredOrNamed) {
    const std::string index = file.string() + "-shm";
    // The save of MakeSave, but held only in the log of a game killed after writing it, with the
    // game's index left beside the log.
    const auto killedAfterWriting = [&] {
        InChildProcess(false, [&] {
            auto store = SqliteStore::Open(file);
            store->SetInt("coin-count", 10);
            store->SetString("profile-name", "Ana");
            std::fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        });
        ASSERT_TRUE(std::filesystem::exists(index));
        ASSERT_GT(std::filesystem::file_size(file.string() + "-wal"), 0u);
    };
    struct Case {
        const char* name;
        std::function<void()> make;  // makes the save and leaves its index read-only
        bool anotherUsers;           // the index belongs to another user (made only by root)
    };
    const Case cases[] = {
        {"a read-only look while the save was read-only",
         [&] {
             MakeSave();
             ASSERT_EQ(chmod(file.c_str(), 0444), 0);
             sqlite3* look = nullptr;
             ASSERT_EQ(sqlite3_open_v2(file.c_str(), &look, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(look, "SELECT * FROM entries", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(look);
             ASSERT_EQ(chmod(file.c_str(), 0644), 0);
             struct stat st {};
             ASSERT_EQ(stat(index.c_str(), &st), 0) << "the look leaves its index behind";
             ASSERT_EQ(st.st_mode & 0777, 0444u);
         },
         false},
        {"a read-only index beside a log that holds the progress",
         [&] {
             killedAfterWriting();
             ASSERT_EQ(chmod(index.c_str(), 0444), 0);
         },
         false},
        {"another user's read-only index beside a log that holds the progress",
         [&] {
             killedAfterWriting();
             ASSERT_EQ(chmod(index.c_str(), 0444), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherUsers && geteuid() != 0) continue;  // only root can give a file to another user
        for (const auto& name : folder.NamesStartingWith("save.db")) std::filesystem::remove(folder / name);
        told.clear();
        c.make();
        if (geteuid() == 0) {
            for (const auto& name : folder.NamesStartingWith("save.db")) {
                ASSERT_EQ(chown((folder / name).c_str(), kNobody, kNobody), 0);
            }
            if (c.anotherUsers) {
                ASSERT_EQ(chown(index.c_str(), 0, 0), 0);
            }
        }
        log.Clear();
        InChildProcess(true, [&] {
            auto store = SqliteStore::Open(file);
            Listen(*store);
            if (c.anotherUsers) {
                PlayWhileWritesFail(*store, "delete \"" + index + "\"");
                EXPECT_TRUE(std::filesystem::exists(index)) << "another user's file is left to the player";
                std::filesystem::remove(index);  // as the player is told
                store->Checkpoint();
            } else {
                EXPECT_FALSE(store->writeProblem()) << *store->writeProblem();
                EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                                         "Save file \"" + file.string() + "\": its index \"" + index +
                                             "\" was read-only (left by another tool); made it writable again"))
                    << (log.entries().empty() ? "" : log.entries().front().message);
                EXPECT_EQ(store->GetInt("coin-count"), 10) << "the stored progress is read";
                EXPECT_EQ(store->GetString("profile-name"), "Ana");
                store->SetInt("coin-count", 25);
                store->SetInt("victories-count", 1);
                store->DeleteKey("profile-name");
            }
            ExpectEverythingLanded(*store, c.anotherUsers ? 1 : 0);
        });
    }
}

TEST_F(StoreWriteProblem, APathWhereNoFileCanBeMadeKeepsWritesUntilItCan) {
    store_testing::WriteFile(folder / "not-a-folder", "x");
    file = folder / "not-a-folder" / "save.db";
    auto store = SqliteStore::Open(file);
    Listen(*store);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(store->GetInt("coin-count", 4), 4);
    store->SetInt("coin-count", 3);
    EXPECT_EQ(store->GetInt("coin-count"), 3);
    EXPECT_EQ(store_testing::ReadFile(folder / "not-a-folder"), "x") << "what blocks the path is not touched";
    EXPECT_TRUE(folder.NamesStartingWith("not-a-folder.corrupt").empty());

    std::filesystem::remove(folder / "not-a-folder");
    store->Checkpoint();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_FALSE(store->writeProblem());
    EXPECT_EQ(SqliteStore::Open(file)->GetInt("coin-count"), 3);
}

TEST_F(StoreWriteProblem, WhatStillWaitsAtCloseIsNamedInTheLog) {
    MakeSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        auto store = SqliteStore::Open(file, SqliteStoreOptions{20});
        store->SetInt("coin-count", 11);
        store->SetInt("gem-count", 2);
    }
    EXPECT_TRUE(log.ContainsText("2 changes could not be saved and are lost"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace
