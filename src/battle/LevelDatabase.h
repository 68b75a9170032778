#pragma once
// The player's current level in the persistent store (1-based). Only the win screen raises it.
#include <cstdint>
#include <string_view>

class LevelDatabase {
public:
    LevelDatabase() = delete;

    static constexpr std::string_view CURRENT_LEVEL_KEY = "current-level-key";
    static constexpr std::int32_t DEFAULT_LEVEL = 1;

    static std::int32_t GetCurrentLevel();
    static void SetCurrentLevel(std::int32_t level);
};
