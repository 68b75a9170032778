#pragma once
// The battle's collider layers (Collider::categoryBits and maskBits). Monsters meet shots,
// explosions and the heroes' reach, never each other: a packed crowd at the cart then costs the
// physics nothing among itself.
#include <cstdint>

namespace Layers {

constexpr std::uint32_t Default = 1u << 0;  // what the engine gives a collider unless told
constexpr std::uint32_t Monster = 1u << 1;
constexpr std::uint32_t Projectile = 1u << 2;
constexpr std::uint32_t Hero = 1u << 3;
constexpr std::uint32_t Cart = 1u << 4;
constexpr std::uint32_t Everything = 0xFFFFFFFFu;

// A monster's mask: everything but other monsters.
constexpr std::uint32_t MonsterMask = Everything & ~Monster;

}  // namespace Layers
