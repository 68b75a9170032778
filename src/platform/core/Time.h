#pragma once
// Frame timing. The main loop advances time once at the start of every frame; game code reads it.
// Game time is scaled by timeScale; unscaled time is not. Times are kept in double precision so
// that long sessions do not lose resolution; the float accessors serve game code.
#include <cstdint>

namespace platform {

class Time {
public:
    static float time() { return static_cast<float>(_time); }
    static double timeAsDouble() { return _time; }
    static float deltaTime() { return static_cast<float>(_deltaTime); }
    static double deltaTimeAsDouble() { return _deltaTime; }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    static double unscaledDeltaTimeAsDouble() { return _unscaledDeltaTime; }
    static std::int64_t frameCount() { return _frameCount; }

    static inline float timeScale = 1.f;

    // Engine: start a new frame that lasted `unscaledSeconds`.
    static void BeginFrame(double unscaledSeconds);
    // Engine and tests: back to time 0, frame 0, scale 1.
    static void Reset();

private:
    static inline double _time = 0, _deltaTime = 0, _unscaledTime = 0, _unscaledDeltaTime = 0;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace platform
