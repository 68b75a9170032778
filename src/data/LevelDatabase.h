#pragma once
// The player's current level in the persistent store (1-based). Only a won match raises it
// (SettlementRules), saturating at INT32_MAX.
// Range-checked where it is read and written: the level is always within MIN_LEVEL and
// INT32_MAX, whatever the file holds (a stored 0 or negative level plays as level 1).
#include <cstdint>
#include <string_view>

class LevelDatabase {
public:
    LevelDatabase() = delete;

    static constexpr std::string_view CURRENT_LEVEL_KEY = "current-level-key";
    static constexpr std::int32_t DEFAULT_LEVEL = 1;
    static constexpr std::int32_t MIN_LEVEL = 1;

    static std::int32_t GetCurrentLevel();
    // A level below MIN_LEVEL is stored as MIN_LEVEL.
    static void SetCurrentLevel(std::int32_t level);
};
