#include "match/SceneFlow.h"

#include <cstdint>

#include "match/LevelHelpers.h"
#include "platform/core/SceneManager.h"

int SceneFlow::SceneNumberForLevel(int level) {
    // A stored level below 1 still picks a scene; 64-bit so that level - 1 cannot overflow.
    const std::int64_t cycle = ((static_cast<std::int64_t>(level) - 1) % 15 + 15) % 15;
    return static_cast<int>(cycle / 3) + 1;
}

std::string SceneFlow::SceneNameForLevel(int level) { return "Level" + std::to_string(SceneNumberForLevel(level)); }

void SceneFlow::GoToLoadingMenu() {
    LevelHelpers::ResetInstance();
    platform::SceneManager::LoadScene(LOADING_SCENE);
}
