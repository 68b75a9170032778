#pragma once
// Tests on the real level scene: the level table's cache is dropped around each test (the level
// is read from each test's own store), and helpers bring a profile into the scene.
#include <cstdint>

#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace testing_support {

class LevelSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelHelpers::ResetInstance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        LevelHelpers::ResetInstance();
    }
    // "Level1" for a returning player at this level and onboarding step, as the boot scene leaves
    // it (state MAIN_MENU), past the scene's first frame.
    void EnterLevelScene(std::int32_t level, std::int32_t step = ProfileDatabase::ONBOARDING_STEP_FINISHED) {
        LevelDatabase::SetCurrentLevel(level);
        ProfileDatabase::SetOnboardingStep(step);
        DataState::gameState = GameState::MAIN_MENU;
        Load("Level1");
        Frames(1);
    }
};

// The number of waves of a level, from the level table (on a store of its own).
inline int WavesOf(int level) {
    platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
    LevelDatabase::SetCurrentLevel(level);
    LevelHelpers::ResetInstance();
    const int waves = int(LevelHelpers::GetDataLevel()->waves.size());
    LevelHelpers::ResetInstance();
    return waves;
}

}  // namespace testing_support
