/*
 * Finds the first haptic device on the first call to Play, keeps it open, and turns each kind of
 * haptic into a rumble.
 */
#include "platform/services/SdlHaptics.h"

#include <SDL.h>

#include "platform/services/HapticRumble.h"

namespace platform {

// Create one only after SDL_InitSubSystem has succeeded: the destructor balances that call, after
// closing the device that depends on it.
struct SdlHaptics::Device {
    SDL_Haptic* haptic = nullptr;
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

SdlHaptics::SdlHaptics() = default;
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticTypes kind) {
    // Set before anything can fail, so an unsuccessful search is not repeated at every haptic.
    if (!_searched) {
        _searched = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        auto device = std::make_unique<Device>();
        if (SDL_NumHaptics() > 0) device->haptic = SDL_HapticOpen(0);
        // A device that fails here is closed as the local pointer goes out of scope.
        if (device->haptic && SDL_HapticRumbleSupported(device->haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(device->haptic) == 0)
            _device = std::move(device);
    }
    if (!_device) return;
    const HapticRumble r = RumbleFor(kind);
    SDL_HapticRumblePlay(_device->haptic, r.strength, r.milliseconds);
}

}  // namespace platform
