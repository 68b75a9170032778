#pragma once
// One row of the leaderboard: who sits at a position and with how many trophies.
#include <cstdint>
#include <string>

struct LeaderboardPlayer {
    std::string pseudo;
    std::string icon;  // the profile icon's number as decimal text, as stored
    std::int32_t trophies = 0;
    std::int32_t position = 0;  // 1 is the best
    bool isPlayer = false;

    LeaderboardPlayer() = default;
    LeaderboardPlayer(std::string p, std::string i, std::int32_t t, std::int32_t pos, bool isP)
        : pseudo(std::move(p)), icon(std::move(i)), trophies(t), position(pos), isPlayer(isP) {}

    bool operator==(const LeaderboardPlayer&) const = default;
};
