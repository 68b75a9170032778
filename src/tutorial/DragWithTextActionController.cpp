/*
 * Runs a tutorial step that demonstrates a drag: the hand travels from one point to another over
 * and over while a message is shown. It does not detect the gesture itself but waits for
 * ValidateDrag. That call hides the hand and starts the panel's fade, and OnActionCompleted
 * follows when the fade is over. Both points are turned into screen points when needed, projected
 * only if marked as world objects.
 */
#include "tutorial/DragWithTextActionController.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialController.h"

namespace {
constexpr float DRAG_DURATION = 1.f;
}  // namespace

// Dereferences the handle unchecked, as EndScreenPoint does, so callers test both points first.
platform::Vector3 DragWithTextActionController::StartScreenPoint() const {
    const platform::Vector3 p = startPointTransform->position();
    return isWorldStartPoint ? ScreenPointOf(p) : p;
}

platform::Vector3 DragWithTextActionController::EndScreenPoint() const {
    const platform::Vector3 p = endPointTransform->position();
    return isWorldEndPoint ? ScreenPointOf(p) : p;
}

void DragWithTextActionController::Describe(nlohmann::json& out) const {
    TutorialActionController::Describe(out);
    if (!startPointTransform || !endPointTransform) return;
    const platform::Vector3 from = StartScreenPoint(), to = EndScreenPoint();
    out["dragFrom"] = {from.x, from.y};
    out["dragTo"] = {to.x, to.y};
}

void DragWithTextActionController::StartAction() {
    if (!startPointTransform || !endPointTransform) {
        FailStart("DragWithTextActionController: Missing references!");
        return;
    }
    if (!StartBase()) return;
    TutorialController* tutorial = Tutorial();
    if (tutorial) {
        // Both ends of the gesture are given, so that the panel covers neither of them.
        tutorial->PlacePanelClearOf({StartScreenPoint(), EndScreenPoint()}, keepClear);
        tutorial->ShowPanel(message);
    }
    if (HandTutorialPointerController* hand = Hand()) {
        hand->Show();
        AnimatePointer();
    }
    // ShowPanel has run for an empty message too, so the panel is put away again here.
    if (tutorial && message.empty()) tutorial->HidePanel();
}

void DragWithTextActionController::AnimatePointer() {
    HandTutorialPointerController* hand = Hand();
    if (!hand || !startPointTransform || !endPointTransform) return;
    dragAnimation.Kill();
    hand->FacePoint(EndScreenPoint());
    // The hand is set on the start before the tween is made, because the tween runs from where the
    // hand stands and each restart returns there. Both points are computed once, so the hand does
    // not follow a point that moves later.
    hand->transform().SetPosition(StartScreenPoint());
    dragAnimation = platform::TransformTweens::Move(hand->transform(), EndScreenPoint(), DRAG_DURATION)
                        .SetLoops(-1, platform::LoopType::Restart)
                        .SetEase(platform::Ease::InOutSine);
}

void DragWithTextActionController::ValidateDrag() {
    // _validated covers the time of the fade, when the gesture has been accepted but
    // IsActionCompleted may not be set yet. A second link formed in that time changes nothing.
    if (IsActionCompleted || _validated) return;
    _validated = true;
    dragAnimation.Kill();
    if (HandTutorialPointerController* hand = Hand()) hand->Hide();
    // Without a controller there is no panel to wait for, and the step completes at once.
    if (TutorialController* tutorial = Tutorial())
        tutorial->FadePanelOut(this, [this] { OnActionCompleted(); });
    else
        OnActionCompleted();
}

void DragWithTextActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    // Repeated from ValidateDrag because this method is public and can be reached without it.
    dragAnimation.Kill();
    if (TutorialController* tutorial = Tutorial()) tutorial->HidePanel();
}
