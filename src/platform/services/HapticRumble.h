#pragma once
// How each kind of haptic feels, on every device: a tap barely felt, a win a firm pulse, a loss a
// long strong one. The desktop's rumble (SdlHaptics.cpp) plays strength and length; the
// browser's vibration (web/SdlHaptics.cpp) has only the length.
#include "platform/services/PublisherKit.h"

namespace platform {

struct HapticRumble {
    float strength;  // 0..1
    unsigned milliseconds;
};

inline HapticRumble RumbleFor(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::LightImpact: return {0.25f, 30};
        case HapticTypes::Success: return {0.55f, 120};
        case HapticTypes::Failure: return {1.0f, 300};
    }
    return {0.f, 0};
}

}  // namespace platform
