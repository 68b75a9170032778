/*
 * Builds ability records from a constant table indexed by the numeric value of the type. The pool
 * of offers walks the table's range, drops the excepted types and asks the chosen list for the
 * level of each remaining one before creating its record.
 */
#include "data/AbilityHelpers.h"

#include <algorithm>
#include <iterator>


namespace {

struct AbilityRow {
    AbilityCategory category;
    const char* name;
    const char* displayName;
    const char* description;
};

// The row's position is its key, so the rows must follow the numeric order of AbilityType.
constexpr AbilityRow kRows[] = {
    {AbilityCategory::RED, "fire", "Fire", "Sets enemies on fire"},
    {AbilityCategory::RED, "explosive", "Explosive", "Deals area damage"},
    {AbilityCategory::RED, "piercing", "Piercing", "Flame pierces"},
    {AbilityCategory::RED, "double-damage", "Double Damage", "Deals double damage"},
    {AbilityCategory::BLUE, "frost", "Frost", "Slow enemies"},
    {AbilityCategory::BLUE, "bouncing", "Bouncing", "Bounce projectile"},
    {AbilityCategory::BLUE, "knockback", "Knockback", "Pushes enemies away"},
    {AbilityCategory::GREEN, "electric", "Electric", "Chain zap"},
    {AbilityCategory::GREEN, "multishot", "Multishot", "Multiple projectiles"},
    {AbilityCategory::GREEN, "lifesteal", "Lifesteal", "Heal on hit"},
    {AbilityCategory::GREEN, "rapid-fire", "Rapid Fire", "Fires much faster"},
};
// This catches a missing or extra row, but not two rows that changed places.
static_assert(std::size(kRows) == AbilityHelpers::ABILITY_TYPE_COUNT);

}  // namespace

AbilityPtr AbilityHelpers::GetAbilityData(AbilityType abilityType, std::int32_t upgradeLevel) {
    constexpr float kValue = 10.f;
    const auto index = static_cast<std::int32_t>(abilityType);
    // Checked before the table is indexed; the record still carries the type it was asked for.
    if (index < 0 || index >= ABILITY_TYPE_COUNT)
        return std::make_shared<Ability>(abilityType, AbilityCategory::RED, upgradeLevel, kValue, "", "", "");
    const AbilityRow& row = kRows[index];
    return std::make_shared<Ability>(abilityType, row.category, upgradeLevel, kValue, row.name, row.displayName,
                                     row.description);
}

int AbilityHelpers::GetUpgradeLevelChosenAbility(const AbilityList& chosenAbilities, AbilityType abilityType) {
    // The first match in list order decides: a record at level 2 gives 3. Entries must not be
    // null, and no upper limit is applied here, so level 5 gives 6.
    for (const AbilityPtr& a : chosenAbilities)
        if (a->abilityType == abilityType) return a->upgradeLevel + 1;
    return 1;
}

AbilityList AbilityHelpers::GetAllAbilities(const AbilityList& chosenAbilities, const AbilityList& excepts) {
    AbilityList all;
    for (int i = 0; i < ABILITY_TYPE_COUNT; ++i) {
        const auto type = static_cast<AbilityType>(i);
        // Null entries in excepts are skipped, so they exclude nothing.
        const bool excepted =
            std::any_of(excepts.begin(), excepts.end(), [type](const AbilityPtr& a) { return a && a->abilityType == type; });
        if (!excepted) all.push_back(GetAbilityData(type, GetUpgradeLevelChosenAbility(chosenAbilities, type)));
    }
    return all;
}
