#pragma once
// Card-frame vocabulary: the hero record itself carries no rarity.
#include <cstdint>

enum class RarityType : std::int32_t { COMMON = 0, RARE = 1, EPIC = 2, NONE = 3 };
