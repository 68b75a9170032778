// Monsters: the walk and the stop line at the cart, the strike cadence, slow, speed-up and
// knockback with their resets (alone, together, against the pause and the spawner's switch), the
// hit flash, the one-time death and the destruction hooks, and the run and idle animations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MonsterTestScene.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace {

using battle_testing::BattleTest;
using battle_testing::kFrame;
using platform::Vector3;

constexpr float kWaveSpeed = 3.f;  // the first wave of level 1, which the game manager plays

class MonsterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MakeBattle();
        spawner->canSpawn = true;  // speed changes need it; the spawner is still released at t = 0
        spawner->enabled = false;  // and it releases nothing of its own here
    }

    // A monster far up the lane that has had its first frame.
    MonsterController& Walker(float x = 0) {
        MonsterController& m = MakeMonster({x, 0, 60});
        Step();
        return m;
    }

    static float RunTimeScale(const MonsterController& m) { return Dump(m)["runTimeScale"].get<float>(); }
    static float PeriodAttack(const MonsterController& m) { return Dump(m)["periodAttack"].get<float>(); }
};

TEST_F(MonsterTest, WalksAtTheWaveSpeedUntilJustBelowFiveUnitsBeyondTheTrigger) {
    struct Case {
        float z;
        bool walks;
    };
    const std::vector<Case> cases = {{20.f, true}, {5.f, true}, {4.999f, false}, {-3.f, false}};
    std::vector<MonsterController*> monsters;
    for (std::size_t i = 0; i < cases.size(); ++i)
        monsters.push_back(&MakeMonster({10.f * static_cast<float>(i), 0, cases[i].z}));
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "starting at z = " << cases[i].z);
        const float step = kWaveSpeed * static_cast<float>(kFrame);
        EXPECT_FLOAT_EQ(monsters[i]->transform().position().z, cases[i].walks ? cases[i].z - step : cases[i].z);
        EXPECT_EQ(monsters[i]->GetSpeed(), cases[i].walks ? kWaveSpeed : 0.f);
        EXPECT_EQ(monsters[i]->GetInitialSpeed(), kWaveSpeed);
    }
    // One second later the walker from z = 20 has covered exactly 3 units, along z only.
    Step(63);
    EXPECT_EQ(monsters[0]->transform().position(), Vector3(0, 0, 17));
}

TEST_F(MonsterTest, NothingMovesOutsideAMatch) {
    MonsterController& m = MakeMonster({0, 0, 20});
    DataState::gameState = GameState::MAIN_MENU;
    StepSeconds(2);
    EXPECT_EQ(m.transform().position().z, 20.f);
}

TEST_F(MonsterTest, StrikesOnTheFirstFrameAtTheCartThenAtIntervalsJustOverASecond) {
    StepSeconds(2);  // game time beyond the strike interval, so the first strike is due at once
    MonsterController& m = MakeMonster({0, 0, 1});
    std::vector<int> strikeFrames;
    float last = PeriodAttack(m);
    for (int frame = 1; frame <= 64 * 5; ++frame) {
        Step();
        if (PeriodAttack(m) != last) strikeFrames.push_back(frame);
        last = PeriodAttack(m);
    }
    ASSERT_EQ(strikeFrames.size(), 5u);  // frames 1, 66, 131, 196, 261
    EXPECT_EQ(strikeFrames.front(), 1);
    for (std::size_t i = 1; i < strikeFrames.size(); ++i) EXPECT_EQ(strikeFrames[i] - strikeFrames[i - 1], 65);
}

