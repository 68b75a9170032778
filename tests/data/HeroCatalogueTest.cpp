/*
 * Checks the hero records and the stored values behind them. HeroHelpers builds a record from a
 * type and a level, given by the caller or read from the store, while HeroDatabase writes the
 * levels and the chosen deck hero to that store. The tests compare computed stats with fixed rows,
 * then follow stored values through the lookups, and last try bad indexes and types.
 */
#include <gtest/gtest.h>

#include "data/ArgumentError.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "heroes/ArtPath.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace {

class HeroCatalogue : public testing_support::EngineTest {};

// Each level above 1 adds 1 damage and 10 health to the hero's base, while the lock level and
// cooldown stay fixed. Soldier at level 4 is 14 + 3 = 17 damage and 150 + 30 = 180 health. A type
// outside the enumeration has a base of 0, so level 3 leaves just the growth, 2 and 20.
TEST_F(HeroCatalogue, TableAtUpgradeLevels) {
    const struct {
        HeroType type;
        int level;
        int damage, health, lockLevel;
        float cooldown;
        const char* name;
        const char* displayName;
    } cases[] = {
        {HeroType::ARCHER, 1, 12, 100, 0, 1.0f, "archer", "Archer"},
        {HeroType::SOLDIER, 4, 17, 180, 3, 0.85f, "soldier", "Soldier"},
        {HeroType::MAGE, 1, 17, 170, 8, 0.9f, "mage", "Mage"},
        {HeroType::ASSASSIN, 2, 21, 170, 20, 1.1f, "assassin", "Assassin"},
        {HeroType::VIKING, 10, 32, 290, 30, 1.0f, "viking", "Viking"},
        {HeroType::ARCHER, 0, 11, 90, 0, 1.0f, "archer", "Archer"},     // stored levels used as they are
        {HeroType::ARCHER, 15, 26, 240, 0, 1.0f, "archer", "Archer"},
        {static_cast<HeroType>(7), 3, 2, 20, 0, 1.0f, "", ""},          // outside the enumeration
    };
    for (const auto& c : cases) {
        const Hero h = HeroHelpers::GetHeroData(c.type, c.level);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(h.heroType, c.type);
        EXPECT_EQ(h.upgradeLevel, c.level);
        EXPECT_EQ(h.damage, c.damage);
        EXPECT_EQ(h.health, c.health);
        EXPECT_EQ(h.lockLevel, c.lockLevel);
        EXPECT_FLOAT_EQ(h.cooldown, c.cooldown);
        EXPECT_EQ(h.name, c.name);
        EXPECT_EQ(h.displayName, c.displayName);
        EXPECT_EQ(h.GetHeroName(), c.name);
    }
    EXPECT_EQ(HeroHelpers::GetHeroData(HeroType::SOLDIER, 1).description,
              "Fires powerful bullets with steady aim. 30% chance to deal a critical hit.");
    const Hero extreme = HeroHelpers::GetHeroData(HeroType::VIKING, INT32_MAX);
    EXPECT_EQ(extreme.health, INT32_MAX);  // saturates instead of wrapping
}

TEST_F(HeroCatalogue, StoredLevelsDeckCardAndTheListWithoutSomeHeroes) {
    EXPECT_EQ(HeroHelpers::GetHeroData(HeroType::ARCHER).damage, 12);  // fresh install: level 1
    EXPECT_EQ(HeroDatabase::GetDeckCard(), HeroType::ARCHER);

    HeroDatabase::SetCardLevel(HeroType::MAGE, 3);
    // The store is read directly to pin the key and its number: saved games depend on both, so
    // renumbering the hero types would move levels to other heroes.
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("hero-level-2"), 3);
    EXPECT_EQ(HeroHelpers::GetHeroData(HeroType::MAGE).damage, 19);
    HeroDatabase::SetDeckCard(HeroType::VIKING);
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("deck-hero"), 4);
    EXPECT_EQ(HeroDatabase::GetDeckCard(), HeroType::VIKING);

    // The mage is passed at level 9 while the stored level is 3, and is still left out: the match
    // is by type alone.
    const std::vector<Hero> excepts = {HeroHelpers::GetHeroData(HeroType::MAGE, 9)};
    std::vector<HeroType> types;
    for (const Hero& h : HeroHelpers::GetAllHerosData(&excepts)) types.push_back(h.heroType);
    EXPECT_EQ(types, (std::vector<HeroType>{HeroType::ARCHER, HeroType::SOLDIER, HeroType::ASSASSIN, HeroType::VIKING}));
    EXPECT_EQ(HeroHelpers::GetAllHerosData(nullptr).size(), 5u);
    // Position 2 is the mage, and its level comes from the value stored above, so the full list
    // reads the store too.
    EXPECT_EQ(HeroHelpers::GetAllHerosData(nullptr)[2].upgradeLevel, 3);
}

TEST_F(HeroCatalogue, IndexMappingAndItsErrors) {
    EXPECT_EQ(HeroHelpers::GetCardTypeCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(HeroHelpers::GetIndexByHeroType(HeroHelpers::GetHeroTypeByIndex(i)), i);
    // A plain try block is used because the message and parameter name are checked as well, which
    // EXPECT_THROW can't do. The line after the call is reached only when nothing was thrown.
    try {
        HeroHelpers::GetHeroTypeByIndex(5);
        ADD_FAILURE() << "index 5 accepted";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "Index out of range");
        EXPECT_EQ(e.paramName(), "index");
    }
    try {
        HeroHelpers::GetIndexByHeroType(static_cast<HeroType>(9));
        ADD_FAILURE() << "type 9 accepted";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Card type not found");
        EXPECT_EQ(e.paramName(), "cardType");
    }
    // Written straight to the store, past SetDeckCard, to imitate a damaged save. Reading it
    // throws and doesn't fall back to a default hero.
    platform::KeyValueStore::Current().SetInt("deck-hero", 7);
    EXPECT_THROW(HeroDatabase::GetDeckCard(), ArgumentOutOfRangeError);
}

TEST_F(HeroCatalogue, IconPaths) {
    Hero mage = HeroHelpers::GetHeroData(HeroType::MAGE, 1);
    EXPECT_EQ(PathOf(mage.GetSpriteIcon(true)), "Images/Hero/mage-lock");
    EXPECT_EQ(PathOf(mage.GetSpriteIcon(false)), "Images/Hero/mage");
}

}  // namespace
