// The real game, stopped dead at every point of its saving around a change the player sees as one
// step: a new player's first win (level, onboarding step, coins, gems) and the first upgrade
// bought (coins, stage, counter). Each time the save holds the whole change or none of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"
#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using Keys = std::map<std::string, int>;  // watched keys and their values (the default when absent)

constexpr const char* kFirstWin = "wait 3\nkey w\nwait 2\n";
// The upgrade tour of a returning player: its first word, the upgrade tab, the buy button.
constexpr const char* kFirstUpgrade =
    "wait 3\ntap-screen 540 960\nwait 1\nclick Canvas/Main Menu/Content/Tab Bar/UPGRADE\nwait 1\n"
    "click Canvas/Main Menu/Content/Upgrade Content/Upgrade Menu/Footer/Buy\nwait 1\n";

// Runs the game on `data` with this script; killed at its `killAt`th sync when killAt > 0.
// Returns the exit status as waitpid gives it.
int PlayGame(const fs::path& folder, const fs::path& data, const std::string& script, int killAt) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const std::string command = "SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0:exitcode=86 UBSAN_OPTIONS=exitcode=86 LD_PRELOAD=" +
                                std::string(CARTGUARD_KILL_AT_SYNC) + " CARTGUARD_KILL_AT_SYNC=" +
                                std::to_string(killAt) + " CARTGUARD_SYNC_COUNT_FILE=" + (folder / "syncs").string() +
                                " exec " + CARTGUARD_BINARY + " --headless --seed 1 --data-dir " + data.string() +
                                " --script " + file.string() + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

bool Killed(int status) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

Keys Read(const fs::path& data, const Keys& watched) {
    platform::LogCapture quiet;
    const auto store = platform::SqliteStore::Open(data / "save.db");
    EXPECT_TRUE(store->IntegrityOk());
    Keys now;
    for (const auto& [key, fallback] : watched) now[key] = store->GetInt(key, fallback);
    return now;
}

std::string Show(const Keys& keys) {
    std::string out;
    for (const auto& [key, value] : keys) out += key + "=" + std::to_string(value) + " ";
    return out;
}

// Plays `script` on a copy of `prepared` once to count its syncs, then once killed at each of
// them; every save left behind is `before` or `after`, and both are seen.
void KillAtEverySync(const fs::path& prepared, const std::string& script, const Keys& before, const Keys& after) {
    store_testing::TempFolder folder;
    const fs::path whole = folder / "whole";
    fs::copy(prepared, whole, fs::copy_options::recursive);
    ASSERT_EQ(PlayGame(folder.path(), whole, script, 0), 0);
    ASSERT_EQ(Read(whole, before), after) << "played through, the change lands";
    int syncs = 0;
    std::ifstream(folder / "syncs") >> syncs;
    ASSERT_GT(syncs, 0);

    int sawBefore = 0;
    int sawAfter = 0;
    for (int k = 1; k <= syncs; ++k) {
        SCOPED_TRACE("killed at sync " + std::to_string(k) + " of " + std::to_string(syncs));
        const fs::path data = folder / ("killed-" + std::to_string(k));
        fs::copy(prepared, data, fs::copy_options::recursive);
        EXPECT_TRUE(Killed(PlayGame(folder.path(), data, script, k)));
        const Keys left = Read(data, before);
        if (left == before)
            ++sawBefore;
        else if (left == after)
            ++sawAfter;
        else
            ADD_FAILURE() << "a save between before and after: " << Show(left);
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0) << "no kill came after the change";
}

TEST(KillDuringAChange, AFirstWinAndAFirstUpgradeLandWholeOrNotAtAll) {
    store_testing::TempFolder folder;
    const fs::path fresh = folder / "fresh";
    fs::create_directories(fresh);
    {
        SCOPED_TRACE("a new player's first win");
        KillAtEverySync(fresh, kFirstWin,
                        {{"current-level-key", 1}, {"onboarding-step", 0}, {"coin-count", 0}, {"gem-count", 0}},
                        {{"current-level-key", 2}, {"onboarding-step", 1}, {"coin-count", 60}, {"gem-count", 40}});
    }
    const fs::path won = folder / "won";
    fs::create_directories(won);
    ASSERT_EQ(PlayGame(folder.path(), won, kFirstWin, 0), 0);
    {
        SCOPED_TRACE("the first upgrade");
        KillAtEverySync(won, kFirstUpgrade, {{"coin-count", 60}, {"upgrade-level", 1}, {"upgrade-attack-speed", 0}},
                        {{"coin-count", 0}, {"upgrade-level", 2}, {"upgrade-attack-speed", 1}});
    }
}

}  // namespace
