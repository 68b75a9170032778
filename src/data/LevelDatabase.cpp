/*
 * Reads and writes the player's level with the same lower limit on both sides.
 */
#include "data/LevelDatabase.h"

#include <algorithm>

#include "data/RangeWarning.h"
#include "platform/store/KeyValueStore.h"

std::int32_t LevelDatabase::GetCurrentLevel() {
    const std::int32_t stored = platform::KeyValueStore::Current().GetInt(CURRENT_LEVEL_KEY, DEFAULT_LEVEL);
    // Only the lower end is checked. A stored -3 is reported and returned as 1, without being
    // rewritten.
    if (stored >= MIN_LEVEL) return stored;
    WarnOutOfRangeOnce(CURRENT_LEVEL_KEY, stored, MIN_LEVEL);
    return MIN_LEVEL;
}

void LevelDatabase::SetCurrentLevel(std::int32_t level) {
    platform::KeyValueStore::Current().SetInt(CURRENT_LEVEL_KEY, std::max(level, MIN_LEVEL));
}
