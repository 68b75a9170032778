// The two menu tours played as a new player would: at each step, tap where the hand points (or
// anywhere, for a message), and check that the tour reaches its end with the game where it
// promised: a stage bought and the match started; the soldier in the deck and the match started.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "data/HeroDatabase.h"
#include "data/ProfileDatabase.h"
#include "menus/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIAutomation.h"
#include "support/LevelScene.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"
#include "tutorial/TourPlayer.h"
#include "tutorial/TutorialController.h"

using namespace platform;

namespace {

class MenuTours : public testing_support::LevelSceneTest {
protected:
    static TutorialActionController* Current() { return testing_support::WaitingStep(); }
    // The step's speech panel, when shown, covers neither the hand's target nor what the step
    // keeps in sight.
    static void ExpectPanelLeavesInSight(const TutorialActionController& action, Button* target) {
        TutorialController* tutorial = FindObjectOfType<TutorialController>(true);
        if (!tutorial || !tutorial->IsPanelShown()) return;
        const auto span = [](const RectTransform& rect) {
            const auto c = rect.GetWorldCorners();
            return std::pair{std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
        };
        const auto [low, high] = span(*tutorial->canvasGroup->gameObject()->GetComponent<RectTransform>());
        if (const auto centre = target ? UIAutomation::ScreenCenter(*target->gameObject()) : std::nullopt) {
            EXPECT_FALSE(centre->y > low && centre->y < high) << "step " << action.actionIndex << " covers its target";
        }
        for (const auto& kept : action.keepClear)
            if (const RectTransform* rect = kept.get()) {
                const auto [keptLow, keptHigh] = span(*rect);
                EXPECT_TRUE(keptHigh <= low || keptLow >= high)
                    << "step " << action.actionIndex << " covers " << rect->gameObject()->name;
            }
    }

    // Follows the tour until no step waits; returns the numbers of the steps played.
    std::vector<std::int32_t> Follow() {
        std::vector<std::int32_t> played;
        for (int guard = 0; guard < 40; ++guard) {
            Seconds(1.3);  // the step has shown (and any greeting can be closed)
            TutorialActionController* action = Current();
            if (!action) {
                // No hand yet while the hero-unlock greeting is up: a player taps it away first.
                auto* menu = FindObjectOfType<MainMenuController>(true);
                if (!menu || !menu->IsGreeting()) break;
                Input::InjectPointer({20, 20}, true);
                Input::InjectPointer({20, 20}, false);
                continue;
            }
            played.push_back(action->actionIndex);
            Button* target = nullptr;
            if (auto* click = dynamic_cast<ClickActionController*>(action)) target = click->GetTargetButton();
            if (auto* click = dynamic_cast<ClickWithTextActionController*>(action)) target = click->GetTargetButton();
            ExpectPanelLeavesInSight(*action, target);
            if (target) {
                EXPECT_TRUE(UIAutomation::IsClickable(*target->gameObject())) << "step " << action->actionIndex;
                UIAutomation::Click(*target->gameObject());
            } else {
                Input::InjectPointer({20, 20}, true);  // a message: a tap anywhere
                Input::InjectPointer({20, 20}, false);
            }
        }
        return played;
    }
};

TEST_F(MenuTours, TheUpgradeTourBuysTheFirstStageAndStartsTheMatch) {
    ProfileDatabase::SetCoinCount(60);
    EnterLevelScene(2, ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    EXPECT_EQ(Follow(), (std::vector<std::int32_t>{15, 16, 17, 18, 19}));
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 2);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackSpeed(), 1);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 0);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    EXPECT_EQ(ProfileDatabase::GetOnboardingStep(), ProfileDatabase::ONBOARDING_STEP_SECOND);
}

TEST_F(MenuTours, AReplayedUpgradeTourBuysNothingTwice) {
    ProfileDatabase::SetCoinCount(10);  // the stage was bought before the game was quit
    ProfileDatabase::SetUpgradeLevel(2);
    EnterLevelScene(2, ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    EXPECT_EQ(Follow(), (std::vector<std::int32_t>{15, 16, 18, 19})) << "the buy step passes";
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 2);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 10);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
}

TEST_F(MenuTours, TheDeckTourSwapsInTheSoldierAndStartsTheMatch) {
    EnterLevelScene(3, ProfileDatabase::ONBOARDING_STEP_SECOND);  // the soldier's greeting shows too
    EXPECT_EQ(Follow(), (std::vector<std::int32_t>{20, 21, 24, 25, 26, 27, 28, 29, 32, 33}));
    EXPECT_EQ(HeroDatabase::GetDeckCard(), HeroType::SOLDIER);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    EXPECT_EQ(ProfileDatabase::GetOnboardingStep(), ProfileDatabase::ONBOARDING_STEP_FINISHED);
    const auto& riders = FindObjectOfType<CartController>()->GetHeroControllers();
    ASSERT_EQ(riders.size(), 1u);
    EXPECT_EQ(riders[0]->GetCurrentHero().heroType, HeroType::SOLDIER);
}

}  // namespace
