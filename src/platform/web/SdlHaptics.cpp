// The browser's haptics: the phone's vibrator through navigator.vibrate, where the browser has it
// (Chrome on Android does; Safari on iOS has no vibration, and then nothing happens).
#include "platform/services/SdlHaptics.h"

#include <emscripten.h>

namespace platform {

struct SdlHaptics::Device {};

namespace {

EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, Vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

// The lengths of the desktop's rumbles: a tap barely felt, a win a firm pulse, a loss a long one.
int MillisecondsFor(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::LightImpact: return 30;
        case HapticTypes::Success: return 120;
        case HapticTypes::Failure: return 300;
    }
    return 0;
}

}  // namespace

SdlHaptics::SdlHaptics() = default;
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticTypes kind) {
    if (!_searched) {
        _searched = true;
        if (CanVibrate()) _device = std::make_unique<Device>();
    }
    if (_device) Vibrate(MillisecondsFor(kind));
}

}  // namespace platform
