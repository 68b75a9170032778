#pragma once
// One hero card at one upgrade level: a plain record that HeroHelpers builds fresh on every
// request and that belongs to whoever asked (changing it changes nothing else).
#include <cstdint>
#include <string>

#include "data/HeroType.h"
#include "platform/render/Sprite.h"

class Hero {
public:
    Hero(HeroType heroType, std::int32_t upgradeLevel, std::int32_t lockLevel, std::int32_t damage,
         std::int32_t health, float cooldown, std::string name, std::string displayName, std::string description,
         std::int32_t initialDamage, std::int32_t initialHealth);

    HeroType heroType;
    std::int32_t upgradeLevel;   // 1 = not upgraded
    std::int32_t lockLevel;      // the player level from which the card is unlocked
    std::int32_t damage;         // base damage of the hero's shots at this level
    std::int32_t health;         // shown on the card (the battle gives every hero the same base health)
    float cooldown;              // seconds of one attack cycle
    std::string name;            // lower-case key of resource paths
    std::string displayName;
    std::string description;
    std::int32_t initialDamage;  // at upgrade level 1
    std::int32_t initialHealth;

    // Loads "Images/Hero/<name>" (with "-lock" for a locked card) on every call, keeps it as the
    // last loaded icon and returns it.
    platform::SpritePtr GetSpriteIcon(bool isLock);
    // "archer", "soldier", "mage", "assassin" or "viking" by type; empty for any other value.
    std::string GetHeroName() const;

private:
    platform::SpritePtr _spriteIcon;
};
