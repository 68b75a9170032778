// A kill at any moment loses no acknowledged write. A child process writes an increasing counter
// and a matching string (of changing length, some spanning several pages) and reports each value
// on a pipe once both writes have returned; the parent kills it with SIGKILL at a random moment,
// from during the opening of the file to mid-stream, then checks the file and the last reported value.
// A second writer changes several keys in one transaction, as a match result or a purchase does:
// after a kill every one of them holds the same round, whichever round it is.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Label(std::int32_t n) { return "label-" + std::to_string(n) + ":" + std::string((n * 397) % 9000, 'x'); }

std::int32_t LabelNumber(const std::string& label) {
    if (label.rfind("label-", 0) != 0) return -1;
    return static_cast<std::int32_t>(std::stol(label.substr(6, label.find(':') - 6)));
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int pipeOut) {
    auto store = platform::SqliteStore::Open(file);
    if (!store) _exit(2);
    std::int32_t n = store->GetInt("counter");
    for (;;) {
        ++n;
        store->SetInt("counter", n);
        store->SetString("label", Label(n));
        if (write(pipeOut, &n, sizeof n) != sizeof n) _exit(3);
    }
}

const char* const kChangeKeys[] = {"current-level-key", "coin-count", "gem-count", "onboarding-step", "upgrade-level"};

[[noreturn]] void ChangeSetsUntilKilled(const std::filesystem::path& file, int pipeOut) {
    auto store = platform::SqliteStore::Open(file);
    std::int32_t n = store->GetInt("round");
    for (;;) {
        ++n;
        {
            platform::KeyValueStore::Transaction transaction(*store);
            store->SetInt("round", n);
            for (const char* key : kChangeKeys) store->SetInt(key, n);
            store->SetString("label", Label(n));
            if (n % 3 == 0) store->DeleteKey("upgrade-level");
        }
        if (write(pipeOut, &n, sizeof n) != sizeof n) _exit(3);
    }
}

// Reads what the child reported until `deadline`, kills it, then reads the rest. Returns the bytes.
std::string ReportsUntilKilled(pid_t child, int pipeIn, Clock::time_point deadline, int& status) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{pipeIn, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(pipeIn, buffer, sizeof buffer);
        if (n <= 0) break;  // the child ended on its own: the status tells why
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    for (ssize_t n; (n = read(pipeIn, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

// Runs `rounds` writers, each killed at a random moment; `check` sees the reopened file and the last
// value the writer acknowledged (empty when it was killed before its first). Returns the rounds
// that got as far as writing.
int KillRounds(int rounds, void (*writer)(const std::filesystem::path&, int),
               const std::function<void(platform::SqliteStore&, std::optional<std::int32_t>)>& check) {
    store_testing::TempFolder folder;
    const auto file = folder / "save.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(0, 150);
    int roundsWithWrites = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            writer(file, fds[1]);
        }
        close(fds[1]);
        int status = 0;
        const std::string bytes =
            ReportsUntilKilled(child, fds[0], Clock::now() + std::chrono::milliseconds(killAfterMs(random)), status);
        close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own: " << status;
        EXPECT_EQ(bytes.size() % sizeof(std::int32_t), 0u);

        platform::LogCapture log;
        auto store = platform::SqliteStore::Open(file);
        EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
        EXPECT_TRUE(store->IntegrityOk());
        std::optional<std::int32_t> acknowledged;
        if (bytes.size() >= sizeof(std::int32_t)) {
            std::int32_t last = 0;
            std::memcpy(&last, bytes.data() + bytes.size() - sizeof last, sizeof last);
            acknowledged = last;
            ++roundsWithWrites;
        }
        check(*store, acknowledged);
    }
    return roundsWithWrites;
}

TEST(StoreKill, AKillDuringAChangeOfSeveralKeysLeavesAllOrNoneOfIt) {
    platform::SetLogQuiet(true);
    const int withWrites = KillRounds(18, ChangeSetsUntilKilled, [](platform::SqliteStore& store, auto acknowledged) {
        const std::int32_t round = store.GetInt("round");
        if (acknowledged) {
            EXPECT_GE(round, *acknowledged);
        }
        for (const char* key : kChangeKeys) {
            if (std::string(key) == "upgrade-level" && round % 3 == 0)
                EXPECT_FALSE(store.HasKey(key)) << "deleted in round " << round;
            else
                EXPECT_EQ(store.GetInt(key), round) << key;
        }
        EXPECT_EQ(LabelNumber(store.GetString("label", "label-0:")), round);
    });
    EXPECT_GE(withWrites, 6) << "too few rounds got as far as writing to show anything";
}

TEST(StoreKill, AKillAtAnyMomentLosesNoAcknowledgedWrite) {
    platform::SetLogQuiet(true);
    const int withWrites = KillRounds(18, WriteUntilKilled, [](platform::SqliteStore& store, auto acknowledged) {
        if (!acknowledged) return;  // killed before its first write: an intact file is all we can ask
        const std::int32_t counter = store.GetInt("counter");
        const std::int32_t label = LabelNumber(store.GetString("label"));
        EXPECT_GE(counter, *acknowledged);
        // The label is written after the counter: it holds the acknowledged value or the one after, never ahead.
        EXPECT_GE(label, *acknowledged);
        EXPECT_LE(label, counter);
    });
    EXPECT_GE(withWrites, 6) << "too few rounds got as far as writing to show anything";
}

}  // namespace
