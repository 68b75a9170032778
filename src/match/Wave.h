#pragma once
// One wave: every monster starts walking at `speed` (world units per second) and a new one
// spawns every `delay` seconds while the wave is current. `index` is always the wave's
// zero-based position in its level.
#include <cstdint>
#include <utility>
#include <vector>

#include "match/WaveElement.h"

struct Wave {
    std::int32_t index;
    float speed;
    float delay;
    std::vector<WaveElement> waveElements;  // in spawn order

    Wave(std::int32_t i, float s, float d, std::vector<WaveElement> waveE)
        : index(i), speed(s), delay(d), waveElements(std::move(waveE)) {}

    bool operator==(const Wave&) const = default;
};
