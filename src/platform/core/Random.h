#pragma once
// The one random generator of the game. Seeded, it repeats exactly on every machine: the mapping
// from raw bits to ranges is our own (standard distributions differ between library versions).
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace platform {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static Vector3 insideUnitSphere();

private:
    static std::uint32_t Next();
    static std::mt19937& Engine();
};

}  // namespace platform
