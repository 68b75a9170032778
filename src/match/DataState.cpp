#include "match/DataState.h"

#include "data/Constants.h"
#include "data/LevelDatabase.h"

GameState DataState::gameState = GameState::MAIN_MENU;

std::int32_t DataState::GetCurrentLoopLevel() {
    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    const std::int32_t cycle = Constants::MAX_LEVEL;
    // A non-negative remainder, so that even a corrupt (zero or negative) stored level picks a design.
    std::int32_t loopLevel = level % cycle;
    if (loopLevel < 0) {
        loopLevel += cycle;
    }
    return loopLevel == 0 ? cycle : loopLevel;
}
