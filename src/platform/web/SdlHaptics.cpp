// The web build's haptics: the phone's vibrator through navigator.vibrate, where the browser has
// it (Chrome on Android does; Safari on iOS and desktop browsers do not, and nothing happens).
// A browser vibrates at one strength, so a kind differs only in length; the lengths are the
// desktop's (SdlHaptics.cpp). Browsers ignore a vibration before the page's first touch.
#include "platform/services/SdlHaptics.h"

#include <emscripten.h>

namespace platform {

struct SdlHaptics::Device {};

namespace {

int MillisecondsFor(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::LightImpact: return 30;
        case HapticTypes::Success: return 120;
        case HapticTypes::Failure: return 300;
    }
    return 0;
}

EM_JS(int, HasVibrator, (), { return typeof navigator !== "undefined" && typeof navigator.vibrate === "function"; });
EM_JS(void, Vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

}  // namespace

SdlHaptics::SdlHaptics() = default;
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticTypes kind) {
    if (!_searched) {
        _searched = true;
        if (HasVibrator()) _device = std::make_unique<Device>();
    }
    if (!_device) return;
    if (const int ms = MillisecondsFor(kind); ms > 0) Vibrate(ms);
}

}  // namespace platform
