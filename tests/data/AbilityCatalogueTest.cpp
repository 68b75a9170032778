/*
 * Checks the ability records that AbilityHelpers builds from a type and an upgrade level. One
 * table drives the first test: each row's type goes through GetAbilityData, and the texts,
 * category and art paths of the returned record are compared with that row. The second test covers
 * what the table can't: that two lookups share no state, and what comes back for a type or
 * category outside the known values.
 */
#include <gtest/gtest.h>

#include "data/AbilityHelpers.h"
#include "heroes/ArtPath.h"
#include "support/EngineFixture.h"

namespace {

class AbilityCatalogue : public testing_support::EngineTest {};

TEST_F(AbilityCatalogue, EveryRowAndItsArtPaths) {
    // The label serves twice: it is the expected category text and also the stem of the container
    // and link picture paths. The name is likewise the stem of the icon path.
    const struct {
        AbilityType type;
        AbilityCategory category;
        const char* name;
        const char* displayName;
        const char* description;
        const char* label;
    } rows[] = {
        {AbilityType::FIRE, AbilityCategory::RED, "fire", "Fire", "Sets enemies on fire", "red"},
        {AbilityType::EXPLOSIVE, AbilityCategory::RED, "explosive", "Explosive", "Deals area damage", "red"},
        {AbilityType::PIERCING, AbilityCategory::RED, "piercing", "Piercing", "Flame pierces", "red"},
        {AbilityType::DOUBLE_DAMAGE, AbilityCategory::RED, "double-damage", "Double Damage", "Deals double damage", "red"},
        {AbilityType::FROST, AbilityCategory::BLUE, "frost", "Frost", "Slow enemies", "blue"},
        {AbilityType::BOUNCING, AbilityCategory::BLUE, "bouncing", "Bouncing", "Bounce projectile", "blue"},
        {AbilityType::KNOCKBACK, AbilityCategory::BLUE, "knockback", "Knockback", "Pushes enemies away", "blue"},
        {AbilityType::ELECTRIC, AbilityCategory::GREEN, "electric", "Electric", "Chain zap", "green"},
        {AbilityType::MULTISHOT, AbilityCategory::GREEN, "multishot", "Multishot", "Multiple projectiles", "green"},
        {AbilityType::LIFESTEAL, AbilityCategory::GREEN, "lifesteal", "Lifesteal", "Heal on hit", "green"},
        {AbilityType::RAPID_FIRE, AbilityCategory::GREEN, "rapid-fire", "Rapid Fire", "Fires much faster", "green"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const AbilityPtr a = AbilityHelpers::GetAbilityData(r.type, 3);
        EXPECT_EQ(a->abilityType, r.type);
        EXPECT_EQ(a->abilityCategory, r.category);
        EXPECT_EQ(a->upgradeLevel, 3);
        // The expected value is the same for all eleven types at level 3, so it is not a column of
        // the table.
        EXPECT_FLOAT_EQ(a->value, 10.f);
        EXPECT_EQ(a->name, r.name);
        EXPECT_EQ(a->displayName, r.displayName);
        EXPECT_EQ(a->description, r.description);
        EXPECT_EQ(a->GetAbilityCategoryLabel(), r.label);
        EXPECT_EQ(PathOf(a->GetIconSprite()), std::string("Images/Ability/") + r.name);
        // The flag picks the selected look: for a red ability, true gives "red-select" and false
        // gives plain "red".
        EXPECT_EQ(PathOf(a->GetAbilityBackgroundIconSprite(true)), std::string("Images/Ability/Container/") + r.label + "-select");
        EXPECT_EQ(PathOf(a->GetAbilityBackgroundIconSprite(false)), std::string("Images/Ability/Container/") + r.label);
        EXPECT_EQ(PathOf(a->GetLinkAbilityCategoryIconSprite()), std::string("Images/Ability/Link/") + r.label + "-link");
    }
}

TEST_F(AbilityCatalogue, FreshRecordsAndUnknownTypes) {
    const AbilityPtr a = AbilityHelpers::GetAbilityData(AbilityType::FROST, 1);
    const AbilityPtr b = AbilityHelpers::GetAbilityData(AbilityType::FROST, 1);
    a->upgradeLevel = 4;  // an upgrade in place changes that record only
    EXPECT_EQ(b->upgradeLevel, 1);
    // The eleven types in the table above don't include 11. The lookup must still return a usable
    // record, with the red category and an empty name, because the next lines dereference it.
    const AbilityPtr unknown = AbilityHelpers::GetAbilityData(static_cast<AbilityType>(11), 2);
    EXPECT_EQ(unknown->abilityCategory, AbilityCategory::RED);
    EXPECT_EQ(unknown->name, "");
    // Copied by value so that the category can be forced to a bad number. The label must then be
    // empty and not fall back to red, as the unknown type's category does.
    Ability odd = *unknown;
    odd.abilityCategory = static_cast<AbilityCategory>(5);
    EXPECT_EQ(odd.GetAbilityCategoryLabel(), "");
}

}  // namespace
