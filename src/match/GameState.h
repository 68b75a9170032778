#pragma once
// The one global state of the game; the menu manager shows the menu that belongs to it.
#include <cstdint>

enum class GameState : std::int32_t {
    MAIN_MENU = 0,
    IN_GAME = 1,
    WIN = 2,
    LOSE = 3,
    IS_ENDING = 4,  // never assigned by the game
    NONE = 5,       // never assigned to DataState::gameState; "no state shown yet" for the menu manager
};