TEST_F(MonsterTest, EachSpeedChangeLastsItsDurationThenTheInitialSpeedReturns) {
    struct Case {
        std::string name;
        std::function<void(MonsterController&)> apply;
        float factor;     // of the wave speed, while it runs
        float timeScale;  // of the running animation (held at 0 while walking backward)
        int frames;       // how long it runs
    };
    const std::vector<Case> cases = {
        {"frost", [](MonsterController& m) { m.SpeedDown(2); }, 0.5f, 0.5f, 128},
        {"speed-up", [](MonsterController& m) { m.SpeedUp(1); }, 1.5f, 1.5f, 64},
        {"knockback 1", [](MonsterController& m) { m.KnockBack(1); }, -3.5f, 0.f, 16},
        {"knockback 3", [](MonsterController& m) { m.KnockBack(3); }, -5.5f, 0.f, 16},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        MonsterController& m = Walker(5.f * static_cast<float>(i));
        const float z = m.transform().position().z;
        c.apply(m);
        EXPECT_FLOAT_EQ(m.GetSpeed(), c.factor * kWaveSpeed);
        EXPECT_FLOAT_EQ(RunTimeScale(m), c.timeScale);
        Step(c.frames - 1);
        EXPECT_FLOAT_EQ(m.GetSpeed(), c.factor * kWaveSpeed);
        EXPECT_NEAR(m.transform().position().z, z - c.factor * kWaveSpeed * (c.frames - 1) * kFrame, 1e-3);
        Step();
        EXPECT_EQ(m.GetSpeed(), kWaveSpeed);
        EXPECT_EQ(RunTimeScale(m), 1.f);
    }
}

TEST_F(MonsterTest, SpeedChangesCombineOnTheCurrentSpeedAndTheFirstResetRestoresFullSpeed) {
    // Frost, then a knockback half a second later: pushed back less, and the knockback's reset
    // ends the frost early.
    MonsterController& slowed = Walker(0);
    slowed.SpeedDown(2);
    Step(32);
    slowed.KnockBack(1);
    EXPECT_FLOAT_EQ(slowed.GetSpeed(), -3.5f * 0.5f * kWaveSpeed);
    Step(16);
    EXPECT_EQ(slowed.GetSpeed(), kWaveSpeed);

    // A second knockback during the first turns the speed forward, fast, until the first reset.
    MonsterController& twice = Walker(5);
    twice.KnockBack(1);
    Step(8);
    twice.KnockBack(1);
    EXPECT_FLOAT_EQ(twice.GetSpeed(), 3.5f * 3.5f * kWaveSpeed);
    Step(8);
    EXPECT_EQ(twice.GetSpeed(), kWaveSpeed);

    // A monster standing at the cart is not moved, and stays standing after the reset.
    MonsterController& standing = MakeMonster({10, 0, 2});
    Step();
    standing.KnockBack(2);
    EXPECT_EQ(standing.GetSpeed(), 0.f);
    Step(20);
    EXPECT_EQ(standing.transform().position().z, 2.f);
    EXPECT_EQ(standing.GetSpeed(), 0.f);
}

TEST_F(MonsterTest, SpeedChangesNeedTheSpawnerReleased) {
    MonsterController& m = Walker();
    spawner->canSpawn = false;
    m.SpeedDown(2);
    m.SpeedUp(2);
    m.KnockBack(1);
    EXPECT_EQ(m.GetSpeed(), kWaveSpeed);
    EXPECT_FALSE(m.HasRoutines());
}

TEST_F(MonsterTest, PauseFreezesAndResumeCancelsASlow) {
    MonsterController& m = Walker();
    m.SpeedDown(2);
    gameManager->PauseGame();
    EXPECT_EQ(m.GetSpeed(), 0.f);
    EXPECT_EQ(RunTimeScale(m), 0.f);
    const float z = m.transform().position().z;
    StepSeconds(2.5);  // the slow's reset comes and goes while paused: it does nothing
    EXPECT_EQ(m.GetSpeed(), 0.f);
    EXPECT_EQ(m.transform().position().z, z);
    gameManager->ResumeGame();
    EXPECT_EQ(m.GetSpeed(), kWaveSpeed);

    // Resumed during a slow: full speed at once.
    m.SpeedDown(2);
    gameManager->PauseGame();
    gameManager->ResumeGame();
    EXPECT_EQ(m.GetSpeed(), kWaveSpeed);
    EXPECT_EQ(RunTimeScale(m), 1.f);
}

