#pragma once
// The ability catalogue: a fresh Ability record per request, from the table of the eleven
// abilities (colour, names, one-line text), at a given upgrade level and with value 10. What an
// ability does to a shot lives with the projectile, keyed on type and level.
#include <cstdint>

#include "data/Ability.h"

class AbilityHelpers {
public:
    AbilityHelpers() = delete;

    // A type outside the enumeration gives a RED record with empty texts.
    static AbilityPtr GetAbilityData(AbilityType abilityType, std::int32_t upgradeLevel);
    // Every type in enumeration order but those in excepts, each at the level it would have if
    // chosen now in this match (the open pool of a level-up while a slot is still empty).
    static AbilityList GetAllAbilities(const AbilityList& chosenAbilities, const AbilityList& excepts);
    // One above the level of the latest record of that type among those chosen, 1 if none.
    static int GetUpgradeLevelChosenAbility(const AbilityList& chosenAbilities, AbilityType abilityType);
    static constexpr int ABILITY_TYPE_COUNT = 11;
};
