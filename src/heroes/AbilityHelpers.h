#pragma once
// The ability catalogue: a fresh Ability record per request, from the table of the eleven
// abilities (colour, names, one-line text), at a given upgrade level and with value 10. What an
// ability does to a shot lives with the projectile, keyed on type and level.
#include <cstdint>

#include "heroes/Ability.h"

class AbilityHelpers {
public:
    AbilityHelpers() = delete;

    // A type outside the enumeration gives a RED record with empty texts.
    static AbilityPtr GetAbilityData(AbilityType abilityType, std::int32_t upgradeLevel);
    static constexpr int ABILITY_TYPE_COUNT = 11;
};
