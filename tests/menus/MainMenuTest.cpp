// The main menu on the real level scene: the profile strip, the tab contents, the hero-unlock
// greeting once per level, and what the play button does to the onboarding and the match money.
#include <gtest/gtest.h>

#include <string>

#include "data/LeaderbordDatabase.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/RankHelpers.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/MainMenuController.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "menus/UnlockHeroPopupController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAutomation.h"
#include "social/LeaderboardPopupController.h"
#include "social/RowLeaderboardController.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

// Fixture for the main menu's tests. Profile values are set before Enter, because the menu fills
// its strip and decides on its popups when the scene is loaded. A test that changes the profile
// afterwards has to refresh the menu itself.
class MainMenu : public testing_support::LevelSceneTest {
protected:
    // The level scene as a returning player sees it after a match.
    MainMenuController& Enter(std::int32_t level, std::int32_t step = ProfileDatabase::ONBOARDING_STEP_FINISHED) {
        // The default step is the finished onboarding, where no tour limits which buttons respond.
        EnterLevelScene(level, step);
        return *FindObjectOfType<MainMenuController>(true);
    }
    // Searches again on each call, so a closed popup shows up as null instead of a stale pointer.
    static UnlockHeroPopupController* Popup() { return FindObjectOfType<UnlockHeroPopupController>(); }
    void Press() {
        // Both pointer events go in before a frame runs, so the menu sees a full press and release
        // at one point of the screen.
        Input::InjectPointer({10, 10}, true);
        Input::InjectPointer({10, 10}, false);
        Frames(2);
    }
};

TEST_F(MainMenu, TheStripShowsTheProfileAndANameAsTyped) {
    ProfileDatabase::SetCoinCount(1234);
    ProfileDatabase::SetGemCount(56);
    ProfileDatabase::SetTrophiesCount(27);
    ProfileDatabase::SetProfileName("<b>Zed</b>");
    MainMenuController& menu = Enter(12);
    EXPECT_EQ(menu.levelText->text, "LEVEL 12");
    EXPECT_EQ(menu.coinText->text, "1234");
    EXPECT_EQ(menu.gemText->text, "56");
    EXPECT_EQ(menu.trophiesCountText->text, "27");
    // The title and the badge are both derived from the same 27 trophies through the rank helpers,
    // so the test follows the rank table instead of repeating it.
    EXPECT_EQ(menu.titleRankText->text, RankHelpers::GetRankTitle(RankHelpers::GetRankType(27)));
    EXPECT_EQ(menu.badgeRank->sprite, RankHelpers::GetSpriteByRankType(RankHelpers::GetRankType(27)));
    EXPECT_EQ(menu.profileNameText->text, "<b>Zed</b>");
    // With rich text off, the tags in the name are drawn as plain characters.
    EXPECT_FALSE(menu.profileNameText->richText);
}

// A name of the longest kind stays on its one line beside the level, in a smaller size.
TEST_F(MainMenu, ALongNameShrinksOnTheStripInsteadOfRunningOntoASecondLine) {
    ProfileDatabase::SetProfileName("\xC3\x89lo\xC3\xAFseeeeeeeeeee");
    MainMenuController& menu = Enter(12);
    Text& name = *menu.profileNameText;
    // The name is kept whole; only its size may change.
    EXPECT_EQ(name.text, "\xC3\x89lo\xC3\xAFseeeeeeeeeee");
    // Overflow keeps the text from wrapping at the edge, so the smaller size alone has to make it
    // fit, as the width check below confirms.
    EXPECT_EQ(name.horizontalOverflow, Text::HorizontalWrapMode::Overflow);
    EXPECT_LT(name.fontSize, 50);
    EXPECT_GE(name.fontSize, 30);
    EXPECT_LE(name.preferredWidth(), name.rectTransform()->rect().width);

    ProfileDatabase::SetProfileName("Kip");
    // The same label is used again here, so the fitting must start from the authored size of 50,
    // not from the size the long name was left with.
    menu.RefreshProfileData();
    EXPECT_EQ(name.fontSize, 50) << "a short name takes the authored size again";
}

TEST_F(MainMenu, TheBattleTabIsShownFirstAndEachTabShowsOnlyItsContent) {
    MainMenuController& menu = Enter(10);
    EXPECT_TRUE(menu.battleContent->activeSelf());
    EXPECT_FALSE(menu.heroContent->activeSelf());
    auto* tabs = FindObjectOfType<TabManager>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->GetTabController(TabType::BATTLE)->IsSelected());
    const struct {
        TabType tab;
        GameObject* shown;
    } cases[] = {{TabType::HERO, menu.heroContent.get()},
                 {TabType::UPGRADE, menu.upgradeContent.get()},
                 {TabType::RANK, menu.rankContent.get()},
                 {TabType::SOON_1, menu.rankContent.get()},  // refused: the content stays
                 {TabType::BATTLE, menu.battleContent.get()}};
    // The order of the cases matters: the refused tab comes right after the rank tab, so the
    // content expected to stay is the rank content. Its click must still land on the tab.
    for (const auto& c : cases) {
        ASSERT_TRUE(UIAutomation::Click(*tabs->GetTabController(c.tab)->gameObject()));
        Frames(2);
        // Checks all four contents, so one left open beside the right one is caught too.
        for (GameObject* content : {menu.battleContent.get(), menu.heroContent.get(), menu.upgradeContent.get(),
                                    menu.rankContent.get()})
            EXPECT_EQ(content->activeSelf(), content == c.shown) << TabTypeName(c.tab) << " " << content->name;
    }
}

