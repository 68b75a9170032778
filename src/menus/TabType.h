#pragma once
// The tabs of the main menu's bar. Values are stored in authored scenes: never renumber.
#include <cstdint>

enum class TabType : std::int32_t {
    BATTLE = 0,
    HERO = 1,
    UPGRADE = 2,
    RANK = 3,
    SOON_1 = 4,  // coming soon: shown with its lock, never selectable
    SOON_2 = 5,
};

// The player level from which a tab opens; 0 for the tabs that are always open (and for a value
// outside the enumeration). A tab is locked while the player level is below it.
std::int32_t TabUnlockLevel(TabType type);
// The coming-soon places can never be selected, whatever the player level.
bool IsComingSoon(TabType type);
// "BATTLE", "HERO", ... as in the enumeration; "unknown" for any other value.
const char* TabTypeName(TabType type);
