// The game moving the tutorial at its fixed numbers, on the real level scene: the first match's
// fixed offers and its panel, card, placement and spawner steps, the menu tours' resumption, and
// the deck cards' click steps landing on 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/MonsterController.h"
#include "battle/MonsterSpawnersController.h"
#include "battle/SlotController.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "menus/CardCollectionController.h"
#include "menus/DeckMenuController.h"
#include "menus/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAutomation.h"
#include "support/LevelScene.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/TutorialActionController.h"
#include "tutorial/TutorialController.h"

using namespace platform;

namespace {

class TutorialHooks : public testing_support::LevelSceneTest {
protected:
    TutorialController& tutorial() { return *FindObjectOfType<TutorialController>(true); }
    std::vector<AbilityType> Offers() {
        std::vector<AbilityType> out;
        for (const auto& card : FindObjectOfType<AbilityManager>(true)->GetAbilityItemControllers())
            if (card && card->GetCurrentAbility()) out.push_back(card->GetCurrentAbility()->abilityType);
        return out;
    }
};

TEST_F(TutorialHooks, TheFirstMatchMovesTheTutorialAtItsFixedNumbers) {
    using A = AbilityType;
    EnterLevelScene(1, ProfileDatabase::ONBOARDING_STEP_NEW);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME) << "a new player's match starts at once";
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 0);
    EXPECT_EQ(Offers(), (std::vector<A>{A::FIRE, A::FROST, A::ELECTRIC}));

    auto& choice = *FindObjectOfType<AbilityManager>(true);
    choice.ShowPanel(true);
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 1) << "the level-up panel at 0";
    AbilityItemController& fire = *choice.GetAbilityItemControllers()[0];
    fire.OnSelect();
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 2) << "picking a card at 1";

    HeroController& hero = *FindObjectOfType<CartController>()->GetHeroControllers().front();
    SlotController& slot2 = *hero.GetSlotControllers()[2];
    slot2.ShowAddIcon();
    slot2.OnPointerUp();
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 3) << "the guided placement at 2";
    ASSERT_NE(slot2.GetCurrentAbility(), nullptr);
    for (const auto& slot : hero.GetSlotControllers()) EXPECT_FALSE(slot->IsColliderEnabled());
    EXPECT_EQ(Offers(), (std::vector<A>{A::ELECTRIC, A::EXPLOSIVE, A::FROST})) << "drawn at 2 for the next choice";

    // The linking lesson: the spawner's attempt at 9 pauses the battle instead of a monster.
    tutorial().SetCurrentActionIndex(9);
    auto& game = *FindObjectOfType<GameManager>();
    game.ResumeGame();
    const std::size_t monsters = scene().FindObjectsOfType<MonsterController>().size();
    FindObjectOfType<MonsterSpawnersController>()->Spawn();
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 10);
    EXPECT_TRUE(game.GetMatch().IsPaused());
    EXPECT_EQ(scene().FindObjectsOfType<MonsterController>().size(), monsters);
}

TEST_F(TutorialHooks, TheMainMenuResumesItsToursAndTheDeckCardsLandOn24) {
    for (const auto& [step, index] : {std::pair{1, 15}, std::pair{2, 20}}) {
        ProfileDatabase::SetUnlockPopupLevel(3);
        EnterLevelScene(3, step);
        Seconds(0.7);  // the menu's entry
        EXPECT_EQ(tutorial().GetCurrentActionIndex(), index) << "step " << step;
    }
    // Step 2, at the hero tab's first showing from action 22: the archer in the deck and the
    // soldier in the collection each move the tour one number on, at the end of the frame.
    tutorial().SetCurrentActionIndex(22);
    auto& menu = *FindObjectOfType<MainMenuController>(true);
    menu.ShowHeroTabContent();
    Frames(2);
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 24);
    auto& deck = *FindObjectOfType<DeckMenuController>();
    std::vector<std::int32_t> numbers;
    for (auto* action : deck.gameObject()->GetComponentsInChildren<ClickActionController>(true))
        numbers.push_back(action->actionIndex);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{24, 29}));
}

// At level 3 the soldier's greeting comes first: the deck tour waits until it is closed, so that
// the tour's first step does not lose its tap to the greeting.
TEST_F(TutorialHooks, TheDeckTourStartsOnceTheHeroGreetingIsClosed) {
    ProfileDatabase::SetUnlockPopupLevel(2);
    EnterLevelScene(3, ProfileDatabase::ONBOARDING_STEP_SECOND);
    Seconds(0.7);  // the menu's entry
    auto& menu = *FindObjectOfType<MainMenuController>(true);
    ASSERT_TRUE(menu.IsGreeting());
    EXPECT_FALSE(tutorial().IsSequenceRunning()) << "the tour waits for the greeting";
    Seconds(1.3);  // the greeting's entry has played: a tap anywhere closes it
    UIAutomation::Drag({20, 20}, {20, 20});
    Frames(3);
    EXPECT_FALSE(menu.IsGreeting());
    EXPECT_TRUE(tutorial().IsSequenceRunning());
    EXPECT_EQ(tutorial().GetCurrentActionIndex(), 20);
}

// A player who left the level-2 match is at level 2 on step 2: no deck tour points at the locked
// hero tab, and the menu stays free.
TEST_F(TutorialHooks, BelowTheHeroTabsLevelStepTwoLeavesTheMenuFree) {
    ProfileDatabase::SetUnlockPopupLevel(2);
    EnterLevelScene(2, ProfileDatabase::ONBOARDING_STEP_SECOND);
    Seconds(0.7);  // the menu's entry
    EXPECT_FALSE(tutorial().IsSequenceRunning());
    auto& menu = *FindObjectOfType<MainMenuController>(true);
    EXPECT_TRUE(menu.playButton->interactable) << "Play is not switched off";
    EXPECT_TRUE(FindObjectsOfType<TutorialActionController>(true).empty()) << "no step is made";
}

}  // namespace
