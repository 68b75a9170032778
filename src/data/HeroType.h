#pragma once
// The five heroes that can ride the cart. The card index the store keeps is a separate number
// (HeroHelpers' index mapping); for these five the two coincide.
#include <cstdint>

enum class HeroType : std::int32_t { ARCHER = 0, SOLDIER = 1, MAGE = 2, ASSASSIN = 3, VIKING = 4 };
