#pragma once
// Counter arithmetic of the save: sums held within the 32-bit range instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

// A count the save never holds below zero (coins, trophies, match money).
inline std::int32_t NonNegative(std::int32_t count) { return std::max(count, std::int32_t{0}); }

inline std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