TEST_F(MainMenu, AHeroUnlockingAtTheLevelIsGreetedOnceAndTakesNoTapBeforeItsEntry) {
    Enter(1);
    EXPECT_EQ(Popup(), nullptr) << "no card unlocks at level 1";

    Enter(3);
    UnlockHeroPopupController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cardNameText->text, "Soldier");
    EXPECT_EQ(popup->cardLevelText->text, "LVL 1");
    // Half a second in, the entry is still running and the popup takes no tap; after another
    // second it does.
    Seconds(0.5);
    Press();
    EXPECT_NE(Popup(), nullptr) << "a tap during the entry is ignored";
    // The level is recorded when the greeting is closed, not when it opens, so it is still 0 while
    // the popup is up.
    EXPECT_EQ(ProfileDatabase::GetUnlockPopupLevel(), 0);
    Seconds(1.0);
    EXPECT_TRUE(Popup()->CanClose());
    Press();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ProfileDatabase::GetUnlockPopupLevel(), 3);

    Enter(3);
    EXPECT_EQ(Popup(), nullptr) << "not again at the same level";
    // The recorded level is 3, so the hero unlocking at 8 gets a greeting of its own.
    Enter(8);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->cardNameText->text, "Mage");
}

// Play moves step 1 on to 2 at level 2, and step 2 on to finished (-1) at level 3. The same step 2
// at level 4 stays as it is, and so does a finished onboarding.
TEST_F(MainMenu, PlayMovesTheOnboardingOnResetsTheMatchMoneyAndStartsTheMatch) {
    const struct {
        std::int32_t level, step, stepAfter;
    } cases[] = {{3, 2, -1}, {4, 2, 2}, {2, 1, 2}, {6, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        ProfileDatabase::SetUnlockPopupLevel(c.level);  // no greeting in the way
        MainMenuController& menu = Enter(c.level, c.step);
        // Set after the scene is loaded, so the zero found later comes from the play button and
        // not from the loading.
        ProfileDatabase::SetMoneyInGameCount(40);
        // Pressed through the button itself: at steps 1 and 2 the menu's tour lets only the
        // button it points at respond (the tours are played through in the tutorial's tests).
        Seconds(0.6);
        menu.playButton->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(ProfileDatabase::GetOnboardingStep(), c.stepAfter);
        EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 0);
        EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    }
}

// The popup needs both a high enough level and a trophy count that differs from the board's. At
// level 12, 30 against 20 opens it and 30 against 30 does not; at level 9 even 30 against 20 does
// not.
TEST_F(MainMenu, TheLeaderboardPopupComesAfterATrophyChangeAndTheRankTabShowsTheBoard) {
    const struct {
        std::int32_t level, trophies, boardTrophies;
        bool popup;
    } cases[] = {{12, 30, 20, true}, {12, 30, 30, false}, {9, 30, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " trophies " + std::to_string(c.trophies));
        ProfileDatabase::SetTrophiesCount(c.trophies);
        LeaderbordDatabase::SetPlayerTrophies(c.boardTrophies);
        Enter(c.level);
        // The board of the rank tab is not the popup: count the popup's own objects.
        auto popups = [&] {
            int n = 0;
            // Inactive boards are searched too, and the object's name tells the popup from the
            // rank tab's board, which has the same component.
            for (auto* board : scene().FindObjectsOfType<LeaderboardPopupController>(true))
                n += board->gameObject()->name == "Leaderboard Popup" ? 1 : 0;
            return n;
        };
        EXPECT_EQ(popups(), c.popup ? 1 : 0);
        Seconds(0.3);  // opened after the frame, then its opening animation
        // Without a popup the board keeps its old count, so the difference is still there for a
        // later visit.
        EXPECT_EQ(LeaderbordDatabase::GetPlayerTrophies(), c.popup ? c.trophies : c.boardTrophies)
            << "an opened popup builds the board for the new trophies";
    }
    MainMenuController& menu = Enter(12);
    menu.ShowRankTabContent();
    Frames(2);
    // Counts rows under the tab's own content only, so rows elsewhere in the scene cannot satisfy
    // the check.
    EXPECT_GT(menu.rankContent->GetComponentsInChildren<RowLeaderboardController>().size(), 0u);
}

}  // namespace
