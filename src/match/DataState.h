#pragma once
// Process-wide battle state: survives scene loads (it is not owned by any scene object).
#include <cstdint>

#include "match/GameState.h"

class DataState {
public:
    DataState() = delete;

    // MAIN_MENU when the process starts.
    static GameState gameState;

    // The current level's place in the cycle of level designs, 1 to Constants::MAX_LEVEL:
    // levels 1..10 map to 1..10, 11 to 1, 20 to 10, INT32_MAX to 7. The level it reads is never
    // below 1 (LevelDatabase), and the remainder is taken so that any value would still map.
    static std::int32_t GetCurrentLoopLevel();
};
