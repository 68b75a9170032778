/*
 * Keeps each hero's card level and the one deck hero as integers in the key-value store, naming
 * heroes by their index, so renumbering the heroes would attach saved values to different ones.
 */
#include "heroes/HeroDatabase.h"

#include <fmt/format.h>

#include "heroes/HeroHelpers.h"
#include "platform/store/KeyValueStore.h"

std::string HeroDatabase::CardLevelKey(HeroType heroType) {
    return fmt::format("hero-level-{0}", HeroHelpers::GetIndexByHeroType(heroType));
}

// A hero without a stored level reads as level 1.
std::int32_t HeroDatabase::GetCardLevel(HeroType heroType) {
    return platform::KeyValueStore::Current().GetInt(CardLevelKey(heroType), 1);
}

void HeroDatabase::SetCardLevel(HeroType heroType, std::int32_t level) {
    platform::KeyValueStore::Current().SetInt(CardLevelKey(heroType), level);
}

HeroType HeroDatabase::GetDeckCard() {
    return HeroHelpers::GetHeroTypeByIndex(platform::KeyValueStore::Current().GetInt(DECK_HERO_KEY, 0));
}

void HeroDatabase::SetDeckCard(HeroType heroType) {
    platform::KeyValueStore::Current().SetInt(DECK_HERO_KEY, HeroHelpers::GetIndexByHeroType(heroType));
}
