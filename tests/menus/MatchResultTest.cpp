// Settling a match on the real level scene: the win and lose screens' payouts, trophies, counters
// and onboarding steps, shown texts, the publisher kit's reports, and a repeated call paying once.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/LoseMenuController.h"
#include "menus/WinMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/PublisherKit.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CommitCountingStore.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

// Fixture for settling a match. Enter puts the profile into a running match, a test then calls Win
// or Lose directly, and the outcome is read back from the databases, the screen's texts, the
// commit counter and the recorded publisher reports.
class MatchResult : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        store = &testing_support::CommitCountingStore::MakeCurrent();
        auto kit = std::make_unique<RecordingPublisherKit>();
        // The bare pointer is taken before the kit is moved away, so that a test can still read
        // the recorded calls.
        publisher = kit.get();
        PublisherKit::SetCurrent(std::move(kit));
    }
    void TearDown() override {
        // The recording kit stays current while the base fixture tears the scene down, and is
        // taken away afterwards.
        LevelSceneTest::TearDown();
        PublisherKit::SetCurrent(nullptr);
    }
    // A level scene for this profile, past its first frame, in a match.
    void Enter(std::int32_t level, std::int32_t step, std::int32_t trophies) {
        ProfileDatabase::SetTrophiesCount(trophies);
        EnterLevelScene(level, step);
        // The settling is tested from a running match, so the state is set here without going
        // through the play button.
        DataState::gameState = GameState::IN_GAME;
        game = FindObjectOfType<GameManager>();
        // Leaves only this helper on failure; the line after it needs the game manager.
        ASSERT_NE(game, nullptr);
        waves = game->GetMatch().GetWavesCount();
    }
    WinMenuController& win() { return *FindObjectOfType<WinMenuController>(true); }
    LoseMenuController& lose() { return *FindObjectOfType<LoseMenuController>(true); }
    // An unset label gives a marker text, so the comparison fails instead of reading through an
    // empty handle.
    static std::string Text(const Handle<platform::Text>& t) { return t ? t->text : "(none)"; }
    // The trophy row: shown or not, and its label.
    static std::pair<bool, std::string> TrophyRow(ResultMenuController& screen) {
        // The label is looked for among inactive objects as well, since a hidden row still has a
        // text worth checking. The flag returned is the one of the label's parent, which is the
        // row.
        auto* label = screen.tropheeContainer->gameObject()->GetComponentInChildren<platform::Text>(true);
        return {label->transform().parent()->gameObject()->activeSelf(), label->text};
    }

    testing_support::CommitCountingStore* store = nullptr;
    RecordingPublisherKit* publisher = nullptr;
    GameManager* game = nullptr;
    int waves = 0;
};

// One win: the profile before it, then the level, step, trophies, row and victories expected after
// it.
struct WinCase {
    const char* name;
    std::int32_t level, step, trophies;
    std::int32_t levelAfter, stepAfter, trophiesAfter;
    bool rowShown;
    const char* rowText;
    std::int32_t victories;
};

