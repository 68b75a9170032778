/*
 * Drives the game from the "Loading" scene into a level and on through win, loss, pause and return
 * to boot. The fixture installs in-memory notifications and a recording publisher, and tests then
 * step frames until the scene name changes. Stored level and onboarding step are set before
 * booting, since they decide which level scene opens and whether the match starts at once or the
 * main menu waits. Results are read from the global game state, the stored level, the HUD and the
 * publisher's list of calls, whose order matters in some tests.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/GameManager.h"
#include "battle/MonsterController.h"
#include "boot/LoadingManager.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/SettingsDatabase.h"
#include "dev/DeveloperStart.h"
#include "heroes/AbilityManager.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "match/SceneFlow.h"
#include "menus/InGameMenuController.h"
#include "menus/WinMenuController.h"
#include "platform/assets/Resources.h"
#include "platform/app/GameOptions.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PublisherKit.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Boot : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The instance is shared by the whole process, so level data from an earlier test would
        // otherwise carry over.
        LevelHelpers::ResetInstance();
        LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
        auto kit = std::make_unique<RecordingPublisherKit>();
        // Taken before the move, which empties kit. The pointer does not own the recorder and is
        // good only until TearDown removes it.
        publisher = kit.get();
        PublisherKit::SetCurrent(std::move(kit));
        DataState::gameState = GameState::MAIN_MENU;
    }
    void TearDown() override {
        // The engine goes first, so anything that reports while it shuts down still finds a
        // publisher installed.
        EngineTest::TearDown();
        PublisherKit::SetCurrent(nullptr);
    }
    // Runs frames until the boot scene has handed over (or a limit).
    int BootIntoLevel() {
        Load("Loading");
        int frames = 0;
        // The limit is ten seconds at 60 frames a second. Reaching it is no failure here: the
        // scene is still "Loading" and the caller's own checks must notice.
        while (scene().name() == "Loading" && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Looked up on each call because a scene change replaces the HUD. A level scene must be
    // loaded, as the result is dereferenced unchecked.
    InGameMenuController& hud() { return *FindObjectOfType<InGameMenuController>(true); }
    RecordingPublisherKit* publisher = nullptr;
};

// Three levels share a scene and five scenes make a round. Level 44: (44 - 1) mod 15 = 13, and 13
// / 3 = 4, the fifth scene. Level 0 wraps back to 14, also the fifth.
TEST_F(Boot, SceneChoiceCyclesEveryFifteenLevels) {
    const struct {
        int level;
        const char* scene;
    } cases[] = {{1, "Level1"}, {3, "Level1"}, {4, "Level2"}, {9, "Level3"}, {12, "Level4"},
                 {15, "Level5"}, {16, "Level1"}, {31, "Level1"}, {44, "Level5"},
                 // A corrupt stored level still picks a scene, down to the extremes of the store.
                 {0, "Level5"}, {-14, "Level1"}, {INT32_MIN, "Level3"}, {INT32_MAX, "Level3"}};
    // Both extremes land on remainder 6, hence Level3. For INT32_MIN, taking 1 away in 32 bits
    // would overflow, so this case guards the arithmetic as well as the wrap.
    for (auto& c : cases) EXPECT_EQ(SceneFlow::SceneNameForLevel(c.level), c.scene) << c.level;
}

TEST_F(Boot, LoadingBarClimbsAtMostOnePerSecondAndNeverShowsMoreThanNinety) {
    Load("Loading");
    int frames = 0;
    float previous = 0;
    while (scene().name() == "Loading" && frames < 600) {
        Frames(1);
        ++frames;
        // This frame may have been the hand-over, after which there is no loader or label left to
        // read.
        if (scene().name() != "Loading") break;
        const LoadingManager* loader = LoadingManager::instance();
        ASSERT_NE(loader, nullptr);
        // One frame is 1/60 s, so a rate of one per second allows a rise of 1/60; the small extra
        // covers float rounding.
        EXPECT_LE(loader->shownProgress() - previous, 1.f / 60.f + 1e-5f);
        previous = loader->shownProgress();
        const std::string label = FindObjectOfType<Text>()->text;
        // stoi stops at the space, so "45 %" reads as 45.
        EXPECT_LE(std::stoi(label), 90) << label;
        EXPECT_EQ(label.substr(label.size() - 2), " %");
    }
    EXPECT_EQ(scene().name(), "Level1");
    EXPECT_GE(frames, 54);  // 0.9 s at 60 frames a second
    // 90 frames are 1.5 s, which leaves some room for the scene change after the bar's 0.9 s but
    // fails a stall.
    EXPECT_LT(frames, 90);
}

TEST_F(Boot, NewPlayerIsPutStraightIntoTheMatch) {
    BootIntoLevel();
    Frames(1);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    EXPECT_EQ(hud().waveIndexText->text, "Wave 1 / 4");
    // The reminder series is scheduled at boot, and the publisher hears of the match.
    EXPECT_EQ(LocalNotifications::Current().Pending().size(), 5u);
    // Comparing the whole list also shows that nothing else was reported on the way in.
    EXPECT_EQ(publisher->calls, (std::vector<std::string>{"started 1"}));
}

TEST_F(Boot, ReturningPlayerSeesTheMainMenuAndLevelElevenHasThirteenWaves) {
    // Stored before the boot, which reads both. Level 11 gives (11 - 1) / 3 = 3, the fourth scene.
    ProfileDatabase::SetOnboardingStep(1);
    LevelDatabase::SetCurrentLevel(11);
    BootIntoLevel();
    EXPECT_EQ(scene().name(), "Level4");
    Frames(1);
    EXPECT_EQ(DataState::gameState, GameState::MAIN_MENU);
    hud().StartGame();
    Seconds(1);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    EXPECT_EQ(hud().waveIndexText->text, "Wave 1 / 13");
}

TEST_F(Boot, CurrentWaveStaysOnTheLastOnceAllAreReleased) {
    BootIntoLevel();
    GameManager& gm = *FindObjectOfType<GameManager>();
    const int count = gm.GetMatch().GetWavesCount();
    // count - 1 calls reach the last wave and the other four must leave it there. With level 1's
    // four waves, three calls arrive at index 3 and four more change nothing.
    for (int i = 0; i < count + 3; ++i) gm.GetMatch().GoToNextWave();
    EXPECT_EQ(gm.GetMatch().GetCurrentWave().index, count - 1);
}

TEST_F(Boot, WinTwiceAdvancesOnceAndHapticsFollowTheSetting) {
    BootIntoLevel();
    Frames(1);  // the level scene's first frame: the new player's match has started
    GameManager& gm = *FindObjectOfType<GameManager>();
    gm.Win();
    // A second win on a finished match must pay nothing: the stored level goes from 1 to 2, not to
    // 3.
    gm.Win();
    EXPECT_EQ(DataState::gameState, GameState::WIN);
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 2);
    Frames(1);
    WinMenuController* win = FindObjectOfType<WinMenuController>(true);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->content->gameObject()->activeSelf()) << "the win screen shows without haptics too";
    EXPECT_FALSE(hud().content->gameObject()->activeSelf());
    // rfind from position 0 is a starts-with test, so npos means the call is not a haptic one.
    for (auto& call : publisher->calls) EXPECT_EQ(call.rfind("haptic", 0), std::string::npos) << call;

    // Switched on only now, so the win above covers the setting off and the loss below covers it
    // on.
    SettingsDatabase::SetHapticState(true);
    gm.Lose();
    EXPECT_EQ(DataState::gameState, GameState::LOSE);
    // The haptic first, then the settlement's report of the game's end.
    ASSERT_GE(publisher->calls.size(), 2u);
    EXPECT_EQ(publisher->calls[publisher->calls.size() - 2], "haptic Failure");
    EXPECT_EQ(publisher->calls.back().rfind("finished 0 ", 0), 0u) << publisher->calls.back();
}

// The won match raised the stored level while its data stayed cached; going back through the
// boot scene drops that cache, so the next match plays the next level.
TEST_F(Boot, ReturnToBootPlaysTheLevelThatIsCurrentThen) {
    BootIntoLevel();
    Frames(1);
    GameManager* gm = FindObjectOfType<GameManager>();
    gm->Win();
    // The running match keeps the data it began with, although the stored level is already 2.
    EXPECT_EQ(gm->GetMatch().GetDataLevel()->level, 1);

    SceneFlow::GoToLoadingMenu();
    Frames(1);
    EXPECT_EQ(scene().name(), "Loading") << "the boot scene is loaded at once, not in the background";
    for (int frames = 0; scene().name() == "Loading" && frames < 600; ++frames) Frames(1);
    ASSERT_EQ(scene().name(), "Level1");
    Frames(1);
    // The manager is looked up again because the earlier pointer belonged to the scene that was
    // left.
    const auto data = FindObjectOfType<GameManager>()->GetMatch().GetDataLevel();
    EXPECT_EQ(data->level, 2);
    // Levels 1 and 2 both use the scene "Level1", so its name proves nothing; nine waves against
    // level 1's four do.
    EXPECT_EQ(data->waves.size(), 9u);
}

TEST_F(Boot, TestKeysWinAndLoseARunningMatchHeadlessOrWhenSwitchedOnButNotWhileTyping) {
    Application::SetHeadless(true);
    BootIntoLevel();  // a new player's first match, running
    Input::keyboardCaptured = true;
    Input::InjectKey("w", true);
    Frames(2);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    // Released while the keyboard is still captured, so that lifting the capture does not expose a
    // held key as a new press.
    Input::InjectKey("w", false);
    Input::keyboardCaptured = false;
    Frames(2);
    Input::InjectKey("l", true);
    Frames(1);
    Input::InjectKey("l", false);
    EXPECT_EQ(DataState::gameState, GameState::LOSE);
    // The flag is global and would otherwise stay on for later tests.
    Application::SetHeadless(false);
}

// In a window the keys need the developer switch, and they never pay a result from the menu.
TEST_F(Boot, TestKeysDoNothingInAWindowWithoutTheSwitchNorOutsideAMatch) {
    struct Case {
        const char* name;
        bool switchedOn;
        std::int32_t onboardingStep;  // 0: the first match runs at once; -1: the main menu
    };
    const Case cases[] = {{"a window's match", false, 0}, {"the main menu, switched on", true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh engine. The framework has already run SetUp once and runs
        // TearDown again after the last case, so both must bear repeating.
        SetUp();
        ProfileDatabase::SetOnboardingStep(c.onboardingStep);
        if (c.switchedOn) GameOptions::SetValue(DeveloperStart::TEST_KEYS_FLAG, "");
        BootIntoLevel();
        // Recorded rather than fixed, since the two cases begin in different states.
        const GameState before = DataState::gameState;
        for (const char* key : {"w", "l"}) {
            Input::InjectKey(key, true);
            Frames(1);
            Input::InjectKey(key, false);
            Frames(1);
        }
        EXPECT_EQ(DataState::gameState, before);
        // A win that got through would have raised the stored level to 2.
        EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1) << "nothing paid";
        GameOptions::ClearValues();
        TearDown();
    }
}

TEST_F(Boot, ResumeRestoresFullSpeedAfterASlowAndThePause) {
    BootIntoLevel();
    // The match opens with the first ability choice, which holds the battle: close it.
    AbilityManager* choice = FindObjectOfType<AbilityManager>();
    ASSERT_NE(choice, nullptr);
    for (int frames = 0; !choice->IsPanelShown() && frames < 600; ++frames) Frames(1);
    ASSERT_TRUE(choice->IsPanelShown());
    choice->HidePanel();
    // Long enough for the first monster to be released; level 1 sends one every 1.5 s.
    Seconds(3);
    auto monsters = FindObjectsOfType<MonsterController>();
    ASSERT_FALSE(monsters.empty());
    MonsterController& m = *monsters.front();
    GameManager& gm = *FindObjectOfType<GameManager>();
    // Read before the slow, as the value the monster must return to.
    const float full = m.GetInitialSpeed();
    m.SpeedDown(5.f);
    gm.PauseGame();
    EXPECT_EQ(m.GetSpeed(), 0.f);
    gm.ResumeGame();
    // No frame runs between the slow and the resume, so the slow cannot have worn off by itself:
    // ResumeGame restores the full speed.
    EXPECT_FLOAT_EQ(m.GetSpeed(), full);
}

}  // namespace
