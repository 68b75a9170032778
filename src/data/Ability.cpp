/*
 * Fills an ability record and turns its name and colour into sprite paths, which are loaded
 * through Resources at each request. The two colour-based sprites both build their path from the
 * category label, so a changed label moves both paths.
 */
#include "data/Ability.h"

#include "platform/assets/Resources.h"

Ability::Ability(AbilityType abilityType, AbilityCategory abilityCategory, std::int32_t upgradeLevel, float value,
                 std::string name, std::string displayName, std::string description)
    : abilityType(abilityType),
      abilityCategory(abilityCategory),
      upgradeLevel(upgradeLevel),
      value(value),
      name(std::move(name)),
      displayName(std::move(displayName)),
      description(std::move(description)) {}

platform::SpritePtr Ability::GetIconSprite() const { return platform::Resources::LoadSprite("Images/Ability/" + name); }

std::string Ability::GetAbilityCategoryLabel() const {
    switch (abilityCategory) {
        case AbilityCategory::RED: return "red";
        case AbilityCategory::BLUE: return "blue";
        case AbilityCategory::GREEN: return "green";
    }
    // Reached only when the category holds a value outside the three enumerators, such as one cast
    // from an integer.
    return "";
}

// A selected BLUE ability loads "Images/Ability/Container/blue-select", an unselected one the same
// path without the suffix.
platform::SpritePtr Ability::GetAbilityBackgroundIconSprite(bool isSelect) const {
    return platform::Resources::LoadSprite("Images/Ability/Container/" + GetAbilityCategoryLabel() +
                                           (isSelect ? "-select" : ""));
}

platform::SpritePtr Ability::GetLinkAbilityCategoryIconSprite() const {
    return platform::Resources::LoadSprite("Images/Ability/Link/" + GetAbilityCategoryLabel() + "-link");
}
