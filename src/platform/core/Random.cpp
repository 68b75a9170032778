/*
 * Draws from all callers take 32-bit words from one shared engine, randomly seeded until InitState
 * reseeds it, so an extra draw anywhere shifts later results.
 */
#include "platform/core/Random.h"

namespace platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    Engine().seed(seq);
}

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(Engine()()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: INT_MIN to INT_MAX would overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased for every span.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    // For span 3, 2^32 % 3 is 1, so only the word 4294967295 is redrawn.
    do r = Next(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

// A float holds 24 bits exactly, so the largest draw gives 16777215 / 16777215 = 1.
float Random::value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // Redrawing the cube's corners keeps the density even; about 52% of tries pass.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace platform