TEST_F(MatchResult, WinsSettleLevelTrophiesCountersAndPay) {
    // The trophies begin with the level reached, not the one played: winning level 9 leads to 10
    // and gives 6. At the largest level, adding one would overflow, so the level stays while the
    // trophies still grow by 56.
    const WinCase cases[] = {
        {"a new player's first match", 1, 0, 40, 2, 1, 40, false, "+0", 0},
        {"level 9 to 10 starts the trophies", 9, 1, 0, 10, 1, 6, true, "+6", 1},
        {"below the ranking level", 4, -1, 12, 5, -1, 12, false, "+0", 1},
        {"the largest level stays", INT_MAX, -1, 1000, INT_MAX, -1, 1056, true, "+56", 1},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the fixture up and tears it down itself, so counters start from nothing;
        // the victories of 1 in the later cases depend on it.
        SetUp();
        ProfileDatabase::SetCoinCount(7);
        ProfileDatabase::SetGemCount(3);
        Enter(c.level, c.step, c.trophies);
        // Read after the profile and the scene are prepared, so that only the commits of the win
        // are counted.
        const int commitsBefore = store->commits;
        win().Win();
        EXPECT_EQ(store->commits, commitsBefore + 1) << "the whole result in one commit";
        // The result is optional, and the next line reads through it.
        ASSERT_TRUE(game->GetMatch().result());
        EXPECT_TRUE(game->GetMatch().result()->won);
        EXPECT_EQ(DataState::gameState, GameState::WIN);
        EXPECT_EQ(LevelDatabase::GetCurrentLevel(), c.levelAfter);
        EXPECT_EQ(ProfileDatabase::GetOnboardingStep(), c.stepAfter);
        EXPECT_EQ(ProfileDatabase::GetTrophiesCount(), c.trophiesAfter);
        EXPECT_EQ(ProfileDatabase::GetHighestTrophiesCount(), c.trophiesAfter) << "the best count follows from 0";
        EXPECT_EQ(ProfileDatabase::GetVictoriesCount(), c.victories);
        // The starting 7 coins and 3 gems show that the pay is added to the balance and does not
        // replace it.
        EXPECT_EQ(ProfileDatabase::GetCoinCount(), 7 + waves * 15);
        EXPECT_EQ(ProfileDatabase::GetGemCount(), 3 + waves * 10);
        EXPECT_EQ(Text(win().coinText), "+" + std::to_string(waves * 15));
        EXPECT_EQ(Text(win().gemText), "+" + std::to_string(waves * 10));
        EXPECT_EQ(TrophyRow(win()), std::make_pair(c.rowShown, std::string(c.rowText)));
        // The report names the trophies held before the win but the level after it: the win at
        // level 9 gives "finished 1 0 10".
        EXPECT_EQ(publisher->calls.back(),
                  "finished 1 " + std::to_string(c.trophies) + " " + std::to_string(c.levelAfter));
        TearDown();
    }
}

TEST_F(MatchResult, ASecondWinOrLosePaysNothingAndBalancesNeverWrap) {
    // Five below the limit, so even a single wave's 15 coins or 10 gems would pass it; the
    // balances must stop at the largest int.
    ProfileDatabase::SetCoinCount(INT_MAX - 5);
    ProfileDatabase::SetGemCount(INT_MAX - 5);
    Enter(5, -1, 0);
    win().Win();
    win().Win();
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 6);
    EXPECT_EQ(ProfileDatabase::GetVictoriesCount(), 1);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), INT_MAX);
    EXPECT_EQ(ProfileDatabase::GetGemCount(), INT_MAX);
    EXPECT_EQ(publisher->calls.size(), 1u) << "one report of the game's end";

    // The win left the state at WIN. Putting the match back in play lets one defeat be counted,
    // and the second call must add nothing to it.
    DataState::gameState = GameState::IN_GAME;
    lose().Lose();
    lose().Lose();
    EXPECT_EQ(ProfileDatabase::GetDefeatsCount(), 1);
}

TEST_F(MatchResult, ADefeatAtLevelTwelveInTheFourthWaveStopsAtTheArenaFloor) {
    Enter(12, -1, 27);
    // Three steps from the first wave reach the fourth. The pay covers the three waves passed: 3 *
    // 15 = 45 coins and 3 * 10 = 30 gems.
    for (int i = 0; i < 3; ++i) game->GetMatch().GoToNextWave();
    lose().Lose();
    EXPECT_EQ(DataState::gameState, GameState::LOSE);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 45);
    EXPECT_EQ(ProfileDatabase::GetGemCount(), 30);
    EXPECT_EQ(ProfileDatabase::GetTrophiesCount(), 26);
    EXPECT_EQ(ProfileDatabase::GetDefeatsCount(), 1);
    EXPECT_EQ(Text(lose().coinText), "+45");
    EXPECT_EQ(Text(lose().gemText), "+30");
    // The row shows the loss that was really applied, from 27 to 26.
    EXPECT_EQ(TrophyRow(lose()), std::make_pair(true, std::string("-1")));
    EXPECT_EQ(publisher->calls.back(), "finished 0 26 12");
}

