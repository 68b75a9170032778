/*
 * Maps a tab value to its unlock level, its coming-soon flag and its name, by plain switches that
 * keep no state.
 */
#include "menus/TabType.h"

#include "data/Constants.h"

std::int32_t TabUnlockLevel(TabType type) {
    switch (type) {
        case TabType::HERO: return Constants::HERO_TAB_LEVEL_UNLOCK;
        case TabType::RANK: return Constants::RANKING_TAB_LEVEL_UNLOCK;
        case TabType::SOON_1: return 105;
        case TabType::SOON_2: return 120;
        case TabType::BATTLE:
        case TabType::UPGRADE: return 0;
    }
    // Reached by a value outside the enumeration, such as 6 cast from a number: it counts as open
    // from level 0.
    return 0;
}

bool IsComingSoon(TabType type) { return type == TabType::SOON_1 || type == TabType::SOON_2; }

const char* TabTypeName(TabType type) {
    switch (type) {
        case TabType::BATTLE: return "BATTLE";
        case TabType::HERO: return "HERO";
        case TabType::UPGRADE: return "UPGRADE";
        case TabType::RANK: return "RANK";
        case TabType::SOON_1: return "SOON_1";
        case TabType::SOON_2: return "SOON_2";
    }
    return "unknown";
}
