// The browser's haptics: the phone's vibrator through navigator.vibrate, where the browser has it
// (Chrome on Android does; Safari on iOS has no vibration, and then nothing happens).
#include "platform/services/SdlHaptics.h"

#include <emscripten.h>

#include "platform/services/HapticRumble.h"

namespace platform {

struct SdlHaptics::Device {};

namespace {

EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, Vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

}  // namespace

SdlHaptics::SdlHaptics() = default;
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticTypes kind) {
    if (!_searched) {
        _searched = true;
        if (CanVibrate()) _device = std::make_unique<Device>();
    }
    if (_device) Vibrate(int(RumbleFor(kind).milliseconds));
}

}  // namespace platform
