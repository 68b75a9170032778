#pragma once
// The league ladder: the rank of a trophy count, its roman index, name, badge and title.
// The rank bands are independent of the arena bands (they share only the edge at 170/171).
//
// Contracts: every count has a rank (20 or fewer, negative included, is BEGINNER; 8231 or more is
// CHALLENGER). A RankType value outside BEGINNER..CHALLENGER has empty texts and no badge.
#include <cstdint>
#include <string>

#include "data/RankType.h"
#include "platform/render/Sprite.h"

class RankHelpers {
public:
    RankHelpers() = delete;

    static RankType GetRankType(std::int32_t trophyCount);
    // "X." for BEGINNER down to "I." for CHALLENGER.
    static std::string GetRankIndex(RankType rankType);
    // The lower-case name, also the badge's resource name: "beginner" ... "challenger".
    static std::string GetNameByRankType(RankType rankType);
    // Loads "Images/Rank/<name>"; null for a value outside the enumeration (logged) or a missing
    // badge (logged by the loader).
    static platform::SpritePtr GetSpriteByRankType(RankType rankType);
    // The title every screen shows next to the badge: the roman index, one space, the name with
    // its first letter in upper case ("X. Beginner", "IV. Iron").
    static std::string GetRankTitle(RankType rankType);
};