// At level 2 with onboarding step 1 a defeat is settled differently: it pays a fixed 60 coins, no
// gems and no trophies, is not counted as a defeat and leaves the step alone.
TEST_F(MatchResult, TheScriptedDefeatAtLevelTwoResetsTheFirstUpgradesAndPaysSixtyCoins) {
    ProfileDatabase::SetUpgradeLevel(4);
    ProfileDatabase::SetUpgradeAttackDamage(3);
    ProfileDatabase::SetUpgradeAttackSpeed(1);
    ProfileDatabase::SetUpgradeHealth(2);
    ProfileDatabase::SetCoinCount(10);
    ProfileDatabase::SetGemCount(5);
    Enter(2, 1, 0);
    for (int i = 0; i < 3; ++i) game->GetMatch().GoToNextWave();
    const int commitsBefore = store->commits;
    lose().Lose();
    EXPECT_EQ(store->commits, commitsBefore + 1) << "the whole result in one commit";
    // The counters are deleted, not set to zero, so the getters below fall back to their defaults
    // of 1 and 0.
    EXPECT_FALSE(store->HasKey(ProfileDatabase::UPGRADE_LEVEL_KEY));
    EXPECT_FALSE(store->HasKey(ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY));
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 1);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackDamage(), 0);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackSpeed(), 0) << "the stage the tour bought goes with its counter";
    EXPECT_EQ(ProfileDatabase::GetUpgradeHealth(), 2) << "a later stage's counter stays";
    // The 10 coins held before plus 60; the 45 on the screen are not what is paid here.
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 70);
    EXPECT_EQ(ProfileDatabase::GetGemCount(), 5);
    EXPECT_EQ(ProfileDatabase::GetOnboardingStep(), 1);
    EXPECT_EQ(ProfileDatabase::GetDefeatsCount(), 0);
    EXPECT_EQ(Text(lose().coinText), "+45") << "the screen still shows what the wave reached is worth";
    EXPECT_EQ(Text(lose().gemText), "+30");
    EXPECT_FALSE(TrophyRow(lose()).first);
}

TEST_F(MatchResult, TheScreensFlyInAndTheirButtonsGoBackToTheLoadingScene) {
    Enter(12, -1, 100);
    win().Win();
    Frames(1);
    WinMenuController& screen = win();
    EXPECT_TRUE(screen.content->gameObject()->activeSelf());
    // Long enough for the fly-in to end; the blocks must by then be anchored at the centre of
    // their parent.
    Seconds(1.3);
    for (RectTransform* block : {screen.header.get(), screen.tropheeContainer.get(), screen.subTitleLine.get(),
                                 screen.items.get(), screen.continueButton->gameObject()->GetComponent<RectTransform>()}) {
        EXPECT_EQ(block->anchorMin(), Vector2(0.5f, 0.5f)) << block->gameObject()->name;
        EXPECT_EQ(block->anchorMax(), Vector2(0.5f, 0.5f)) << block->gameObject()->name;
    }
    EXPECT_NEAR(screen.background->color.a, 225.f / 255.f, 1e-4);
    // The angle is kept and compared half a second later, to show that the turning goes on after
    // the fly-in.
    const float turned = screen.sunBurst->eulerAngles().z;
    Seconds(0.5);
    EXPECT_NE(screen.sunBurst->eulerAngles().z, turned) << "the rays keep turning";

    screen.OnContinue();
    // The change of scene may take a few frames, so the name is read again after each one, up to
    // five. The screen belongs to the old scene and is not used after this.
    for (int i = 0; i < 5 && scene().name() != "Loading"; ++i) Frames(1);
    EXPECT_EQ(scene().name(), "Loading");
}

}  // namespace
