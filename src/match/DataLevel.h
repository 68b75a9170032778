#pragma once
// The level data of one match: its waves in play order.
#include <cstdint>
#include <utility>
#include <vector>

#include "match/Wave.h"

struct DataLevel {
    std::int32_t level;  // the 1-based current level it was built for, not the loop level
    std::vector<Wave> waves;

    explicit DataLevel(std::int32_t l) : level(l) {}

    void AddWave(Wave wave) { waves.push_back(std::move(wave)); }

    bool operator==(const DataLevel&) const = default;
};