TEST_F(MonsterTest, AMonsterBornDuringAPauseWaitsForTheResume) {
    gameManager->PauseGame();
    MonsterController& m = MakeMonster({0, 0, 60});
    Step(10);
    EXPECT_EQ(m.transform().position().z, 60.f);
    EXPECT_EQ(m.GetInitialSpeed(), kWaveSpeed);
    gameManager->ResumeGame();
    Step();
    EXPECT_LT(m.transform().position().z, 60.f);
}

TEST_F(MonsterTest, SpawnerPauseDropsPendingResetsAndResumeRestoresTheInitialSpeed) {
    MonsterController& m = Walker();
    m.SpeedDown(2);
    spawner->PauseSpawn();
    EXPECT_FALSE(spawner->canSpawn);
    EXPECT_EQ(m.GetSpeed(), 0.f);
    EXPECT_EQ(RunTimeScale(m), 0.f);
    spawner->ResumeSpawn(false);
    EXPECT_EQ(m.GetSpeed(), kWaveSpeed);
    EXPECT_EQ(RunTimeScale(m), 1.f);
    m.SetSpeed(1);
    StepSeconds(2.5);  // the slow's reset was dropped with the pause: nothing restores the speed
    EXPECT_EQ(m.GetSpeed(), 1.f);
}

TEST_F(MonsterTest, RunsWhileWalkingAndBreathesOnceStanding) {
    MonsterController& walker = MakeMonster({0, 0, 60});
    MonsterController& stander = MakeMonster({10, 0, 2});
    Step(11);  // 0.17 s: the run's first 0.15 s step is done, the second begins at 0.2 s
    const platform::Transform& stride = walker.icon->transform();
    EXPECT_NEAR(stride.localPosition().z, 0.75f, 1e-4);
    EXPECT_LT(platform::math::Angle(stride.rotation(), platform::math::Euler(90, 0, 7.5f)), 0.05f);
    Step(21);  // 0.5 s: the stander's idle has stretched it wide and low
    const Vector3 breath = stander.icon->transform().localScale();
    EXPECT_NEAR(breath.x, 1.1f, 0.01f);
    EXPECT_NEAR(breath.y, 0.975f, 0.01f);
    Step(32);  // and back
    EXPECT_NEAR(stander.icon->transform().localScale().x, 1.f, 0.01f);
}

TEST_F(MonsterTest, AHitFlashesOnceAtATimeAroundTheRememberedScale) {
    MonsterController& m = Walker();
    m.transform().SetLocalScale(Vector3(2));
    m.TakeDamage(1);
    EXPECT_EQ(m.icon->sprite->path, "Images/Monster/monster-1-hit");
    Step(3);
    m.TakeDamage(1);  // during the flash: no second flash, so the remembered scale stays 2
    Step(3);          // 0.094 s: near the top
    EXPECT_NEAR(m.transform().localScale().x, 2.4f, 0.02f);
    Step(8);
    EXPECT_EQ(m.transform().localScale(), Vector3(2));
    EXPECT_EQ(m.icon->sprite->path, "Images/Monster/monster-1");
    EXPECT_FALSE(Dump(m)["isScaleAnim"].get<bool>());
    EXPECT_EQ(m.gameObject()->GetComponentInChildren<HealthBarController>(true)->GetCurrentHealth(), 28.f);
}

