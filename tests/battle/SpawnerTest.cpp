// The wave spawner: the pace of a wave, the break between waves and their overlap in the HUD's
// count, the pause and the spawner's own switch, the boss, drawing order and placement, the win
// check, and the first guided match's tutorial stop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MonsterTestScene.h"
#include "data/LevelDatabase.h"


namespace {

using battle_testing::BattleTest;
using platform::Vector3;

class SpawnerTest : public BattleTest {
protected:
    // The level's battle after its first frame (the counters are set), spawner not yet released.
    void Begin(int level = 1) {
        LevelDatabase::SetCurrentLevel(level);
        MakeBattle();
        Step();
    }

    int MonsterCount() { return static_cast<int>(Monsters().size()); }

    // Frames (counted from now) at which a monster appears, over `frames` frames.
    std::vector<int> SpawnFrames(int frames) {
        std::vector<int> out;
        int count = MonsterCount();
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (int now = MonsterCount(); count < now; ++count) out.push_back(frame);
        }
        return out;
    }

    // Releases every monster of the current wave by hand (the spawner's own step stays idle), then
    // finds the wave exhausted; for any wave but the last, waits out the break.
    void ReleaseWaveByHand() {
        const int size = static_cast<int>(gameManager->GetMatch().GetCurrentWave().waveElements.size());
        const bool last = gameManager->GetMatch().GetCurrentWave().index == gameManager->GetMatch().GetWavesCount() - 1;
        for (int i = 0; i < size; ++i) spawner->Spawn();
        spawner->Spawn();
        if (!last) StepSeconds(MonsterSpawnersController::NEXT_WAVE_DELAY);
    }

    // The template's health, read from a copy made before the battle exists.
    static float TemplateHealth(MonsterType type) {
        MonsterController* copy = MonsterHelpers::GetMonsterController(type, {}, platform::Quaternion(1, 0, 0, 0), nullptr);
        const float health = copy ? copy->health : -1.f;
        if (copy) platform::Destroy(copy->gameObject());
        return health;
    }
};

TEST_F(SpawnerTest, NothingIsReleasedWithoutCanSpawnOrOutsideAMatch) {
    Begin();
    StepSeconds(20);
    EXPECT_EQ(MonsterCount(), 0);
    spawner->canSpawn = true;
    DataState::gameState = GameState::MAIN_MENU;
    StepSeconds(20);
    EXPECT_EQ(MonsterCount(), 0);
}

// The match's end stops the waves: a defeat during a wave break moves nothing on, and the win
// check after the last wave gives no win to a match already lost.
TEST_F(SpawnerTest, NoWaveStartsOnceTheMatchIsLost) {
    Begin();
    const int waves = gameManager->GetMatch().GetWavesCount();
    const int size = static_cast<int>(gameManager->GetMatch().GetCurrentWave().waveElements.size());
    for (int i = 0; i <= size; ++i) spawner->Spawn();  // the wave exhausted: its break begins
    gameManager->Lose();
    StepSeconds(MonsterSpawnersController::NEXT_WAVE_DELAY + 1);
    EXPECT_EQ(gameManager->GetMatch().waveIndex(), 0);
    EXPECT_EQ(hud->waveIndexText->text, "Wave 1 / " + std::to_string(waves));
}

TEST_F(SpawnerTest, NoWinComesToAMatchAlreadyLost) {
    Begin();
    for (int guard = 0; guard < 100 && gameManager->GetMatch().waveIndex() < gameManager->GetMatch().GetWavesCount() - 1;
         ++guard)
        ReleaseWaveByHand();
    ReleaseWaveByHand();  // the last: the win check starts
    gameManager->Lose();
    for (MonsterController* m : Monsters()) platform::Destroy(m->gameObject());
    StepSeconds(3);
    EXPECT_EQ(DataState::gameState, GameState::LOSE);
}

