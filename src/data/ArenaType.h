#pragma once
// The eleven arenas, lowest first. ARENA_0 is a band below zero trophies that no stored count
// reaches (stored trophies are never negative), so a player's arena is ARENA_1 or higher.
#include <cstdint>

enum class ArenaType : std::int32_t {
    ARENA_0 = 0,
    ARENA_1 = 1,
    ARENA_2 = 2,
    ARENA_3 = 3,
    ARENA_4 = 4,
    ARENA_5 = 5,
    ARENA_6 = 6,
    ARENA_7 = 7,
    ARENA_8 = 8,
    ARENA_9 = 9,
    ARENA_10 = 10,
};
