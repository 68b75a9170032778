/*
 * Builds hero records by combining a fixed row of base values with an upgrade level. The level is
 * either passed in or read from HeroDatabase, which in turn uses the index mapping here to form
 * its store keys. Two lookups therefore exist side by side: rows are found by the enum's number,
 * while cards are found through the index map. A new hero needs an entry in both.
 */
#include "data/HeroHelpers.h"

#include <algorithm>

#include "data/ArgumentError.h"
#include "data/HeroDatabase.h"

namespace {

struct HeroRow {
    const char* name;
    const char* displayName;
    const char* description;
    std::int32_t lockLevel;
    std::int32_t initialDamage;
    std::int32_t initialHealth;
    float cooldown;
};

const HeroRow* RowOf(HeroType heroType) {
    static const HeroRow rows[] = {
        {"archer", "Archer", "Fires fast and precise arrows to strike enemies from a distance. No passive bonus.", 0, 12,
         100, 1.0f},
        {"soldier", "Soldier", "Fires powerful bullets with steady aim. 30% chance to deal a critical hit.", 3, 14, 150,
         0.85f},
        {"mage", "Mage", "Launches magical orbs that grow stronger with combos. +20% damage per active combo.", 8, 17,
         170, 0.9f},
        {"assassin", "Assassin", "Throws deadly shurikens with precision. Shoots one extra bullet per attack.", 20, 20,
         160, 1.1f},
        {"viking", "Viking", "Hurls axes with brute strength. 20% chance to pierce through enemies.", 30, 23, 200,
         1.0f},
    };
    const auto index = static_cast<std::int32_t>(heroType);
    // The enum value doubles as the position in rows, so the rows have to stay in HeroType order.
    return index >= 0 && index < static_cast<std::int32_t>(std::size(rows)) ? &rows[index] : nullptr;
}

}  // namespace

Hero HeroHelpers::GetHeroData(HeroType heroType, std::int32_t upgradeL) {
    // Static, so the reference taken below stays valid; its empty strings also spare the Hero
    // constructor a null pointer.
    static const HeroRow unknown{"", "", "", 0, 0, 0, 1.0f};
    const HeroRow* found = RowOf(heroType);
    const HeroRow& row = found ? *found : unknown;
    // 64-bit on the way, saturated to the 32-bit range: a stored level at the limit cannot wrap.
    const auto grown = [&](std::int32_t base, std::int64_t perLevel) {
        // The first level adds nothing: an archer at level 5 has 12 + 1 * 4 = 16 damage and 100 +
        // 10 * 4 = 140 health.
        const std::int64_t v = base + perLevel * (static_cast<std::int64_t>(upgradeL) - 1);
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return Hero(heroType, upgradeL, row.lockLevel, grown(row.initialDamage, 1), grown(row.initialHealth, 10),
                row.cooldown, row.name, row.displayName, row.description, row.initialDamage, row.initialHealth);
}

// Unlike the overload with a level, this one throws ArgumentError for a type outside the cards,
// because the store key needs a card index.
Hero HeroHelpers::GetHeroData(HeroType heroType) { return GetHeroData(heroType, HeroDatabase::GetCardLevel(heroType)); }

std::vector<Hero> HeroHelpers::GetAllHerosData(const std::vector<Hero>* excepts) {
    std::vector<Hero> out;
    for (int index = 0; index < GetCardTypeCount(); ++index) {
        const HeroType type = GetHeroTypeByIndex(index);
        // A null excepts leaves nothing out. Cards are matched by type alone, whatever their
        // level.
        const bool excepted = excepts && std::any_of(excepts->begin(), excepts->end(),
                                                     [&](const Hero& h) { return h.heroType == type; });
        if (!excepted) out.push_back(GetHeroData(type));
    }
    return out;
}

int HeroHelpers::GetCardTypeCount() { return static_cast<int>(IndexToCardType().size()); }

HeroType HeroHelpers::GetHeroTypeByIndex(int index) {
    const auto& map = IndexToCardType();
    const auto it = map.find(index);
    if (it == map.end()) throw ArgumentOutOfRangeError("Index out of range", "index");
    return it->second;
}

int HeroHelpers::GetIndexByHeroType(HeroType heroType) {
    for (const auto& [index, type] : IndexToCardType())
        if (type == heroType) return index;
    throw ArgumentError("Card type not found", "cardType");
}

const std::map<int, HeroType>& HeroHelpers::IndexToCardType() {
    // Indices have to run from 0 without a gap: GetAllHerosData counts up to the map's size, and a
    // missing index would throw. Saves refer to these numbers, so reassigning one would attach
    // stored levels and decks to another hero.
    static const std::map<int, HeroType> indexToCardType = {
        {0, HeroType::ARCHER}, {1, HeroType::SOLDIER}, {2, HeroType::MAGE}, {3, HeroType::ASSASSIN}, {4, HeroType::VIKING},
    };
    return indexToCardType;
}
