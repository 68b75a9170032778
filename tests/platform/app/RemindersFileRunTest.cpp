// The real game's start and the `reminders` command with something other than a schedule at
// notifications.json, a lock another run never lets go of, and a killed run's temporary file:
// each run ends within a few seconds and says in its log what it found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/HeldLock.h"
#include "platform/store/TempFolder.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::kNobody;

// Starts the game program with something awkward in place of its reminder schedule, and checks how
// long it takes, its exit code, its log and what is left on disk. A table gives for each case how
// to prepare the folder, what to expect and what to check afterwards. The single test runs each
// case twice, once as a game start and once as the reminders command. Every run gets its own
// folder, because a run may move or remove what it finds there.
const std::string kSchedule = R"({"nextId": 2, "channels": [], "pending": [{"id": 1, "channelId": "c",
    "title": "kept", "text": "x", "fireTime": 1900000000}]})";

// The table fills these fields by position, so a new field belongs at the end, or the entries that
// reach past it must change too.
struct RunCase {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    bool asOrdinaryUser = false;  // run by "nobody" when the tests run as root, so permissions hold
    bool lockHeld = false;        // another run holds notifications.json.lock throughout
    std::string logged;           // in the output of both commands
    // Applies to the reminders command only; a game start is expected to exit with 0 in each case,
    // even when the schedule cannot be used.
    int remindersExit = 0;
    std::string remindersSays;    // in the reminders command's output
    // Does nothing by default, so the loop can call it without asking; calling an empty
    // std::function would throw.
    std::function<void(const fs::path& dir)> after = [](const fs::path&) {};
};

// Opening a pipe that has no writer blocks, and reading /dev/zero never reaches an end, so a run
// that simply read the file would hang. A link is reported by what it points to.
const RunCase kCases[] = {
    {"a named pipe", [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "notifications.json").c_str(), 0600), 0); },
     false, false, "is a named pipe (FIFO), not a file; moved it to", 0, "No reminders pending."},
    {"a link to /dev/zero", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "notifications.json"); },
     false, false, "is a character device, not a file; moved it to", 0, "No reminders pending."},
    {"a link to /dev/urandom", [](const fs::path& d) { fs::create_symlink("/dev/urandom", d / "notifications.json"); },
     false, false, "is a character device, not a file; moved it to", 0, "No reminders pending."},
    {"a folder", [](const fs::path& d) { fs::create_directory(d / "notifications.json"); }, false, false,
     "is a folder, not a file; moved it to", 0, "No reminders pending."},
    {"a 16 GiB file",
     [](const fs::path& d) {
         store_testing::WriteFile(d / "notifications.json", "");
         // Growing an empty file leaves a hole, so on file systems with sparse files it takes
         // almost no disk space. 16 << 30 is the 17179869184 of the expected message, and the wide
         // type is needed because an int cannot hold it.
         fs::resize_file(d / "notifications.json", std::uintmax_t{16} << 30);
     },
     false, false, "is too large (17179869184 bytes", 0, "No reminders pending."},
    {"a schedule without read permission",
     [](const fs::path& d) {
         store_testing::WriteFile(d / "notifications.json", kSchedule);
         // The content is written first, while the file can still be opened. Root can read a file
         // even with mode 0, so this case asks for the ordinary user.
         ASSERT_EQ(chmod((d / "notifications.json").c_str(), 0), 0);
     },
     true, false, "cannot be read (Permission denied); it is left as it is", 1,
     "The reminders cannot be used now: ",
     [](const fs::path& d) {
         EXPECT_EQ(fs::status(d / "notifications.json").permissions(), fs::perms::none);
         // The mode is checked before this line changes it; without read permission the test
         // itself could not compare the content when it is not run as root.
         fs::permissions(d / "notifications.json", fs::perms::owner_read);
         EXPECT_EQ(store_testing::ReadFile(d / "notifications.json"), kSchedule);
     }},
    {"a lock held for good", [](const fs::path& d) { store_testing::WriteFile(d / "notifications.json", kSchedule); },
     false, true, "is locked by another run of the game (waited 1000 ms)", 1,
     "is locked by another run of the game.",
     [](const fs::path& d) { EXPECT_EQ(store_testing::ReadFile(d / "notifications.json"), kSchedule); }},
    {"a killed run's temporary file",
     [](const fs::path& d) {
         store_testing::WriteFile(d / "notifications.json", kSchedule);
         // Only the first 30 characters, like a write that was stopped halfway. The complete
         // schedule stays beside it, so the command must still list the reminder titled "kept".
         store_testing::WriteFile(d / "notifications.json.tmp-Qz81xK", kSchedule.substr(0, 30));
     },
     false, false, "Removed 1 leftover temporary file of the notification schedule", 0, "kept",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "notifications.json.tmp-Qz81xK")); }},
};

TEST(RemindersFileRun, TheGameStartsAndTheCommandAnswersWhateverSitsAtTheFile) {
    store_testing::TempFolder folder;
    // The ordinary user's runs reach their data folders through this one.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
    }
    int index = 0;
    for (const RunCase& c : kCases) {
        ++index;
        for (const bool boot : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (boot ? ", start" : ", reminders"));
            // Named by number because case names contain spaces and slashes, as in "a link to
            // /dev/zero".
            const fs::path dir = folder / ("case-" + std::to_string(index) + (boot ? "-start" : "-reminders"));
            fs::create_directory(dir);
            c.make(dir);
            // Only root may give files away. When the tests already run as an ordinary user, the
            // permissions hold without this.
            if (c.asOrdinaryUser && geteuid() == 0) {
                ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
                // Changes the owner of the entry itself; with chown, a case that places a link
                // would hand over the link's target instead.
                ASSERT_EQ(lchown((dir / "notifications.json").c_str(), kNobody, kNobody), 0);
            }
            // Declared outside the condition so that the lock lives through the whole run and not
            // just to the end of the if.
            std::unique_ptr<services_testing::HeldLock> lock;
            if (c.lockHeld) lock = std::make_unique<services_testing::HeldLock>(dir / "notifications.json");

            std::vector<std::string> args = boot ? std::vector<std::string>{"--headless", "--seconds", "0"}
                                                 : std::vector<std::string>{"reminders"};
            args.insert(args.end(), {"--data-dir", dir.string()});
            testing_support::GameProcessOptions options;
            options.asOrdinaryUser = c.asOrdinaryUser;
            const testing_support::GameProcess run = testing_support::RunGameProcess(args, options);
            const std::string& said = run.log;

            // Leaves room for the 1000 ms the game waits for a held lock, but not for a run that
            // hangs.
            EXPECT_LT(run.elapsed, 5s) << said;
            EXPECT_EQ(run.exitCode, boot ? 0 : c.remindersExit) << said;
            EXPECT_NE(said.find("\"" + (dir / "notifications.json").string() + "\""), std::string::npos) << said;
            EXPECT_NE(said.find(c.logged), std::string::npos) << said;
            if (!boot) {
                EXPECT_NE(said.find(c.remindersSays), std::string::npos) << said;
            }
            // Lets the lock go before the folder is examined; in the cases without a lock the
            // pointer is empty and this does nothing.
            lock.reset();
            c.after(dir);
        }
    }
}

}  // namespace
