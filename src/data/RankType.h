#pragma once
// The ten leagues, numbered upward from the lowest. Their roman index counts the other way
// (X. for BEGINNER down to I. for CHALLENGER): RankHelpers.
#include <cstdint>

enum class RankType : std::int32_t {
    BEGINNER = 0,
    BRONZE = 1,
    SILVER = 2,
    GOLD = 3,
    PLATINUM = 4,
    DIAMOND = 5,
    IRON = 6,
    MASTER = 7,
    GRANDMASTER = 8,
    CHALLENGER = 9,
};
