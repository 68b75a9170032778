/*
 * Turns a profile icon index into a resource path and a sprite, and picks random indices. Both
 * lookups go through CheckedIndex, so a bad index yields the nearest valid icon.
 */
#include "data/ProfileIconHelpers.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

std::int32_t CheckedIndex(std::int32_t index) {
    if (index >= 0 && index < ProfileIconHelpers::ICON_COUNT) return index;
    const std::int32_t clamped = std::clamp(index, 0, ProfileIconHelpers::ICON_COUNT - 1);
    // A screen asks for the player's icon each time it opens: report a bad index only once.
    static std::optional<std::int32_t> lastReported;
    // An empty optional differs from any index, so the first bad one is logged. Only the latest is
    // remembered: -1, -2, -1 gives three warnings.
    if (lastReported != index) {
        lastReported = index;
        platform::Debug::LogWarning(fmt::format("Profile icon {} is out of range; using {}", index, clamped));
    }
    return clamped;
}

}  // namespace

std::string ProfileIconHelpers::GetIconPath(std::int32_t index) {
    return fmt::format("Images/ProfileIcon/{}", CheckedIndex(index));
}

platform::SpritePtr ProfileIconHelpers::GetSpriteByIconIndex(std::int32_t index) {
    return platform::Resources::LoadSprite(GetIconPath(index));
}

std::int32_t ProfileIconHelpers::GetRandomIconIndex() { return platform::Random::Range(0, ICON_COUNT); }
