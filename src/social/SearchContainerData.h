#pragma once
// What one card of the opponent search shows: a player's trophies, profile icon and name.
#include <cstdint>
#include <string>

struct SearchContainerData {
    std::int32_t trophyCount = 0;
    std::int32_t iconIndex = 0;  // 0..8; ProfileIconHelpers shows the nearest icon for others
    std::string pseudo;

    SearchContainerData() = default;
    SearchContainerData(std::int32_t trophyC, std::string p, std::int32_t iconI)
        : trophyCount(trophyC), iconIndex(iconI), pseudo(std::move(p)) {}

    bool operator==(const SearchContainerData&) const = default;
};
