/*
 * Advances the scaled and unscaled clocks, clamping negative durations and scales to zero so
 * neither runs backwards; at scale 0.5, 0.02 seconds adds 0.01 to game time.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::BeginFrame(double unscaledSeconds) {
    unscaledSeconds = std::max(0.0, unscaledSeconds);
    _unscaledDeltaTime = unscaledSeconds;
    _unscaledTime += unscaledSeconds;
    _deltaTime = unscaledSeconds * std::max(0.f, timeScale);
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _time = _deltaTime = _unscaledTime = _unscaledDeltaTime = 0;
    _frameCount = 0;
    timeScale = 1.f;
}

}  // namespace platform
