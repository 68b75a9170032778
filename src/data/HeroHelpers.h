#pragma once
// The hero catalogue: a fresh Hero record per request, from the table of the five heroes at a
// card upgrade level (damage +1 and health +10 a level above the first), and the mapping between
// card indices (what the store keeps and card lists sort by) and hero types.
#include <cstdint>
#include <map>
#include <vector>

#include "data/Hero.h"

class HeroHelpers {
public:
    HeroHelpers() = delete;

    // A value outside the enumeration gives a record of that type with empty texts, zero damage
    // and health bases, lockLevel 0 and cooldown 1. Levels are used as given (0 or below gives
    // less than the initial values; above 10 keeps growing).
    static Hero GetHeroData(HeroType heroType, std::int32_t upgradeL);
    // At the card's stored level.
    static Hero GetHeroData(HeroType heroType);
    // Every card in index order at its stored level, without the types found in excepts.
    static std::vector<Hero> GetAllHerosData(const std::vector<Hero>* excepts);
    static int GetCardTypeCount();
    // Throws ArgumentOutOfRangeError ("Index out of range", parameter "index").
    static HeroType GetHeroTypeByIndex(int index);
    // Throws ArgumentError ("Card type not found", parameter "cardType").
    static int GetIndexByHeroType(HeroType heroType);

private:
    static const std::map<int, HeroType>& IndexToCardType();
};
