#pragma once
// One monster of a wave. A boss spawns at twice the size with six times the health.
#include "match/MonsterType.h"

struct WaveElement {
    MonsterType monsterType;
    bool isBoss;

    WaveElement(MonsterType monsterT, bool isB) : monsterType(monsterT), isBoss(isB) {}

    bool operator==(const WaveElement&) const = default;
};
