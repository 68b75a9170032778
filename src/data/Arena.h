#pragma once
// One arena: a band of trophies with a title and a picture. A plain record that ArenaHelpers
// builds fresh on every lookup; it belongs to whoever asked.
#include <cstdint>
#include <string>

#include "data/ArenaType.h"
#include "platform/render/Sprite.h"

class Arena {
public:
    Arena(std::int32_t i, ArenaType arenaT, std::int32_t minT, std::int32_t maxT, std::string n,
          std::string displayN);

    std::int32_t index;
    ArenaType arenaType;
    std::int32_t minTrophees;  // lowest count of the band, inclusive: the floor a defeat stops at
    std::int32_t maxTrophees;  // highest count of the band, inclusive
    std::string name;          // resource name of the picture: "arena-<index>"
    std::string displayName;   // title shown to the player

    // Loads "Images/Arena/<name>"; null (with an error in the log) when the picture is missing.
    platform::SpritePtr GetSprite() const;
};
