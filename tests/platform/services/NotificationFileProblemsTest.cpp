// The reminders file when something other than a schedule sits at its path, when another run
// holds its lock, and when killed runs left temporary files beside it. Every case is made real
// (a named pipe, links to endless devices, a folder, a socket, files over the size limit, a file
// without read permission, a read-only folder) and runs in a child process with a deadline, so
// a read that blocks or never ends fails the case instead of hanging the suite.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/HeldLock.h"
#include "platform/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::DesktopNotifications;
using services_testing::HeldLock;

constexpr uid_t kNobody = 65534;
constexpr unsigned kChildDeadlineSeconds = 10;

const std::string kOneReminder = R"({"nextId": 2, "channels": [], "pending": [{"id": 1, "channelId": "c",
    "title": "kept", "text": "x", "fireTime": 1900000000}]})";

// Runs `body` in a child process that is killed when it outlives the deadline; the child's
// failures (printed by the child) fail the test. With `asOrdinaryUser`, a child of root first
// becomes "nobody", so that file permissions hold.
void InChildWithDeadline(bool asOrdinaryUser, const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(kChildDeadlineSeconds);
        if (asOrdinaryUser && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        // Only the child's own failures count: the test may have failed before the fork.
        const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int before = result.total_part_count();
        body();
        bool failed = false;
        for (int i = before; i < result.total_part_count(); ++i) failed = failed || result.GetTestPartResult(i).failed();
        std::fflush(stdout);
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        << "did not finish within " << kChildDeadlineSeconds << " s";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
}

// Everything logged, one message a line, for a failure's message.
std::string Logged(const platform::LogCapture& log) {
    std::string all;
    for (const auto& e : log.entries()) all += e.message + "\n";
    return all;
}

platform::NotificationChannel Channel() {
    platform::NotificationChannel c;
    c.id = "c";
    return c;
}

std::vector<std::string> Titles(DesktopNotifications& service) {
    std::vector<std::string> titles;
    for (const auto& n : service.Pending()) titles.push_back(n.title);
    return titles;
}

// The one-reminder schedule padded with spaces (still valid JSON) to exactly `bytes`.
std::string ScheduleOfSize(std::size_t bytes) {
    std::string text = kOneReminder;
    text.resize(bytes, ' ');
    return text;
}

class NotificationFileProblems : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogQuiet(true);
        // The child that runs as an ordinary user works in this folder.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
        }
    }
    store_testing::TempFolder folder;
    fs::path file = folder / "notifications.json";
};

// What becomes of the thing at the file's path.
enum class Outcome {
    MovedAside,  // renamed to "notifications.json.corrupt-<time>"; a fresh schedule is kept
    LeftAlone,   // still there, unchanged; the run goes on without reminders
};

struct SpecialFile {
    const char* name;
    bool asOrdinaryUser;
    std::function<void(const fs::path& file)> make;
    const char* logged;  // in the one error line
    Outcome outcome;
    // Checks what was made, where it is now (moved aside or still at the file's path).
    std::function<void(const fs::path& where)> isUnchanged;
};

void MakeSocket(const fs::path& file) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, file.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

mode_t KindAt(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & S_IFMT;
}

const SpecialFile kSpecialFiles[] = {
    {"a named pipe", false, [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
     "is a named pipe (FIFO), not a file", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(KindAt(p), S_IFIFO); }},
    {"a link to /dev/zero", false, [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
     "is a character device, not a file", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(fs::read_symlink(p), "/dev/zero") << "the link is moved, not its device"; }},
    {"a link to /dev/urandom", false, [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
     "is a character device, not a file", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(fs::read_symlink(p), "/dev/urandom"); }},
    {"a folder", false,
     [](const fs::path& f) {
         fs::create_directory(f);
         store_testing::WriteFile(f / "inside", "kept");
     },
     "is a folder, not a file", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(store_testing::ReadFile(p / "inside"), "kept"); }},
    {"a socket", false, MakeSocket, "is a socket, not a file", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(KindAt(p), S_IFSOCK); }},
    {"a valid schedule one byte over the limit", false,
     [](const fs::path& f) { store_testing::WriteFile(f, ScheduleOfSize(DesktopNotifications::kMaxFileBytes + 1)); },
     "is too large (1048577 bytes; a schedule has at most 1048576)", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(store_testing::ReadFile(p), ScheduleOfSize(DesktopNotifications::kMaxFileBytes + 1)); }},
    {"a 64 GiB file (sparse)", false,
     [](const fs::path& f) {
         store_testing::WriteFile(f, "");
         fs::resize_file(f, std::uintmax_t{64} << 30);
     },
     "is too large (68719476736 bytes", Outcome::MovedAside,
     [](const fs::path& p) { EXPECT_EQ(fs::file_size(p), std::uintmax_t{64} << 30); }},
    {"a schedule without read permission", true,
     [](const fs::path& f) {
         store_testing::WriteFile(f, kOneReminder);
         ASSERT_EQ(chmod(f.c_str(), 0), 0);
     },
     "cannot be read (Permission denied); it is left as it is", Outcome::LeftAlone,
     [](const fs::path& p) {
         EXPECT_EQ(KindAt(p), S_IFREG);
         EXPECT_EQ(fs::status(p).permissions(), fs::perms::none);
         ASSERT_EQ(chmod(p.c_str(), 0600), 0);
         EXPECT_EQ(store_testing::ReadFile(p), kOneReminder) << "the player's schedule is not replaced";
     }},
    {"a named pipe in a read-only folder", true,
     [](const fs::path& f) {
         ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
         ASSERT_EQ(chmod(f.parent_path().c_str(), 0500), 0);
     },
     "could not be moved aside, so the reminders are not changed this run", Outcome::LeftAlone,
     [](const fs::path& p) { EXPECT_EQ(KindAt(p), S_IFIFO) << "never opened for writing either"; }},
};

