#pragma once
// Base of every tutorial step. A step is a behaviour on a scene object, numbered by actionIndex;
// the TutorialController plays the steps of its scene in the order of those numbers, calling
// StartAction() and then waiting until IsActionCompleted is true.
//
// Contracts:
//  - An action serves once per scene: IsActionCompleted is never reset.
//  - The base start pauses the scene's active match timer, the base completion sets
//    IsActionCompleted and resumes that timer; every kind begins its own StartAction and
//    OnActionCompleted with the base's (StartBase for the start, see below).
//  - A step whose request can no longer be met (IsStillPossible() false at the start: a tour
//    replayed after the game was quit must not buy or swap twice) logs an info line and
//    completes at once; the sequencer then moves on to the next number.
//  - A step that cannot start for want of its references logs its error and stays incomplete
//    (HasStartFailed()); the sequencer then switches every button back on so that the screen is
//    never left with nothing pressable.
//  - The TutorialController is looked up at Awake (an inactive one included) and again on first
//    use, because an action on an inactive object is started without having been awoken.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

class HandTutorialPointerController;
class TutorialController;

class TutorialActionController : public platform::Behaviour {
public:
    bool isBackgroundDisplayed = false;
    std::int32_t actionIndex = 0;
    // What the step's message talks about, which its speech panel must leave in sight.
    std::vector<platform::Handle<platform::RectTransform>> keepClear;
    bool IsActionCompleted = false;

    void Awake() override;

    virtual void StartAction();
    virtual void OnActionCompleted();
    // Whether what the step asks for can still be done; false makes the start complete it at once.
    virtual bool IsStillPossible() const { return true; }

    bool HasStarted() const { return _actionStarted; }
    bool HasStartFailed() const { return _startFailed; }
    // Short name of the kind, for the dump and the log ("Click", "Text", ...).
    virtual const char* KindName() const { return "Action"; }

    // A world position as the main camera puts it on the screen (z = 0): the hand and the panel are
    // screen-space elements. Without a main camera the point's x and y are taken as they are.
    static platform::Vector3 ScreenPointOf(const platform::Vector3& world);

    void Describe(nlohmann::json& out) const override;

protected:
    // The base start: marks the action started, and either completes it at once (not possible
    // any more: false is returned and the caller does nothing more) or pauses the match timer.
    bool StartBase();
    // The missing-references path: logs the error; the action stays idle and incomplete.
    void FailStart(const std::string& error);

    TutorialController* Tutorial();
    // The tutorial's hand, or null when there is none.
    HandTutorialPointerController* Hand();
    // The click steps' pointer: the hand starts 2 % of the screen's width and height beside the
    // goal (screen coordinates) and moves onto it over 0.5 s and back, without end (in-out sine),
    // shown on every update. The returned tween is the hand's animation.
    platform::Tween PointHandAt(HandTutorialPointerController& hand, const platform::Vector3& goal);

    platform::Handle<TutorialController> _tutorialController;

private:
    bool _actionStarted = false;
    bool _startFailed = false;
};
