#pragma once
#include <cstdint>

// The level table uses MONSTER_1 to MONSTER_5 only.
enum class MonsterType : std::int32_t {
    MONSTER_1 = 0,
    MONSTER_2 = 1,
    MONSTER_3 = 2,
    MONSTER_4 = 3,
    MONSTER_5 = 4,
    MONSTER_6 = 5,
    MONSTER_7 = 6,
    MONSTER_8 = 7,
    MONSTER_9 = 8,
};
