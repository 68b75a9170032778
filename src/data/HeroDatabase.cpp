/*
 * Keeps card levels and the deck choice as integers in the current store, turning hero types into
 * card indices on the way in and the deck index back into a type on the way out. A type without a
 * card index makes the mapping throw before anything is read or written.
 */
#include "data/HeroDatabase.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/HeroHelpers.h"
#include "data/RangeWarning.h"
#include "platform/store/KeyValueStore.h"

std::string HeroDatabase::CardLevelKey(HeroType heroType) {
    return fmt::format("hero-level-{0}", HeroHelpers::GetIndexByHeroType(heroType));
}

std::int32_t HeroDatabase::GetCardLevel(HeroType heroType) {
    const std::string key = CardLevelKey(heroType);
    const std::int32_t stored = platform::KeyValueStore::Current().GetInt(key, MIN_CARD_LEVEL);
    // A stored 14 is used as 10 and a stored 0 as 1; the save itself stays unchanged.
    const std::int32_t level = std::clamp(stored, MIN_CARD_LEVEL, MAX_CARD_LEVEL);
    if (level != stored) WarnOutOfRangeOnce(key, stored, level);
    return level;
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
