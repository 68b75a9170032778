#pragma once
// The match timer: a countdown from three minutes, shown as "MM:SS", whose multiplier becomes 2 in
// the last minute (with a pop of the info message), that reports each of the last seconds once
// and ends at zero. The game carries it but nothing starts it, so it stays idle and its label
// keeps its authored text.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {
class Text;
}

class TimerController : public platform::Behaviour {
public:
    platform::Handle<platform::Text> timerText;  // may be absent
    platform::Handle<platform::Transform> infoMessage;
    std::function<void()> OnTimeUp;
    std::function<void(int)> OnLastSeconds;
    std::function<void(int)> OnElixirMultiplierChange;

    void Update() override;

    void OnStart();
    void PauseTimer() { _isPaused = true; }
    void ResumeTimer() { _isPaused = false; }
    void ChangeElixirMultiplier(int newMultiplier);
    void EndGame();
    void UpdateTimerText();

    float GetCurrentTime() const { return _currentTime; }
    std::int32_t GetCurrentMultiplier() const { return _currentMultiplier; }
    bool IsGameRunning() const { return _isGameRunning; }

private:
    float _currentTime = 0.f;
    std::int32_t _currentMultiplier = 1;
    std::int32_t _lastSeconds = 0;
    bool _isGameRunning = false;
    bool _isPaused = false;
};
