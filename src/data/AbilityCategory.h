#pragma once
// An ability's colour: neighbouring slots of one colour form combos and links.
#include <cstdint>

enum class AbilityCategory : std::int32_t { RED = 0, BLUE = 1, GREEN = 2 };
