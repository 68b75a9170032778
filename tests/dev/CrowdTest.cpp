// --crowd: the developer start that keeps a battle crowded for measuring.
#include <gtest/gtest.h>

#include "battle/MonsterController.h"
#include "dev/Crowd.h"
#include "dev/Loadout.h"
#include "heroes/AbilityManager.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"
#include "platform/core/Scene.h"
#include "support/LevelScene.h"

namespace {

// Checks first which sizes the option accepts, then what a battle started with it looks like. The
// option must be registered before it can be found by its flag, and its check reports a bad text
// by throwing. Option values outlive a test, so the battle test sets them before it enters the
// level and clears them in its teardown.
TEST(CrowdOption, TakesASizeFromOneToItsLimit) {
    Crowd::RegisterOption();
    const platform::GameOption* option = platform::GameOptions::Find(Crowd::FLAG);
    ASSERT_NE(option, nullptr);
    for (const char* bad : {"0", "-3", "2001", "12x", "", "1e3"})
        EXPECT_THROW(option->check(bad), platform::CommandLineError) << bad;
    for (const char* good : {"1", "200", "2000"}) EXPECT_NO_THROW(option->check(good)) << good;
}

class CrowdedBattle : public testing_support::LevelSceneTest {
protected:
    // Without clearing, later tests in the same process would start with this crowd and loadout.
    void TearDown() override {
        platform::GameOptions::ClearValues();
        LevelSceneTest::TearDown();
    }
};

TEST_F(CrowdedBattle, TheLaneStaysFullAndNoCardHoldsTheBattle) {
    platform::GameOptions::SetValue(Loadout::FLAG, "mage:fire@5,explosive@5;archer:multishot@5,electric@5");
    platform::GameOptions::SetValue(Crowd::FLAG, "60");
    EnterLevelScene(3);
    Seconds(6);  // long enough for kills and level-ups
    auto& scene = *platform::Scene::Active();
    // Slightly below the 60 asked for, because monsters may have died just before the count.
    EXPECT_GE(scene.FindObjectsOfType<MonsterController>().size(), 55u);
    EXPECT_EQ(scene.FindObjectOfType<AbilityManager>(true), nullptr) << "no level-up choice";
}

}  // namespace
