#pragma once
// The hero cards in the persistent store: each card's upgrade level ("hero-level-<card index>",
// default 1) and the card in the deck ("deck-hero", a card index, default 0: the archer). Every
// call reads or writes its key straight through.
#include <cstdint>
#include <string>

#include "data/HeroType.h"

class HeroDatabase {
public:
    HeroDatabase() = delete;

    static constexpr const char* DECK_HERO_KEY = "deck-hero";
    // "hero-level-{0}" with the card index.
    static std::string CardLevelKey(HeroType heroType);

    static constexpr std::int32_t MIN_CARD_LEVEL = 1;
    static constexpr std::int32_t MAX_CARD_LEVEL = 10;

    // Within MIN_CARD_LEVEL and MAX_CARD_LEVEL whatever the save holds (a damaged level is used
    // at the nearest end and reported once), so a card's damage and health never overflow.
    static std::int32_t GetCardLevel(HeroType heroType);
    static void SetCardLevel(HeroType heroType, std::int32_t level);
    // A stored index outside the cards throws ArgumentOutOfRangeError (nothing writes one).
    static HeroType GetDeckCard();
    static void SetDeckCard(HeroType heroType);
};
