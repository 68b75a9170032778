#pragma once
// The eleven abilities a level-up can offer and the heroes' slots can hold.
#include <cstdint>

enum class AbilityType : std::int32_t {
    FIRE = 0,
    EXPLOSIVE = 1,
    PIERCING = 2,
    DOUBLE_DAMAGE = 3,
    FROST = 4,
    BOUNCING = 5,
    KNOCKBACK = 6,
    ELECTRIC = 7,
    MULTISHOT = 8,
    LIFESTEAL = 9,
    RAPID_FIRE = 10,
};
