/*
 * Runs a countdown that each frame's delta time shortens, and reports its milestones through
 * optional callbacks. OnStart arms it; from then on Update drives the label, the multiplier change
 * and the end, and does nothing while paused or stopped.
 */
#include "menus/TimerController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "data/Constants.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void TimerController::OnStart() {
    _currentTime = float(Constants::TIMER_X1);
    UpdateTimerText();
    _isGameRunning = true;
    _isPaused = false;
}

void TimerController::Update() {
    if (!_isGameRunning || _isPaused) return;
    _currentTime -= platform::Time::deltaTime();
    UpdateTimerText();
    // The test on the multiplier lets the change through once; without it every later frame would
    // call back and start another pop.
    if (_currentTime <= float(Constants::TIMER_X2) && _currentMultiplier != 2) ChangeElixirMultiplier(2);
    if (_currentTime <= 0.f) EndGame();
}

void TimerController::UpdateTimerText() {
    platform::Text* text = timerText.get();
    if (!text) return;
    // Whole seconds of the time span, as a clock shows them.
    const int total = int(std::floor(std::max(_currentTime, 0.f)));
    const int minutes = total / 60;
    const int seconds = total % 60;
    // Runs every frame, so the last value reported is kept: 4.9 and 4.1 both floor to 4 and call
    // back once.
    if (minutes <= 0 && seconds <= 5 && seconds != _lastSeconds) {
        _lastSeconds = seconds;
        if (OnLastSeconds) OnLastSeconds(seconds);
    }
    text->text = fmt::format("{0:02}:{1:02}", minutes, seconds);
}

void TimerController::ChangeElixirMultiplier(int newMultiplier) {
    _currentMultiplier = newMultiplier;
    if (OnElixirMultiplierChange) OnElixirMultiplierChange(newMultiplier);
    platform::Transform* message = infoMessage.get();
    if (!message) return;
    // Grows past the resting scale, settles at 1.5, holds, then shrinks away: 2.4 s in all.
    platform::Tweens::NewSequence()
        .Append(platform::TransformTweens::Scale(*message, platform::Vector3(1.65f), 0.125f))
        .Append(platform::TransformTweens::Scale(*message, platform::Vector3(1.5f), 0.075f))
        .AppendInterval(2.f)
        .Append(platform::TransformTweens::Scale(*message, platform::Vector3(0.f), 0.2f));
}

void TimerController::EndGame() {
    // Cleared before OnTimeUp, so a callback that calls OnStart leaves the timer running.
    _isGameRunning = false;
    _currentTime = 0.f;
    UpdateTimerText();
    if (OnTimeUp) OnTimeUp();
}
