// The menu manager: the one menu of the game state shown once per change of state, the others
// hidden in list order, IS_ENDING keeping the menu on screen and NONE hiding them all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "menus/InGameMenuController.h"
#include "menus/LoseMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/MenuManager.h"
#include "menus/WinMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Runs the real menu manager over four menus that write each Show and Hide into one shared log,
// `calls`. A manager test picks a game state through Open, which loads the registered scene and
// runs a frame, then changes DataState::gameState and runs further frames so that the manager can
// react. The log tells which menu was shown and in what order the others were hidden, while
// visible() reads which content objects are really active. TakeCalls empties the log as it reads
// it, so a step has to drain the entries of the step before. The last test needs no manager and
// calls a plain MenuController directly.
std::vector<std::string> calls;

// A menu that records its Show and Hide calls before doing the real work.
template <class Base>
class SpyMenu : public Base {
public:
    std::string label;
    void Show(MenuController::Action onShow) override {
        calls.push_back("show " + label);
        Base::Show(std::move(onShow));
    }
    void Hide(MenuController::Action onHide) override {
        calls.push_back("hide " + label);
        Base::Hide(std::move(onHide));
    }
};

// Builds a root with the spy on it and a child as its content. The two active flags are separate:
// the content starts hidden for each menu and is what visible() reads, while `rootActive` decides
// whether the object carrying the component is active when the manager looks for it. The root's
// name, such as "win menu", is what visible() returns.
template <class Base>
Base& AddMenu(const std::string& label, bool rootActive) {
    platform::GameObject* root = platform::CreateGameObject(label + " menu");
    platform::GameObject* content = platform::CreateGameObject("content", &root->transform());
    auto& menu = root->AddComponent<SpyMenu<Base>>();
    menu.label = label;
    menu.content = &content->transform();
    content->SetActive(false);
    root->SetActive(rootActive);
    return menu;
}

// The log expected when `label` is shown: its show first, then the other three in the fixed order.
// For "win" that is show win, hide hud, hide main, hide lose.
std::vector<std::string> Shown(const std::string& label) {
    std::vector<std::string> expected = {"show " + label};
    for (const char* other : {"hud", "main", "win", "lose"})
        if (label != other) expected.push_back(std::string("hide ") + other);
    return expected;
}

// Same order as the loop in Shown; the two lists have to change together.
const std::vector<std::string> ALL_HIDDEN = {"hide hud", "hide main", "hide win", "hide lose"};

class MenuManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);  // no match starts itself
        // Built in an order other than the manager's list, the lose screen on an inactive object.
        platform::SceneManager::RegisterScene("Menus", [](platform::Scene&) {
            platform::CreateGameObject("menus")->AddComponent<MenuManager>();
            // The result screens show the results of the scene's match.
            auto match = std::make_shared<Match>();
            AddMenu<LoseMenuController>("lose", false).match = match;
            AddMenu<WinMenuController>("win", true).match = match;
            AddMenu<MainMenuController>("main", true);
            AddMenu<InGameMenuController>("hud", true);
        });
    }
    // The game state is static and outlives the scene, so it is put back here or the next test
    // would start from this one's state.
    void TearDown() override {
        EngineTest::TearDown();
        DataState::gameState = GameState::MAIN_MENU;
    }
    // Loads the scene with the state the boot scene left behind and runs its first frame.
    void Open(GameState state) {
        // Set before the load, so that the manager already finds it in its first frame.
        DataState::gameState = state;
        Load("Menus");
        Frames(1);
    }
    MenuManager& manager() { return *platform::FindObjectOfType<MenuManager>(); }
    // Inactive objects are searched too, since the lose menu's root starts inactive and would
    // otherwise never be listed.
    std::vector<std::string> visible() {
        std::vector<std::string> out;
        for (MenuController* menu : platform::FindObjectsOfType<MenuController>(true))
            if (menu->content->gameObject()->activeSelf()) out.push_back(menu->gameObject()->name);
        return out;
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(MenuManagerTest, EachStateShowsItsMenuThenHidesTheOthersInListOrder) {
    Open(GameState::MAIN_MENU);
    EXPECT_EQ(TakeCalls(), Shown("main")) << "the first frame shows the state the boot scene left";
    // Each state differs from the one before it, starting from the MAIN_MENU of Open; a repeated
    // state would log nothing.
    const std::vector<std::pair<GameState, std::string>> cases = {
        {GameState::IN_GAME, "hud"}, {GameState::WIN, "win"}, {GameState::LOSE, "lose"}, {GameState::MAIN_MENU, "main"}};
    for (const auto& [state, label] : cases) {
        DataState::gameState = state;
        Frames(1);
        EXPECT_EQ(TakeCalls(), Shown(label)) << label;
        EXPECT_EQ(visible(), std::vector<std::string>{label + " menu"}) << label;
    }
}

TEST_F(MenuManagerTest, MenuShowsOncePerChangeAndTwoChangesInAFrameActOnTheLast) {
    Open(GameState::IN_GAME);
    TakeCalls();
    Frames(3);
    EXPECT_TRUE(TakeCalls().empty()) << "an unchanged state shows nothing again";

    // No frame runs between the two writes, so the manager never sees WIN and logs nothing for it.
    DataState::gameState = GameState::WIN;
    DataState::gameState = GameState::LOSE;
    Frames(1);
    EXPECT_EQ(TakeCalls(), Shown("lose"));
}

TEST_F(MenuManagerTest, IsEndingKeepsTheMenuAndTheSameStateAfterItShowsItAgain) {
    Open(GameState::WIN);
    TakeCalls();
    DataState::gameState = GameState::IS_ENDING;
    Frames(2);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(visible(), std::vector<std::string>{"win menu"});

    // The win menu never left the screen, yet coming back from IS_ENDING counts as a change, so
    // its Show is logged a second time.
    DataState::gameState = GameState::WIN;
    Frames(1);
    EXPECT_EQ(TakeCalls(), Shown("win")) << "the entry plays again";
}

TEST_F(MenuManagerTest, NoneOrAnUnknownStateHidesAllFour) {
    Open(GameState::NONE);
    EXPECT_TRUE(TakeCalls().empty()) << "NONE is what the manager starts from";

    for (const GameState state : {GameState::NONE, static_cast<GameState>(9)}) {
        // Each pass goes through LOSE first, so that a menu is up to be hidden and the state under
        // test is a real change. Its own entries are then dropped.
        DataState::gameState = GameState::LOSE;
        Frames(1);
        TakeCalls();
        DataState::gameState = state;
        Frames(1);
        EXPECT_EQ(TakeCalls(), ALL_HIDDEN) << static_cast<int>(state);
        EXPECT_TRUE(visible().empty()) << static_cast<int>(state);
    }
}

TEST_F(MenuManagerTest, FindsItsMenusInactiveOnesIncludedAndForwardsTheResults) {
    Open(GameState::IN_GAME);
    MenuManager& menus = manager();
    EXPECT_NE(menus.GetInGameMenuController(), nullptr);
    EXPECT_NE(menus.GetMainMenuController(), nullptr);
    EXPECT_NE(menus.GetWinMenuController(), nullptr);
    ASSERT_NE(menus.GetLoseMenuController(), nullptr) << "the lose screen sits on an inactive object";

    menus.Lose();
    EXPECT_EQ(DataState::gameState, GameState::LOSE);
    menus.Win();
    EXPECT_EQ(DataState::gameState, GameState::WIN);
    // The level is stored progress: after one loss and one win it stands at 2.
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 2);
}

TEST_F(MenuManagerTest, ShowActivatesBeforeItsCallbackAndHideDeactivatesBeforeItsOwn) {
    // The base behaviour, without any menu's entry animation.
    MenuController& menu = Make("Plain Menu")->AddComponent<MenuController>();
    platform::GameObject* content = Make("Content", &menu.transform());
    menu.content = &content->transform();
    // Goes from false to true in Show and back to false in Hide, so either check fails if its
    // callback does not run.
    bool activeInCallback = false;
    menu.Show([&] { activeInCallback = content->activeSelf(); });
    EXPECT_TRUE(activeInCallback);
    menu.Hide([&] { activeInCallback = content->activeSelf(); });
    EXPECT_FALSE(activeInCallback);
    menu.Show(nullptr);  // no callback is fine
    EXPECT_TRUE(content->activeSelf());
}

}  // namespace
