/*
 * Keeps the stored level at MIN_LEVEL or above both when reading and when writing, so a smaller
 * value already in the store is raised on reading.
 */
#include "battle/LevelDatabase.h"

#include <algorithm>
#include <limits>

#include "platform/store/KeyValueStore.h"

std::int32_t LevelDatabase::GetCurrentLevel() {
    return std::max(platform::KeyValueStore::Current().GetInt(CURRENT_LEVEL_KEY, DEFAULT_LEVEL), MIN_LEVEL);
}

void LevelDatabase::SetCurrentLevel(std::int32_t level) {
    platform::KeyValueStore::Current().SetInt(CURRENT_LEVEL_KEY, std::max(level, MIN_LEVEL));
}

void LevelDatabase::RaiseCurrentLevel() {
    const std::int32_t level = GetCurrentLevel();
    // The largest value stays, since adding 1 would overflow.
    SetCurrentLevel(level == std::numeric_limits<std::int32_t>::max() ? level : level + 1);
}
