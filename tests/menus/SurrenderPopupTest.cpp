// Giving a match up through the HUD's own buttons, driven by a script on the real binary: "NO"
// closes the popup and play goes on, a second press makes a fresh popup, "YES" loses the match.
// The clicks on "NO" and "YES" destroy their own targets, which the script must take in its stride.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "heroes/ChoiceScene.h"
#include "menus/SurrenderPopup.h"
#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;

int CountPath(const nlohmann::json& dump, const std::string& path) {
    int n = 0;
    for (const auto& o : dump["objects"]) n += o["path"] == path ? 1 : 0;
    return n;
}

std::string GameState(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"])
            if (c["type"] == "GameManager") return c["gameState"];
    return "";
}

TEST(SurrenderPopup, NoCancelsAndYesLosesTheMatch) {
    const fs::path dir = fs::temp_directory_path() / ("cartguard-surrender-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string hud = "Canvas/In Game Menu/Content";
    const std::string popup = hud + "/Surrender Popup";
    // A returning player (the guided first match lets no other button respond).
    std::ofstream(dir / "s.txt") << "wait 2\nclick Canvas/Main Menu/Content/Battle Content/Play\nwait 3\nkey space\nwait 0.5\n"
                                 << "click " << hud << "/Footer/Surrender\nwait 0.3\n"
                                 << "dump " << (dir / "open.json").string() << "\n"
                                 << "click " << popup << "/Content/Panel/No\nwait 0.3\n"
                                 << "dump " << (dir / "cancelled.json").string() << "\n"
                                 << "click " << hud << "/Footer/Surrender\nwait 0.3\n"
                                 << "click " << popup << "/Content/Panel/Yes\nwait 0.5\n"
                                 << "dump " << (dir / "lost.json").string() << "\n";
    ASSERT_EQ(testing_support::RunGame("--headless --seed 1 --level 1 --script " +
                                       (dir / "s.txt").string()),
              0);
    const auto open = nlohmann::json::parse(testing_support::Slurp(dir / "open.json"));
    const auto cancelled = nlohmann::json::parse(testing_support::Slurp(dir / "cancelled.json"));
    const auto lost = nlohmann::json::parse(testing_support::Slurp(dir / "lost.json"));
    EXPECT_EQ(CountPath(open, popup), 1);
    EXPECT_EQ(CountPath(cancelled, popup), 0);
    EXPECT_EQ(GameState(cancelled), "IN_GAME");
    EXPECT_EQ(CountPath(lost, popup), 0) << "the popup's own object is destroyed";
    EXPECT_EQ(GameState(lost), "LOSE");
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The surrender popup and the ability choice never stand one over the other, and the match's end
// leaves the result screen alone.
class SurrenderAndChoice : public choice_testing::ChoiceSceneTest {
protected:
    int OpenPopups() {
        int n = 0;
        for (auto* popup : platform::FindObjectsOfType<SurrenderPopup>(true)) n += popup->gameObject()->isDestroying() ? 0 : 1;
        return n;
    }
};

TEST_F(SurrenderAndChoice, GiveUpWaitsForTheChoiceAChoiceClosesThePopupAndTheEndClosesBoth) {
    StartMatch();  // the first choice is open
    Tap(*hud().surrenderButton.get());
    EXPECT_EQ(OpenPopups(), 0) << "GIVE UP does nothing while the choice is up";

    manager().HidePanel();
    Tap(*hud().surrenderButton.get());
    EXPECT_EQ(OpenPopups(), 1);
    manager().ShowPanel(false);
    EXPECT_EQ(OpenPopups(), 0) << "a choice that opens closes the popup";

    game().Win();
    EXPECT_FALSE(manager().IsPanelShown()) << "the result screen comes up alone";
    EXPECT_TRUE(game().GetMatch().IsPaused()) << "the end does not resume the battle";
}

}  // namespace
