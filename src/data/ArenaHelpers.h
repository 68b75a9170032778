#pragma once
// The arena ladder and the trophy rules of a match result.
//
// Sections: the arena table; the trophy rules (gain on a win, loss on a defeat); the arena panel's
// progress. The result screens decide when the rules apply and write the counts to the store.
//
// Contracts the callers may rely on:
// - Every lookup builds a fresh Arena record from the fixed table.
// - A defeat always has a floor. Above the highest band (more than 20000 trophies, reachable by
//   winning) no arena holds the count; the loss rule then uses the floor of the highest arena
//   (10001), as GetFloorArena says. Since a loss is about 3% of the count, a defeat up there takes
//   the plain loss and never reaches that floor.
// - Trophy counts are checked where they come in: a negative count (a stored count never is) is
//   used as 0 and an arena type outside ARENA_0..ARENA_10 as the nearest end of the table; either
//   is logged as a warning once (the same bad value met again stays quiet).
// - Trophy arithmetic never wraps: sums and differences saturate at the 32-bit limits, so a count
//   at INT32_MAX wins to INT32_MAX.
// - The gain and the loss are computed in single precision, which the rule is defined in
//   (20 trophies gain 7, not the 8 that double precision would give).
#include <cstdint>
#include <optional>

#include "data/Arena.h"
#include "data/ArenaType.h"

// What a defeat does to the trophies: the count to store and the loss to show.
struct TrophyLoss {
    std::int32_t newTrophiesCount;
    std::int32_t shownLoss;
};

class ArenaHelpers {
public:
    ArenaHelpers() = delete;

    static constexpr std::int32_t ARENA_COUNT = 11;

    static Arena GetArenaByType(ArenaType arenaType);
    // The first arena, lowest first, whose band holds the count; none below -10 or above 20000.
    static std::optional<Arena> GetCurrentArena(std::int32_t currentTrophees);
    // The arena whose floor a defeat at this count stops at: GetCurrentArena of the count, or the
    // highest arena above its band. A negative count is taken as 0.
    static Arena GetFloorArena(std::int32_t trophiesCount);

    // Trophies won: ceil(T * 0.05 + 6) in single precision (T = 0 gives 6, 1000 gives 56).
    static std::int32_t GetTrophyGain(std::int32_t trophiesCount);
    // T plus its gain, saturating at INT32_MAX.
    static std::int32_t GetTrophiesAfterVictory(std::int32_t trophiesCount);

    // A defeat from T trophies: L = ceil(T * 0.03 + 3) in single precision; the new count is T - L
    // unless that falls below the floor A of GetFloorArena(T), in which case it is A and the loss
    // shown is T - A, or 0 while the player level is below the ranking level (10).
    static TrophyLoss GetTrophyLoss(std::int32_t trophiesCount, std::int32_t playerLevel);
    // The same at the player's stored level.
    static TrophyLoss GetTrophyLoss(std::int32_t trophiesCount);

    // The arena panel's fill: (T - minTrophees) / (maxTrophees - minTrophees) as a float, computed
    // without overflow for any count. Not held to 0..1 (the slider keeps its own range); an arena
    // whose band has no width gives 1 at or above its floor and 0 below it.
    static float GetArenaProgress(const Arena& arena, std::int32_t trophies);
};
