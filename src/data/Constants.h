#pragma once
// Tuning values fixed for the whole game.
#include <cstdint>

struct Constants {
    Constants() = delete;

    // Number of level designs; level numbers beyond it cycle through them again.
    static constexpr std::int32_t MAX_LEVEL = 10;
    // Match timer, in seconds, at normal and at double speed.
    static constexpr std::int32_t TIMER_X1 = 180;
    static constexpr std::int32_t TIMER_X2 = 60;
    // Gems for one hero card level.
    static constexpr std::int32_t PRICE_LEVEL_UP = 75;
    // Reward per wave reached.
    static constexpr std::int32_t COIN_AMOUNT = 15;
    static constexpr std::int32_t GEM_AMOUNT = 10;
    // From this level on: ranking tab, trophy changes and the leaderboard popup.
    static constexpr std::int32_t RANKING_TAB_LEVEL_UNLOCK = 10;
    // From this level on: the hero tab.
    static constexpr std::int32_t HERO_TAB_LEVEL_UNLOCK = 3;
};
