/*
 * Gives the steps their common start and completion, the lookup of the tutorial and its hand, and
 * the hand's endless pointing movement. A derived step calls StartBase first and goes on only if
 * it returns true; completion raises the flag that the sequencer polls.
 */
#include "tutorial/TutorialActionController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "menus/TimerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialController.h"

void TutorialActionController::Awake() { Tutorial(); }

TutorialController* TutorialActionController::Tutorial() {
    // A successful search is kept in the handle; a failed one, or a tutorial since destroyed,
    // leads to a new search at the next call.
    if (!_tutorialController) _tutorialController = gameObject()->scene().FindObjectOfType<TutorialController>(true);
    return _tutorialController.get();
}

HandTutorialPointerController* TutorialActionController::Hand() {
    TutorialController* tutorial = Tutorial();
    return tutorial ? tutorial->handPointer.get() : nullptr;
}

platform::Tween TutorialActionController::PointHandAt(HandTutorialPointerController& hand, const platform::Vector3& goal) {
    constexpr float kPointerDuration = 0.5f;
    constexpr float kPointerOffset = 0.02f;  // share of the screen's width and height
    const platform::Vector3 offset(platform::Screen::width() * kPointerOffset, platform::Screen::height() * kPointerOffset,
                                   0.f);
    hand.FacePoint(goal);
    // The hand must stand at the offset before the tween is made, since the tween runs from there
    // to the goal. On a screen of 1000 by 2000 the offset is (20, 40), so a goal at (300, 500) is
    // approached from (320, 540).
    hand.transform().SetPosition(goal + offset);
    const platform::Handle<HandTutorialPointerController> handHandle(&hand);
    return platform::TransformTweens::Move(hand.transform(), goal, kPointerDuration)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine)
        .OnUpdate(this, [handHandle] {
            if (HandTutorialPointerController* h = handHandle.get()) h->Show();
        });
}

bool TutorialActionController::StartBase() {
    _actionStarted = true;
    if (!IsStillPossible()) {
        platform::Debug::Log(fmt::format("Action {0} ({1}) n'est plus possible : passée.", actionIndex, KindName()));
        // This call is virtual: a derived completion runs although the rest of its StartAction
        // does not. Overrides must therefore cope with a step that has shown nothing and has not
        // paused the timer.
        OnActionCompleted();
        return false;
    }
    if (TutorialController* tutorial = Tutorial())
        if (TimerController* timer = tutorial->timer.get()) timer->PauseTimer();
    return true;
}

void TutorialActionController::StartAction() { StartBase(); }

void TutorialActionController::FailStart(const std::string& error) {
    // The completion flag stays false, so the sequence keeps waiting on this step until something
    // outside completes it or moves the number on.
    _startFailed = true;
    platform::Debug::LogError(error);
}

void TutorialActionController::OnActionCompleted() {
    IsActionCompleted = true;
    if (TutorialController* tutorial = Tutorial())
        if (TimerController* timer = tutorial->timer.get()) timer->ResumeTimer();
}

platform::Vector3 TutorialActionController::ScreenPointOf(const platform::Vector3& world) {
    platform::Camera* camera = platform::Camera::main();
    const platform::Vector3 p = camera ? camera->WorldToScreenPoint(world) : world;
    // The camera's depth is dropped, leaving a flat point for screen-space elements.
    return {p.x, p.y, 0.f};
}

void TutorialActionController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["actionIndex"] = actionIndex;
    out["kind"] = KindName();
    out["started"] = _actionStarted;
    out["completed"] = IsActionCompleted;
    if (_startFailed) out["startFailed"] = true;
}
