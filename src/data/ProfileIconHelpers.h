#pragma once
// The nine profile icons: "Images/ProfileIcon/0" ... "Images/ProfileIcon/8".
//
// Contracts: an index outside 0..8 (a damaged "profile-icon" in the save) shows the nearest icon
// of the range instead of no icon, with a warning logged once (the same bad index met again stays
// quiet). The random index comes from the game's seeded generator, so a seeded run repeats it.
#include <cstdint>
#include <string>

#include "platform/render/Sprite.h"

class ProfileIconHelpers {
public:
    ProfileIconHelpers() = delete;

    static constexpr std::int32_t ICON_COUNT = 9;

    // The resource path of an icon, after the range check.
    static std::string GetIconPath(std::int32_t index);
    static platform::SpritePtr GetSpriteByIconIndex(std::int32_t index);
    // Uniform over 0..8: the icons of generated players.
    static std::int32_t GetRandomIconIndex();
};
