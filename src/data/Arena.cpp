/*
 * Fills a plain arena record, moving both strings into place, and loads its picture by a resource
 * path built from the record's name.
 */
#include "data/Arena.h"

#include <utility>

#include "platform/assets/Resources.h"

Arena::Arena(std::int32_t i, ArenaType arenaT, std::int32_t minT, std::int32_t maxT, std::string n,
             std::string displayN)
    : index(i),
      arenaType(arenaT),
      minTrophees(minT),
      maxTrophees(maxT),
      name(std::move(n)),
      displayName(std::move(displayN)) {}

platform::SpritePtr Arena::GetSprite() const { return platform::Resources::LoadSprite("Images/Arena/" + name); }
