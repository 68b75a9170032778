/*
 * Holds the values of one hero card as they were handed in and derives two texts from them: the
 * picture path, which follows the name field, and a type name, which follows the enum and ignores
 * that field.
 */
#include "data/Hero.h"

#include "platform/assets/Resources.h"

Hero::Hero(HeroType heroType, std::int32_t upgradeLevel, std::int32_t lockLevel, std::int32_t damage,
           std::int32_t health, float cooldown, std::string name, std::string displayName, std::string description,
           std::int32_t initialDamage, std::int32_t initialHealth)
    : heroType(heroType),
      upgradeLevel(upgradeLevel),
      lockLevel(lockLevel),
      damage(damage),
      health(health),
      cooldown(cooldown),
      name(std::move(name)),
      displayName(std::move(displayName)),
      description(std::move(description)),
      initialDamage(initialDamage),
      initialHealth(initialHealth) {}

platform::SpritePtr Hero::GetSpriteIcon(bool isLock) {
    // A locked card named "archer" loads "Images/Hero/archer-lock". The member is overwritten each
    // time, so asking for the other state replaces it.
    _spriteIcon = platform::Resources::LoadSprite("Images/Hero/" + name + (isLock ? "-lock" : ""));
    return _spriteIcon;
}

std::string Hero::GetHeroName() const {
    switch (heroType) {
        case HeroType::ARCHER: return "archer";
        case HeroType::SOLDIER: return "soldier";
        case HeroType::MAGE: return "mage";
        case HeroType::ASSASSIN: return "assassin";
        case HeroType::VIKING: return "viking";
    }
    return "";
}