TEST_F(MonsterTest, DiesOnceAndLeavesTheCounterOnce) {
    Match& match = gameManager->GetMatch();
    match.StartFirstWave();  // level 1: 7 monsters
    MonsterController& m = Walker();
    const platform::Handle<MonsterController> handle(&m);
    m.TakeDamage(100);
    EXPECT_TRUE(m.IsDie());
    EXPECT_EQ(m.GetSpeed(), 0.f);
    EXPECT_FALSE(m.gameObject()->GetComponent<platform::Collider>()->enabled);

    Step(19);          // 0.3 s: the first flash is over, the death goes on
    m.TakeDamage(10);  // flashes again, but the death is not restarted
    EXPECT_TRUE(Dump(m)["isScaleAnim"].get<bool>());
    Step(15);  // 0.53 s: still dying, still counted
    ASSERT_TRUE(handle);
    EXPECT_EQ(match.monstersRemaining(), 7);
    Step(6);  // 0.625 s: the 0.55 s death is over and the object gone (a restart would end at 0.85 s)
    EXPECT_FALSE(handle);
    EXPECT_EQ(match.monstersRemaining(), 6);
    EXPECT_EQ(hud->monsterRemainingText->text, "6") << "the HUD shows the match's count";
    Step(30);
    EXPECT_EQ(match.monstersRemaining(), 6);
}

TEST_F(MonsterTest, ASecondDeathRequestDoesNotCallItsEnd) {
    MonsterController& m = Walker();
    int ends = 0;
    m.DieAnimation([&] { ++ends; });
    m.DieAnimation([&] { ++ends; });
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(MonsterTest, EveryDestroyedMonsterLowersTheCounterKilledOrNot) {
    gameManager->GetMatch().StartFirstWave();  // level 1: 7 monsters
    MonsterController& a = Walker(0);
    MonsterController& b = Walker(5);
    platform::Destroy(a.gameObject());
    platform::Destroy(b.gameObject());
    Step();
    EXPECT_EQ(gameManager->GetMatch().monstersRemaining(), 5);
}

class MonsterWithoutHudTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MakeBattle(/*withHud=*/false);
    }
};

TEST_F(MonsterWithoutHudTest, ADestructionThatCannotReachItsMatchIsLoggedAndTheGameGoesOn) {
    MonsterController& m = MakeMonster({0, 0, 60});
    Step();
    platform::Destroy(gameManager->gameObject());
    Step();
    platform::Destroy(m.gameObject());
    Step();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Unable to destroy monster controller"));
    EXPECT_TRUE(Monsters().empty());
}

// The catalogue: a name per type, "monster-" alone outside the enumeration, and a copy of the
// type's template placed as asked; a type without a template gives no monster and leaves nothing.
class MonsterCatalogueTest : public BattleTest {};

TEST_F(MonsterCatalogueTest, NamesFollowTheTypeNumberAndUnknownTypesHaveNoTemplate) {
    const std::vector<std::pair<int, std::string>> names = {
        {0, "monster-1"}, {1, "monster-2"}, {2, "monster-3"}, {3, "monster-4"}, {4, "monster-5"},
        {5, "monster-6"}, {6, "monster-7"}, {7, "monster-8"}, {8, "monster-9"}, {9, "monster-"}, {-1, "monster-"}};
    for (const auto& [type, name] : names)
        EXPECT_EQ(MonsterHelpers::GetMonsterName(static_cast<MonsterType>(type)), name) << "type " << type;

    platform::GameObject* parent = Make("parent");
    parent->transform().SetPosition({3, 0, 0});
    MonsterController* copy = MonsterHelpers::GetMonsterController(MonsterType::MONSTER_3, {5, 1, 40},
                                                                   platform::Quaternion(1, 0, 0, 0), &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().position(), Vector3(5, 1, 40));

    EXPECT_EQ(MonsterHelpers::GetMonsterController(static_cast<MonsterType>(9), {}, platform::Quaternion(1, 0, 0, 0),
                                                   nullptr),
              nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Template 'Prefabs/Monster/monster-' not found"));
    EXPECT_EQ(Monsters(), std::vector<MonsterController*>{copy});
}

}  // namespace