TEST_F(SpawnerTest, AWaveComesAtItsPaceThenBreaksAndTheNextWaveAddsToTheCount) {
    Begin();  // level 1: 7 monsters 1.5 s apart, then 15 monsters 1.25 s apart
    EXPECT_EQ(hud->waveIndexText->text, "Wave 1 / 4");
    EXPECT_EQ(hud->monsterRemainingText->text, "7");
    spawner->ResumeSpawn(true);

    // 1.5 s is 96 frames of 1/64 s; "more than" makes it 97.
    const std::vector<int> firstWave = SpawnFrames(700);
    EXPECT_EQ(firstWave, (std::vector<int>{97, 194, 291, 388, 485, 582, 679}));
    // Two of the seven die before the break; the other five stay on the field and in the count.
    const std::vector<MonsterController*> firstMonsters = Monsters();
    platform::Destroy(firstMonsters[0]->gameObject());
    platform::Destroy(firstMonsters[1]->gameObject());
    Step();
    ASSERT_EQ(MonsterCount(), 5);
    EXPECT_EQ(gameManager->GetMatch().monstersRemaining(), 5);

    // Frame 776 finds the wave exhausted; 1.5 s later (frame 872) the next wave begins; its first
    // monster comes at the next attempt (frame 873), then every 81 frames (1.25 s is 80).
    Step(775 - 701);
    EXPECT_EQ(gameManager->GetMatch().waveIndex(), 0);
    Step(871 - 775);
    EXPECT_EQ(gameManager->GetMatch().waveIndex(), 0);
    Step();
    EXPECT_EQ(gameManager->GetMatch().waveIndex(), 1);
    EXPECT_EQ(hud->waveIndexText->text, "Wave 2 / 4");
    EXPECT_EQ(hud->monsterRemainingText->text, "20");  // 15 new and 5 survivors
    EXPECT_EQ(MonsterCount(), 5);
    const std::vector<int> secondWave = SpawnFrames(1 + 81 * 2);
    EXPECT_EQ(secondWave, (std::vector<int>{1, 82, 163}));
}

TEST_F(SpawnerTest, APauseHoldsTheSpawnerAndTheFirstFrameAfterItMakesAnAttempt) {
    Begin();
    spawner->ResumeSpawn(true);
    Step(97);
    ASSERT_EQ(MonsterCount(), 1);
    gameManager->PauseGame();
    StepSeconds(5);
    EXPECT_EQ(MonsterCount(), 1);
    gameManager->ResumeGame();
    Step();
    EXPECT_EQ(MonsterCount(), 2);
}

TEST_F(SpawnerTest, ResumeSpawnWithResetPeriodWaitsOneFullDelay) {
    struct Case {
        bool resetPeriod;
        int firstFrame;
    };
    for (const Case& c : std::vector<Case>{{true, 97}, {false, 1}}) {
        SCOPED_TRACE(testing::Message() << "resetPeriod " << c.resetPeriod);
        platform::SceneManager::LoadSceneNow("Test");
        LevelHelpers::ResetInstance();
        Begin();
        StepSeconds(5);
        spawner->ResumeSpawn(c.resetPeriod);
        const std::vector<int> frames = SpawnFrames(c.firstFrame);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front(), c.firstFrame);
    }
}

TEST_F(SpawnerTest, PauseSpawnFreezesTheFieldAndResumeSpawnReleasesIt) {
    Begin();
    spawner->ResumeSpawn(true);
    Step(97 * 2 + 1);  // both have had their first frame
    ASSERT_EQ(MonsterCount(), 2);
    spawner->PauseSpawn();
    const std::vector<float> frozenZ = {Monsters()[0]->transform().position().z, Monsters()[1]->transform().position().z};
    StepSeconds(4);
    EXPECT_EQ(MonsterCount(), 2);
    EXPECT_EQ(Monsters()[0]->transform().position().z, frozenZ[0]);
    EXPECT_EQ(Monsters()[1]->GetSpeed(), 0.f);
    spawner->ResumeSpawn(false);
    EXPECT_EQ(Monsters()[1]->GetSpeed(), Monsters()[1]->GetInitialSpeed());
    Step();
    EXPECT_EQ(MonsterCount(), 3);
    EXPECT_LT(Monsters()[0]->transform().position().z, frozenZ[0]);
}