TEST_F(NotificationFileProblems, ASpecialOrOversizedFileIsNeverReadAndTheRunGoesOn) {
    int index = 0;
    for (const SpecialFile& c : kSpecialFiles) {
        SCOPED_TRACE(c.name);
        // Each case in a folder of its own, which the ordinary user's child can change.
        const fs::path dir = folder / ("case-" + std::to_string(++index));
        fs::create_directory(dir);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
        }
        const fs::path at = dir / "notifications.json";
        InChildWithDeadline(c.asOrdinaryUser, [&] {
            c.make(at);
            if (::testing::Test::HasFatalFailure()) return;
            platform::LogCapture log;
            const auto start = Clock::now();
            DesktopNotifications service(at);
            service.BeginBatch();
            EXPECT_TRUE(service.Pending().empty());
            service.RegisterChannel(Channel());
            service.SendNotification("fresh", "x", platform::NotificationClock::now(), "c");
            const bool kept = service.EndBatch();
            EXPECT_LT(Clock::now() - start, 2s);

            ASSERT_EQ(log.entries().size(), 1u) << Logged(log);
            EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
            EXPECT_TRUE(log.ContainsText("Notification schedule \"" + at.string() + "\" ")) << log.entries()[0].message;
            EXPECT_TRUE(log.ContainsText(c.logged)) << log.entries()[0].message;

            std::vector<fs::path> aside;
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0) aside.push_back(e.path());
            if (c.outcome == Outcome::MovedAside) {
                EXPECT_TRUE(kept);
                EXPECT_TRUE(service.problem().empty()) << service.problem();
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_TRUE(log.ContainsText("moved it to \"" + aside[0].string() + "\"")) << log.entries()[0].message;
                c.isUnchanged(aside[0]);
                EXPECT_EQ(KindAt(at), S_IFREG) << "a fresh schedule took its place";
                DesktopNotifications again(at);
                EXPECT_EQ(Titles(again), std::vector<std::string>{"fresh"});
            } else {
                EXPECT_FALSE(kept) << "nothing could be kept";
                EXPECT_NE(service.problem().find(at.string()), std::string::npos) << service.problem();
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(service.fileWrites(), 0);
                c.isUnchanged(at);
            }
        });
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);  // so that the folder can be removed
    }
}

