// The first match's slot colliders around the tutorial's steps: the table itself, and a played
// chain on a cart with one hero (only at onboarding step 0).
#include <gtest/gtest.h>

#include <string>

#include "battle/HeroTestScene.h"
#include "content/TutorialOverlay.h"
#include "platform/ui/Canvas.h"
#include "tutorial/TutorialActionController.h"
#include "tutorial/TutorialController.h"

namespace {

using Switch = TutorialController::SlotColliderSwitch;

// Checks the table without a scene. As the played chain below shows, the first flag switches all
// slots on, the second then switches them off, and the number names the slot left on, with -1 for
// none. Row 2 at its start, {true, true, 2, false}, leaves only slot 2 on.
TEST(TutorialSlotTable, FixedNumbersSwitchTheSlotsAsTheFirstMatchNeeds) {
    struct Row {
        int index;
        Switch atStart;
        Switch atEnd;
    };
    // The default value, expected wherever a step leaves the slots alone.
    const Switch none{};
    const Row rows[] = {
        {0, none, none},
        {1, {false, true, 2, false}, none},
        {2, {true, true, 2, false}, {false, true, -1, false}},
        {3, none, none},
        {4, none, none},
        {5, {true, true, 0, false}, none},
        {8, {true, true, 2, false}, none},
        {9, none, {true, false, -1, false}},
        {10, {true, true, 0, true}, {true, false, -1, false}},
        {11, {true, false, -1, true}, none},
        {12, none, none},
        {15, none, none},
        {24, none, none},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(TutorialController::SlotCollidersAtStart(r.index), r.atStart);
        EXPECT_EQ(TutorialController::SlotCollidersAtEnd(r.index), r.atEnd);
    }
}

// Adds the tutorial overlay and two plain steps, 1 and 2, to the hero battle scene. The base
// SetUp() has to run first, because the scene and the cart come from it.
class TutorialSlots : public battle_testing::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        platform::GameObject* canvas = scene().CreateGameObject<platform::RectTransform>("Tutorial Canvas");
        canvas->AddComponent<platform::Canvas>();
        content::BuildTutorialOverlay(&canvas->transform());
        tutorial = scene().FindObjectOfType<TutorialController>(true);
        tutorial->cart = cart;  // as the level scene wires it
        for (int i = 1; i <= 2; ++i) {
            actions[i] = &Make("Action " + std::to_string(i))->AddComponent<TutorialActionController>();
            actions[i]->actionIndex = i;
        }
    }

    // One character per slot, placed by the slot's own index and not by list order: "0010" means
    // only slot 2 is on. A '?' left in the text shows that no slot has that index. Each index must
    // be below the number of slots.
    std::string Colliders(const HeroController& hero) {
        std::string out(hero.GetSlotControllers().size(), '?');
        for (const auto& slot : hero.GetSlotControllers()) out[slot->index] = slot->IsColliderEnabled() ? '1' : '0';
        return out;
    }

    TutorialController* tutorial = nullptr;
    // Indexed by action number; entry 0 stays null.
    TutorialActionController* actions[3] = {};
};

TEST_F(TutorialSlots, AtStepZeroOnlyTheShownSlotTakesTheDrop) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    Step();
    ASSERT_EQ(hero.GetSlotControllers().size(), 4u);
    // Starting with every collider on makes "0010" prove that step 1 switched the other three off.
    hero.EnableAllSlotsCollider();
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_NEW);
    tutorial->SetCurrentActionIndex(1);
    tutorial->OnStart();
    EXPECT_EQ(Colliders(hero), "0010");
    hero.EnableAllSlotsCollider();  // something else switched them on meanwhile
    actions[1]->OnActionCompleted();
    Step();
    ASSERT_TRUE(actions[2]->HasStarted());
    EXPECT_EQ(Colliders(hero), "0010") << "all on, then all off but slot 2";
    actions[2]->OnActionCompleted();
    Step();
    // Step 2's end switches off the last slot too, and no action 3 exists to switch one on again.
    EXPECT_EQ(Colliders(hero), "0000");
}

// Plays the same two steps with the first match done. All colliders start on, so a single
// switch-off by either step would show as a 0.
TEST_F(TutorialSlots, AfterTheFirstMatchTheSlotsAreLeftAlone) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    Step();
    hero.EnableAllSlotsCollider();
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    tutorial->SetCurrentActionIndex(1);
    tutorial->OnStart();
    actions[1]->OnActionCompleted();
    Step();
    actions[2]->OnActionCompleted();
    Step();
    EXPECT_EQ(Colliders(hero), "1111");
}

}  // namespace
