/*
 * Finds the arena whose trophy band holds a count and works out what a match adds to or takes from
 * that count. The trophy rules first pass the count through one check that turns negatives into 0,
 * compute the change in float, and do the final sum or difference in 64 bits. A defeat also looks
 * up the arena of the count, because the lowest count of that arena limits the drop. Nothing here
 * writes to the store.
 */
#include "data/ArenaHelpers.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/Constants.h"
#include "data/LevelDatabase.h"
#include "data/RangeWarning.h"

namespace {

struct ArenaRow {
    std::int32_t minTrophees;
    std::int32_t maxTrophees;
    const char* displayName;
};

// By ArenaType; the bands leave no gap from -10 to 20000.
constexpr ArenaRow kArenas[ArenaHelpers::ARENA_COUNT] = {
    {-10, -1, "GREEN GLADE"},        {0, 25, "GREEN GLADE"},          {26, 75, "SUNLIT CANYON"},
    {76, 170, "ETERNAL GLACIER"},    {171, 500, "EMBER FIELDS"},      {501, 1000, "AZURE LAGOON"},
    {1001, 1500, "MOONLIT EXPANSE"}, {1501, 3000, "SAPPHIRE SANCTUARY"}, {3001, 5000, "TOXIC DEPTHS"},
    {5001, 10000, "TWILIGHT ABYSS"}, {10001, 20000, "ANCIENT WOODS"},
};

// Has to name the last row of kArenas, because it stands in for counts above every band.
constexpr ArenaType kHighestArena = ArenaType::ARENA_10;

std::int32_t CheckedTrophies(std::int32_t trophies) {
    if (trophies >= 0) return trophies;
    WarnOutOfRangeOnce("Trophy count", trophies, 0);
    return 0;
}

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// ceil(T * rate + base) in single precision. For 0 <= T <= INT32_MAX the result stays far below
// the 32-bit limit (at most about 1.1e8), so the conversion is exact and defined.
std::int32_t CeilRule(std::int32_t trophies, float rate, float base) {
    // Each step is held in a float on purpose. 20 * 0.05f rounds to exactly 1, the sum is 7 and
    // ceil leaves it alone; wider arithmetic would keep the tiny excess of 0.05f and give 8.
    const float scaled = static_cast<float>(trophies) * rate;
    const float sum = scaled + base;
    return static_cast<std::int32_t>(std::ceil(sum));
}

}  // namespace

Arena ArenaHelpers::GetArenaByType(ArenaType arenaType) {
    std::int32_t index = static_cast<std::int32_t>(arenaType);
    if (index < 0 || index >= ARENA_COUNT) {
        const std::int32_t clamped = std::clamp(index, 0, ARENA_COUNT - 1);
        WarnOutOfRangeOnce("Arena type", index, clamped);
        index = clamped;
    }
    const ArenaRow& row = kArenas[index];
    return Arena(index, static_cast<ArenaType>(index), row.minTrophees, row.maxTrophees, fmt::format("arena-{}", index),
                 row.displayName);
}

std::optional<Arena> ArenaHelpers::GetCurrentArena(std::int32_t currentTrophees) {
    for (std::int32_t i = 0; i < ARENA_COUNT; ++i) {
        if (kArenas[i].minTrophees <= currentTrophees && currentTrophees <= kArenas[i].maxTrophees)
            return GetArenaByType(static_cast<ArenaType>(i));
    }
    return std::nullopt;
}

Arena ArenaHelpers::GetFloorArena(std::int32_t trophiesCount) {
    const std::int32_t trophies = CheckedTrophies(trophiesCount);
    std::optional<Arena> arena = GetCurrentArena(trophies);
    // The count is at least 0 here, so an empty result can only mean more than 20000.
    return arena ? *std::move(arena) : GetArenaByType(kHighestArena);
}

std::int32_t ArenaHelpers::GetTrophyGain(std::int32_t trophiesCount) {
    return CeilRule(CheckedTrophies(trophiesCount), 0.05f, 6.0f);
}

std::int32_t ArenaHelpers::GetTrophiesAfterVictory(std::int32_t trophiesCount) {
    const std::int32_t trophies = CheckedTrophies(trophiesCount);
    // Widened before the addition, since a 32-bit sum near INT32_MAX would overflow.
    return Saturate(std::int64_t{trophies} + GetTrophyGain(trophies));
}

TrophyLoss ArenaHelpers::GetTrophyLoss(std::int32_t trophiesCount, std::int32_t playerLevel) {
    const std::int32_t trophies = CheckedTrophies(trophiesCount);
    const std::int32_t loss = CeilRule(trophies, 0.03f, 3.0f);
    const std::int32_t floor = GetFloorArena(trophies).minTrophees;
    // From 100 trophies the loss is 6 and 94 is still above the floor of 76, so the result is {94,
    // 6}. From 80 the loss is also 6, but 74 is below 76: the count becomes 76 and the loss shown
    // is 4, or 0 before the ranking opens.
    const std::int64_t after = std::int64_t{trophies} - loss;
    if (after >= floor) return {Saturate(after), loss};
    // The player stays in the arena; before the ranking opens the screen shows no loss at all.
    const std::int32_t shown =
        playerLevel < Constants::RANKING_TAB_LEVEL_UNLOCK ? 0 : Saturate(std::int64_t{trophies} - floor);
    return {floor, shown};
}

TrophyLoss ArenaHelpers::GetTrophyLoss(std::int32_t trophiesCount) {
    return GetTrophyLoss(trophiesCount, LevelDatabase::GetCurrentLevel());
}

float ArenaHelpers::GetArenaProgress(const Arena& arena, std::int32_t trophies) {
    const std::int64_t width = std::int64_t{arena.maxTrophees} - arena.minTrophees;
    const std::int64_t into = std::int64_t{trophies} - arena.minTrophees;
    // Avoids dividing by zero when both ends of the band are equal.
    if (width == 0) return into >= 0 ? 1.0f : 0.0f;
    return static_cast<float>(into) / static_cast<float>(width);
}
