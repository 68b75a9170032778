#pragma once
// One ability at one upgrade level. Records are shared (a slot, the match's list of chosen
// abilities and other slots' combo lists may hold the same one) and an upgrade raises the level
// in place, so holders keep a std::shared_ptr<Ability>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/AbilityCategory.h"
#include "data/AbilityType.h"
#include "platform/render/Sprite.h"

class Ability {
public:
    Ability(AbilityType abilityType, AbilityCategory abilityCategory, std::int32_t upgradeLevel, float value,
            std::string name, std::string displayName, std::string description);

    AbilityType abilityType;
    AbilityCategory abilityCategory;
    std::int32_t upgradeLevel;  // 1 when new; level-ups stop offering it past 5
    float value;                // 10 for every ability and level
    std::string name;           // lower-case, hyphenated key of sprite paths
    std::string displayName;
    std::string description;

    // Each loads its sprite on every call.
    platform::SpritePtr GetIconSprite() const;                             // "Images/Ability/<name>"
    std::string GetAbilityCategoryLabel() const;                           // "red", "blue", "green"; else ""
    platform::SpritePtr GetAbilityBackgroundIconSprite(bool isSelect) const;  // ".../Container/<label>[-select]"
    platform::SpritePtr GetLinkAbilityCategoryIconSprite() const;          // ".../Link/<label>-link"
};

using AbilityPtr = std::shared_ptr<Ability>;
// A list of abilities fired together (a slot's combo list). Every shot of a volley holds the same
// list object, so a change to it (the viking's added piercing) reaches the whole volley and the
// slot's later volleys.
using AbilityList = std::vector<AbilityPtr>;
using AbilityListPtr = std::shared_ptr<AbilityList>;