TEST_F(NotificationFileProblems, AScheduleUpToTheSizeLimitIsRead) {
    store_testing::WriteFile(file, ScheduleOfSize(DesktopNotifications::kMaxFileBytes));
    platform::LogCapture log;
    DesktopNotifications service(file);
    EXPECT_EQ(Titles(service), std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

// Another run that never lets go of the lock delays this one by the lock wait, not for good,
// and its schedule is neither read nor replaced meanwhile.
TEST_F(NotificationFileProblems, ALockHeldForTheWholeWaitLeavesTheScheduleAlone) {
    store_testing::WriteFile(file, kOneReminder);
    InChildWithDeadline(false, [&] {
        HeldLock other(file);
        platform::LogCapture log;
        DesktopNotifications service(file, 300ms);
        const auto start = Clock::now();
        service.BeginBatch();
        EXPECT_TRUE(service.Pending().empty());
        service.RegisterChannel(Channel());
        service.SendNotification("lost", "x", platform::NotificationClock::now(), "c");
        EXPECT_FALSE(service.EndBatch());
        const auto waited = Clock::now() - start;
        EXPECT_GE(waited, 300ms);
        EXPECT_LT(waited, 1500ms);
        EXPECT_EQ(service.fileReads(), 0);
        EXPECT_EQ(service.fileWrites(), 0);
        EXPECT_EQ(store_testing::ReadFile(file), kOneReminder);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Warning);
        EXPECT_TRUE(log.ContainsText("\"" + file.string() + "\" is locked by another run of the game (waited 300 ms); "
                                     "the reminders are not changed this run"))
            << log.entries()[0].message;
        EXPECT_NE(service.problem().find("is locked by another run"), std::string::npos);

        other.Release();
        EXPECT_EQ(Titles(service), std::vector<std::string>{"kept"}) << "the next batch uses the file again";
        EXPECT_TRUE(service.problem().empty());
    });
}

// A lock let go within the wait is taken, and the batch goes on as usual.
TEST_F(NotificationFileProblems, ALockReleasedDuringTheWaitIsTaken) {
    store_testing::WriteFile(file, kOneReminder);
    InChildWithDeadline(false, [&] {
        auto other = std::make_unique<HeldLock>(file);
        std::thread release([&] {
            std::this_thread::sleep_for(150ms);
            other->Release();
        });
        platform::LogCapture log;
        DesktopNotifications service(file, 2000ms);
        const auto start = Clock::now();
        EXPECT_EQ(Titles(service), std::vector<std::string>{"kept"});
        EXPECT_GE(Clock::now() - start, 150ms) << "the batch waited for the lock";
        release.join();
        EXPECT_TRUE(log.entries().empty());
    });
}

// Only what a killed write leaves: regular files named "notifications.json.tmp-" and six letters
// or digits, in the data folder, once no other run is writing (the lock is free).
TEST_F(NotificationFileProblems, LeftoverTemporaryFilesAreRemovedOnceTheLockIsFree) {
    enum class Kind { File, Folder, Link, Pipe };
    struct Entry {
        const char* name;
        Kind kind;
        bool removed;
    };
    const Entry entries[] = {
        {"notifications.json.tmp-Ab12Cd", Kind::File, true},
        {"notifications.json.tmp-000000", Kind::File, true},
        {"notifications.json.tmp-Ab12C", Kind::File, false},    // five letters
        {"notifications.json.tmp-Ab12Cde", Kind::File, false},  // seven
        {"notifications.json.tmp-Ab_2Cd", Kind::File, false},
        {"notifications.jsonxtmp-Ab12Cd", Kind::File, false},
        {"save.db.tmp-Ab12Cd", Kind::File, false},
        {"notifications.json.tmp-Dir123", Kind::Folder, false},
        {"notifications.json.tmp-Lnk123", Kind::Link, false},
        {"notifications.json.tmp-Pipe12", Kind::Pipe, false},
    };
    store_testing::TempFolder elsewhere;
    store_testing::WriteFile(elsewhere / "target", "not ours");
    store_testing::WriteFile(file, kOneReminder);
    std::vector<std::string> before = {"notifications.json"}, after = before;
    for (const Entry& e : entries) {
        const fs::path p = folder / e.name;
        switch (e.kind) {
            case Kind::File: store_testing::WriteFile(p, kOneReminder.substr(0, 40)); break;
            case Kind::Folder: fs::create_directory(p); break;
            case Kind::Link: fs::create_symlink(elsewhere / "target", p); break;
            case Kind::Pipe: ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); break;
        }
        before.push_back(e.name);
        if (!e.removed) after.push_back(e.name);
    }
    for (auto* names : {&before, &after}) {
        names->push_back("notifications.json.lock");
        std::sort(names->begin(), names->end());
    }

    InChildWithDeadline(false, [&] {
        platform::LogCapture log;
        DesktopNotifications service(file, 100ms);
        {
            HeldLock other(file);
            EXPECT_TRUE(service.Pending().empty());
            EXPECT_EQ(folder.NamesStartingWith(""), before) << "another run may be writing one of them";
        }
        log.Clear();
        EXPECT_EQ(Titles(service), std::vector<std::string>{"kept"});
        EXPECT_EQ(folder.NamesStartingWith(""), after);
        EXPECT_EQ(store_testing::ReadFile(elsewhere / "target"), "not ours");
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Info);
        EXPECT_TRUE(log.ContainsText("Removed 2 leftover temporary files of the notification schedule \"" +
                                     file.string() + "\""))
            << log.entries()[0].message;
    });
}

}  // namespace
