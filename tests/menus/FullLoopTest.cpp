// The whole loop on the real binary, driven through the real buttons: a new player's first match
// (straight from boot) won with "w", continue, the loading scene, the main menu with the new
// level, coins and gems; the upgrade tour followed to its play button, a second win, and back at
// the menu the soldier's unlock greeting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/LevelDatabase.h"
#include "match/LevelHelpers.h"
#include "platform/store/KeyValueStore.h"
#include "support/GameBinary.h"
#include "support/LevelScene.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WavesOf;

// The first component of that type in a scene dump.
nlohmann::json Component(const nlohmann::json& dump, const std::string& type) {
    // Walks the objects in dump order and returns a copy of the first match. With no match the
    // result is a null value, which the greeting check at the end of the test relies on.
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"])
            if (c["type"] == type) return c;
    return {};
}

// The value -999 stands for a key that was never written, which lets the test tell an absent
// counter from one stored as zero.
int Stored(const nlohmann::json& store, const std::string& key) {
    return store.contains(key) ? store[key]["value"].get<int>() : -999;
}

TEST(FullLoop, MenuPlayWinContinueLoadingMenu) {
    // The process id keeps runs that go on at the same time out of each other's directory.
    // Removing it first clears leftovers of an earlier process with the same id, so the game finds
    // no saved profile and starts as a new player.
    const fs::path dir = fs::temp_directory_path() / ("cartguard-loop-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto file = [&](const char* name) { return (dir / name).string(); };
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the game starts. The waits after the clicks give scenes and menus time to
    // change before the next click or dump.
    std::ofstream(dir / "s.txt") << "wait 3\nkey w\nwait 1.5\n"
                                 << "dump " << file("won1.json") << "\n"
                                 << "click Canvas/Win Menu/Content/Button\nwait 4\n"
                                 << "dump " << file("menu2.json") << "\nstore " << file("store2.json") << "\n"
                                 // the upgrade tour, followed as the hand shows it
                                 << "tap-screen 540 400\nwait 1.2\n"
                                 << "click Canvas/Main Menu/Content/Tab Bar/UPGRADE\nwait 1\n"
                                 << "click Canvas/Main Menu/Content/Upgrade Content/Upgrade Menu/Footer/Buy\nwait 1\n"
                                 << "click Canvas/Main Menu/Content/Tab Bar/BATTLE\nwait 1\n"
                                 << "click Canvas/Main Menu/Content/Battle Content/Play\nwait 2\nkey w\nwait 1.5\n"
                                 << "click Canvas/Win Menu/Content/Button\nwait 4\n"
                                 << "dump " << file("menu3.json") << "\nstore " << file("store3.json") << "\n";
    // The fixed seed makes the run repeatable. A non-zero exit code ends the test here, before any
    // dump is read.
    ASSERT_EQ(testing_support::RunGame("--headless --seed 4 --data-dir " + file("data") + " --script " + file("s.txt")), 0);
    const auto won1 = nlohmann::json::parse(testing_support::Slurp(dir / "won1.json"));
    const auto menu2 = nlohmann::json::parse(testing_support::Slurp(dir / "menu2.json"));
    const auto store2 = nlohmann::json::parse(testing_support::Slurp(dir / "store2.json"));
    const auto menu3 = nlohmann::json::parse(testing_support::Slurp(dir / "menu3.json"));
    const auto store3 = nlohmann::json::parse(testing_support::Slurp(dir / "store3.json"));
    // All five files are parsed into memory by now, so the directory can go before the checks.
    fs::remove_all(dir);
    // Expected payouts are worked out from the wave counts of levels 1 and 2, so they follow a
    // change of those counts.
    const int w1 = WavesOf(1), w2 = WavesOf(2);

    EXPECT_EQ(Component(won1, "MenuManager")["shownMenu"], "WinMenuController");
    EXPECT_EQ(Component(won1, "WinMenuController")["coinText"], "+" + std::to_string(w1 * 15));
    EXPECT_EQ(Component(won1, "WinMenuController")["trophyRowShown"], false);

    EXPECT_EQ(Component(menu2, "MenuManager")["shownMenu"], "MainMenuController");
    const auto strip2 = Component(menu2, "MainMenuController");
    EXPECT_EQ(strip2["levelText"], "LEVEL 2");
    // The profile started empty, so the balance is just the first win: 15 coins and 10 gems a
    // wave.
    EXPECT_EQ(strip2["coinText"], std::to_string(w1 * 15));
    EXPECT_EQ(strip2["gemText"], std::to_string(w1 * 10));
    EXPECT_EQ(Stored(store2, "onboarding-step"), 1);
    EXPECT_EQ(Stored(store2, "victories-count"), -999) << "the first match counts no victory";

    const auto strip3 = Component(menu3, "MainMenuController");
    EXPECT_EQ(strip3["levelText"], "LEVEL 3");
    // Both wins less the purchase. With 4 and 5 waves, for instance, this would be 9 * 15 - 60 =
    // 75.
    EXPECT_EQ(strip3["coinText"], std::to_string((w1 + w2) * 15 - 60)) << "the tour bought the first stage for 60";
    // The level starts at 1 when nothing is stored, so one bought stage makes it 2.
    EXPECT_EQ(Stored(store3, "upgrade-level"), 2);
    EXPECT_EQ(strip3["gemText"], std::to_string((w1 + w2) * 10));
    EXPECT_EQ(Stored(store3, "onboarding-step"), 2) << "play moved the onboarding on";
    // The second win is the first one to be counted.
    EXPECT_EQ(Stored(store3, "victories-count"), 1);
    EXPECT_EQ(Stored(store3, "trophies-count"), -999) << "no trophies below level 10";
    const auto greeting = Component(menu3, "UnlockHeroPopupController");
    // Must stop the test here: reading a field of a null constant value below would throw.
    ASSERT_FALSE(greeting.is_null()) << "the soldier unlocks at level 3";
    EXPECT_EQ(greeting["cardName"], "Soldier");
    EXPECT_EQ(greeting["open"], true);
}

}  // namespace
