// The match experience on the real level scene: steps that stop at each level boundary, amounts
// that are ignored, amounts queued while the bar moves, the growing need per level, and the
// ability choice that each level reached opens half a second later.
#include <gtest/gtest.h>

#include <vector>

#include "ChoiceScene.h"
#include "battle/MonsterController.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace choice_testing;

namespace {

class Experience : public ChoiceSceneTest {
protected:
    void SetUp() override {
        ChoiceSceneTest::SetUp();
        StartMatch();
        manager().HidePanel();  // the first choice made: the battle runs
    }
    float Bar() { return experience().experienceBar->value(); }
    std::string LevelText() { return experience().levelText->text; }
    // Frames until the queue is worked off (or a limit), recording each distinct experience value.
    std::vector<float> WorkOff(int limit = 600) {
        std::vector<float> seen{experience().GetCurrentXP()};
        for (int i = 0; i < limit && experience().IsProcessing(); ++i) {
            Frames(1);
            if (experience().GetCurrentXP() != seen.back()) seen.push_back(experience().GetCurrentXP());
        }
        EXPECT_FALSE(experience().IsProcessing());
        return seen;
    }
};

// 80 at level 1: a step of 75 to the boundary, the level-up to a need of 175, then the remaining
// 5 as a step of level 2. The bar only moves over whole steps, each about 0.2 s.
TEST_F(Experience, AnAmountPastTheBoundaryLevelsUpAndCarriesTheRestAsANewStep) {
    EXPECT_EQ(LevelText(), "1");
    EXPECT_FLOAT_EQ(experience().GetXPToNextLevel(), 75.f);
    experience().AddExperience(80);
    Frames(6);
    EXPECT_EQ(experience().GetCurrentXP(), 0.f) << "the count changes only once the step has ended";
    EXPECT_GT(Bar(), 0.3f);
    EXPECT_LT(Bar(), 0.7f);
    EXPECT_EQ(WorkOff(), (std::vector<float>{0, 5}));
    EXPECT_EQ(experience().GetCurrentLevel(), 2);
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FLOAT_EQ(experience().GetXPToNextLevel(), 175.f);
    EXPECT_FLOAT_EQ(Bar(), 5.f / 175.f);
}

TEST_F(Experience, ZeroAndNegativeAmountsAreIgnored) {
    for (float amount : {0.f, -10.f}) {
        SCOPED_TRACE(amount);
        experience().AddExperience(amount);
        WorkOff();
        EXPECT_EQ(experience().GetCurrentXP(), 0.f);
        EXPECT_EQ(experience().GetCurrentLevel(), 1);
        EXPECT_EQ(experience().QueuedAmounts(), 0u);
        EXPECT_EQ(Bar(), 0.f);
    }
    // Ignored amounts in the queue do not stop the ones behind them.
    experience().AddExperience(-5);
    experience().AddExperience(0);
    experience().AddExperience(20);
    EXPECT_EQ(WorkOff(), (std::vector<float>{0, 20}));
}

// Amounts arriving while the bar moves wait their turn: one routine takes them in arrival order,
// so the count passes exactly through the sums of the amounts (and through the boundary).
TEST_F(Experience, AmountsAddedWhileAnimatingAreAppliedInOrderByOneRoutine) {
    experience().AddExperience(30);
    Frames(3);
    ASSERT_TRUE(experience().IsProcessing());
    experience().AddExperience(20);
    experience().AddExperience(40);
    EXPECT_EQ(experience().QueuedAmounts(), 2u) << "queued, not started";
    const std::vector<float> seen = WorkOff();
    // 30, 50, then 25 up to the boundary (back to 0 at level 2), then the 15 left.
    EXPECT_EQ(seen, (std::vector<float>{0, 30, 50, 0, 15}));
    EXPECT_EQ(experience().GetCurrentLevel(), 2);
    EXPECT_FLOAT_EQ(Bar(), 15.f / 175.f);
}

// Level 3 needs 275; the choice opens 0.5 s of game time after the level is reached and pays
// the level-up's 5 match money. Every level reached opens it once.
TEST_F(Experience, ReachingLevelThreeOpensTheChoiceHalfASecondLater) {
    experience().LevelUp();
    Seconds(0.6);
    ASSERT_TRUE(manager().IsPanelShown()) << "a level-up on its own opens the choice too";
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 5);
    manager().HidePanel();

    experience().AddExperience(175);
    for (int i = 0; i < 60 && experience().GetCurrentLevel() < 3; ++i) Frames(1);
    ASSERT_EQ(experience().GetCurrentLevel(), 3);
    EXPECT_FLOAT_EQ(experience().GetXPToNextLevel(), 275.f);
    EXPECT_EQ(experience().GetCurrentXP(), 0.f);
    Seconds(0.45);
    EXPECT_FALSE(manager().IsPanelShown());
    Seconds(0.1);
    EXPECT_TRUE(manager().IsPanelShown());
    EXPECT_TRUE(game().GetMatch().IsPaused());
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 10);
}

// Experience given while the bar is off screen cannot be worked off then; it stays queued and is
// applied with the next amount once the bar is back.
TEST_F(Experience, AmountsQueuedWhileTheBarIsInactiveAreWorkedOffLater) {
    experience().gameObject()->SetActive(false);
    experience().AddExperience(30);
    EXPECT_FALSE(experience().IsProcessing());
    experience().gameObject()->SetActive(true);
    experience().AddExperience(10);
    EXPECT_EQ(WorkOff(), (std::vector<float>{0, 30, 40}));
}

// A monster leaving the battle gives its experience.
TEST_F(Experience, ADestroyedMonsterGivesItsExperience) {
    platform::GameObject* o =
        platform::Resources::Instantiate("Prefabs/Monster/monster-1", {0, 0, 200}, platform::Quaternion(1, 0, 0, 0));
    ASSERT_NE(o, nullptr);
    o->GetComponent<MonsterController>()->xpValue = 12;
    Frames(1);
    platform::Destroy(o);
    Frames(1);
    EXPECT_EQ(WorkOff().back(), 12.f);
}

}  // namespace
