// The guided first match played as a new player would: wait while a message asks nothing, tap
// where the hand points (a card, a slot), make the drag it shows, tap a message that asks for it;
// the tour ends with two red skills on the cart, the first upgraded, linked, and the match going.
#include <gtest/gtest.h>

#include <vector>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/LinkController.h"
#include "battle/SlotController.h"
#include "data/Ability.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAutomation.h"
#include "support/LevelScene.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"
#include "tutorial/TourPlayer.h"
#include "tutorial/TutorialController.h"

using namespace platform;

namespace {

class FirstMatchTour : public testing_support::LevelSceneTest {
protected:
    static TutorialActionController* Current() { return testing_support::WaitingStep(); }
    static Vector2 Screen(Transform& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world.position());
        return {s.x, s.y};
    }
    void Tap(Vector2 at) {
        Input::InjectPointer(at, true);
        Frames(1);
        Input::InjectPointer(at, false);
    }
};

TEST_F(FirstMatchTour, FollowingTheHandLinksTwoSkillsAndThePlayGoesOn) {
    EnterLevelScene(1, ProfileDatabase::ONBOARDING_STEP_NEW);
    std::vector<std::int32_t> played;
    const TutorialActionController* last = nullptr;  // a step is acted on once (a drag completes 0.5 s later)
    for (int tick = 0; tick < 2400; ++tick) {  // up to 4 minutes of play, a step every 0.1 s
        Seconds(0.1);
        TutorialActionController* action = Current();
        if (!action || action == last) {
            if (!played.empty() && played.back() == 11) break;
            continue;
        }
        if (auto* text = dynamic_cast<TextDisplayActionController*>(action); text && !text->canStopWithClick)
            continue;  // a message the game moves on by itself
        Seconds(0.6);  // the step has shown
        if (Current() != action) continue;
        played.push_back(action->actionIndex);
        last = action;
        if (auto* click = dynamic_cast<ClickWithTextActionController*>(action)) {
            ASSERT_TRUE(UIAutomation::IsClickable(*click->GetTargetButton()->gameObject())) << action->actionIndex;
            UIAutomation::Click(*click->GetTargetButton()->gameObject());
        } else if (auto* slot = dynamic_cast<ClickActionController*>(action)) {
            Tap(Screen(*slot->targetButton));
        } else if (auto* drag = dynamic_cast<DragWithTextActionController*>(action)) {
            // A finger's drag: press, a few frames of even moves, release.
            const Vector2 from = Screen(*drag->startPointTransform), to = Screen(*drag->endPointTransform);
            for (int k = 0; k <= 8; ++k) {
                Input::InjectPointer(from + (to - from) * (float(k) / 8.f), true);
                Frames(1);
            }
            Input::InjectPointer(to, false);
        } else {
            Tap({20, 20});
        }
    }
    EXPECT_EQ(played, (std::vector<std::int32_t>{1, 2, 4, 5, 7, 8, 10, 11}));
    Seconds(1);  // the chain looks for a step 12 once, then ends

    HeroController& hero = *FindObjectOfType<CartController>()->GetHeroControllers().front();
    int red = 0, linked = 0;
    for (const auto& slot : hero.GetSlotControllers()) {
        if (const auto& ability = slot->GetCurrentAbility(); ability && ability->abilityType == AbilityType::FIRE) {
            EXPECT_EQ(ability->upgradeLevel, 2) << "the third card upgraded the first";
        }
        if (slot->GetCurrentAbility() && slot->GetCurrentAbility()->abilityCategory == AbilityCategory::RED) ++red;
        if (slot->linkController && slot->linkController->IsPlaced()) ++linked;
    }
    EXPECT_EQ(red, 2);
    EXPECT_EQ(linked, 1) << "the drag made the red skills neighbours";
    EXPECT_FALSE(FindObjectOfType<GameManager>()->GetMatch().IsPaused()) << "the link let the battle go on";
    EXPECT_FALSE(FindObjectOfType<TutorialController>(true)->IsSequenceRunning());
}

}  // namespace