TEST_F(SpawnerTest, ABossIsTwiceTheSizeWithSixTimesTheTemplateHealth) {
    const float bossBase = TemplateHealth(MonsterType::MONSTER_1);
    const float plainBase = TemplateHealth(MonsterType::MONSTER_2);
    Step();
    // Level 6: waves of 9 and 8 monsters, then 1 of type 3, 6 of type 2 and a boss of type 1.
    Begin(6);
    ReleaseWaveByHand();
    ReleaseWaveByHand();
    ASSERT_EQ(gameManager->GetMatch().waveIndex(), 2);
    for (int i = 0; i < 8; ++i) spawner->Spawn();
    Step();  // their first frame: the health bars are filled

    const std::vector<MonsterController*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 9u + 8u + 8u);
    MonsterController& first = *monsters[17];
    MonsterController& plain = *monsters[23];
    MonsterController& boss = *monsters[24];
    const auto barMax = [](MonsterController& m) { return m.gameObject()->GetComponentInChildren<HealthBarController>(true)->GetHealthMax(); };

    EXPECT_TRUE(boss.IsBoss());
    EXPECT_EQ(boss.GetMonsterType(), MonsterType::MONSTER_1);
    EXPECT_EQ(boss.transform().localScale(), Vector3(2));
    EXPECT_EQ(boss.GetInitialHealth(), bossBase);
    EXPECT_EQ(barMax(boss), std::trunc(6 * bossBase));
    EXPECT_FALSE(plain.IsBoss());
    EXPECT_EQ(plain.GetMonsterType(), MonsterType::MONSTER_2);
    EXPECT_EQ(plain.transform().localScale(), Vector3(1));
    EXPECT_EQ(barMax(plain), std::trunc(plainBase));

    // Every wave draws from 5000 down, 4 per monster.
    ASSERT_TRUE(first.icon && boss.icon && boss.iconShadow);
    EXPECT_EQ(first.icon->sortingOrder, 5001);
    EXPECT_EQ(boss.icon->sortingOrder, 5001 - 4 * 7);
    EXPECT_EQ(boss.iconShadow->sortingOrder, 5000 - 4 * 7);

    const nlohmann::json dump = Dump(boss);
    EXPECT_EQ(dump["monsterType"], "monster-1");
    EXPECT_EQ(dump["isBoss"], true);
    EXPECT_EQ(dump["healthMax"], barMax(boss));
}

TEST_F(SpawnerTest, MonstersAppearUnderTheSpawnerSpreadAlongXOnly) {
    Begin();
    spawner->transform().SetPosition({4, 1, 80});
    for (int i = 0; i < 7; ++i) spawner->Spawn();
    for (MonsterController* m : Monsters()) {
        EXPECT_EQ(m->transform().parent(), &spawner->transform());
        const Vector3 p = m->transform().position();
        EXPECT_GE(p.x, 4.f - 13.f);
        EXPECT_LE(p.x, 4.f + 13.f);
        EXPECT_FLOAT_EQ(p.y, 1.f);
        EXPECT_FLOAT_EQ(p.z, 80.f);
    }
}

// The last wave's exhaustion starts the check: 1 s, then every 0.5 s until no monster object is
// left. A dying monster counts until its object is gone.
struct WinCase {
    const char* name;
    int removeAtFrame;  // after the exhaustion; -1: none left at all
    bool kill;          // killed (0.55 s death) rather than removed at once
    int winFrame;
};

class SpawnerWinTest : public SpawnerTest, public testing::WithParamInterface<WinCase> {};

TEST_P(SpawnerWinTest, TheMatchIsWonAtTheFirstCheckThatFindsNoMonster) {
    const WinCase& c = GetParam();
    Begin();
    DataState::gameState = GameState::MAIN_MENU;  // monsters stand still while the waves are released by hand
    for (int wave = 0; wave < gameManager->GetMatch().GetWavesCount(); ++wave) {
        if (wave == gameManager->GetMatch().GetWavesCount() - 1 && c.removeAtFrame < 0) {
            // Release the last wave, clear the field, then let the spawner find the wave exhausted.
            for (std::size_t i = 0; i < gameManager->GetMatch().GetCurrentWave().waveElements.size(); ++i) spawner->Spawn();
            for (MonsterController* m : Monsters()) platform::Destroy(m->gameObject());
            Step();
            spawner->Spawn();
        } else {
            ReleaseWaveByHand();
        }
    }
    ASSERT_EQ(gameManager->GetMatch().waveIndex(), gameManager->GetMatch().GetWavesCount() - 1);
    for (int frame = 1; frame <= 64 * 4; ++frame) {
        if (frame == c.removeAtFrame) {
            for (MonsterController* m : Monsters()) {
                if (c.kill)
                    m->TakeDamage(1e6f);
                else
                    platform::Destroy(m->gameObject());
            }
        }
        Step();
        if (Haptics("Success") > 0) {
            EXPECT_EQ(frame, c.winFrame);
            break;
        }
    }
    EXPECT_EQ(Haptics("Success"), 1);
    spawner->Spawn();  // later attempts after the last wave do nothing
    StepSeconds(3);
    EXPECT_EQ(Haptics("Success"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnerWinTest,
    testing::Values(WinCase{"EmptyField", -1, false, 64}, WinCase{"RemovedAfterFirstCheck", 70, false, 96},
                    WinCase{"DyingAtTheSecondCheck", 70, true, 128}),
    [](const testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, NeverWonWhileAMonsterRemains) {
    Begin();
    DataState::gameState = GameState::MAIN_MENU;
    while (gameManager->GetMatch().waveIndex() < gameManager->GetMatch().GetWavesCount() - 1) ReleaseWaveByHand();
    ReleaseWaveByHand();
    StepSeconds(10);
    EXPECT_EQ(Haptics("Success"), 0);
}

}  // namespace
