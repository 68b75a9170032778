#include "battle/LevelDatabase.h"

#include "platform/store/KeyValueStore.h"

std::int32_t LevelDatabase::GetCurrentLevel() {
    return platform::KeyValueStore::Current().GetInt(CURRENT_LEVEL_KEY, DEFAULT_LEVEL);
}

void LevelDatabase::SetCurrentLevel(std::int32_t level) {
    platform::KeyValueStore::Current().SetInt(CURRENT_LEVEL_KEY, level);
}
