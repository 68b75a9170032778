#pragma once
// Short rumbles on the first haptic device SDL finds (a game pad, a phone's vibrator). Where
// there is none, or it cannot rumble, playing does nothing: haptics are a nicety, never an error.
#include <memory>

#include "platform/services/PublisherKit.h"

namespace platform {

class SdlHaptics {
public:
    SdlHaptics();
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // The device is looked for at the first call, so a kit that never rumbles never starts SDL.
    void Play(HapticTypes kind);

private:
    struct Device;
    std::unique_ptr<Device> _device;
    bool _searched = false;
};

}  // namespace platform
