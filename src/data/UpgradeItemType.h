#pragma once
// The three counters a stage of the upgrade track raises by one.
#include <cstdint>

enum class UpgradeItemType : std::int32_t { ATTACK_SPEED = 0, ATTACK_DAMAGE = 1, HEALTH = 2 };

// The enumerator's name, as dumps and logs show it ("ATTACK_SPEED", ...).
inline const char* UpgradeItemTypeName(UpgradeItemType type) {
    switch (type) {
        case UpgradeItemType::ATTACK_SPEED: return "ATTACK_SPEED";
        case UpgradeItemType::ATTACK_DAMAGE: return "ATTACK_DAMAGE";
        case UpgradeItemType::HEALTH: return "HEALTH";
    }
    return "UNKNOWN";
}
