/*
 * Searches for a device once, on the first play, and keeps it only if it opened and can rumble;
 * later calls either rumble or return at once. The device object owns both the SDL handle and one
 * start of the haptic subsystem, so dropping it releases both.
 */
#include "platform/services/SdlHaptics.h"

#include <SDL.h>

namespace platform {

struct SdlHaptics::Device {
    SDL_Haptic* haptic = nullptr;
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

namespace {

struct Rumble {
    float strength;  // 0..1
    Uint32 milliseconds;
};

// A tap is barely felt, a win is a firm pulse, a loss a long strong one.
Rumble RumbleFor(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::LightImpact: return {0.25f, 30};
        case HapticTypes::Success: return {0.55f, 120};
        case HapticTypes::Failure: return {1.0f, 300};
    }
    return {0.f, 0};
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Device type to
// destroy it.
SdlHaptics::SdlHaptics() = default;
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticTypes kind) {
    if (!_searched) {
        // Set before the search, so a failed one is not repeated at every call.
        _searched = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        // Created only after the subsystem started, so its destructor's quit has a matching init.
        // If a check below fails, this local object closes whatever was opened.
        auto device = std::make_unique<Device>();
        if (SDL_NumHaptics() > 0) device->haptic = SDL_HapticOpen(0);
        if (device->haptic && SDL_HapticRumbleSupported(device->haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(device->haptic) == 0)
            _device = std::move(device);
    }
    if (!_device) return;
    const Rumble r = RumbleFor(kind);
    SDL_HapticRumblePlay(_device->haptic, r.strength, r.milliseconds);
}

}  // namespace platform
