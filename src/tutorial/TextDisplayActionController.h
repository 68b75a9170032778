#pragma once
// Tutorial step: a message in the panel, over the dimmed backdrop when isBackgroundDisplayed.
// With canStopWithClick the message ends with a smaller "Tap to continue..." and the first tap
// anywhere fades the panel out; the step completes when the fade ends (0.5 s after the tap).
// Without it the step never completes by itself: the chain goes on only when the game moves the
// action number and calls TutorialController::OnStart, and the message stays until another step
// changes or hides it.
#include <string>

#include "platform/core/Object.h"
#include "tutorial/TutorialActionController.h"

class TextDisplayActionController : public TutorialActionController {
public:
    static constexpr const char* TAP_TO_CONTINUE = " <size=60%>Tap to continue...</size>";
    static constexpr float BACKGROUND_FADE_DURATION = 0.5f;

    bool canStopWithClick = true;
    std::string message;

    void StartAction() override;
    void OnActionCompleted() override;
    const char* KindName() const override { return "Text"; }

    // Waits for a frame in which the primary pointer goes down, then fades the panel out and
    // completes the step. Runs on this step's object, or on the tutorial's when this one is
    // inactive (a step found on an inactive object is still played).
    platform::Routine WaitForClick();

private:
    static platform::Routine WaitForClickOf(platform::Handle<TextDisplayActionController> self);

    platform::Handle<platform::Behaviour> _waitOwner;
    platform::RoutineId _wait;
};
