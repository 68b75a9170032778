/*
 * Runs a tutorial step in which the player drags an element to an end point. StartAction puts the
 * element on its start, sets the hand looping and subscribes to the element's DragHandler, whose
 * drop event leads to OnActionCompleted. Completion stops the hand and unsubscribes; destruction
 * drops the subscription too.
 */
#include "tutorial/DragActionController.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "tutorial/DragHandler.h"
#include "tutorial/HandTutorialPointerController.h"

namespace {
constexpr float DRAG_DURATION = 1.f;
}  // namespace

void DragActionController::StartAction() {
    if (!targetElement || !startPoint || !endPoint) {
        FailStart("DragActionController: Missing references!");
        return;
    }
    if (!StartBase()) return;
    targetElement->SetAnchoredPosition(startPoint->anchoredPosition());
    if (HandTutorialPointerController* hand = Hand()) {
        hand->Show();
        AnimatePointer();
    }
    // Must precede the new lookup, because the old token belongs to the handler still held in
    // _dragHandler.
    Unsubscribe();  // a restart of the same step subscribes once
    _dragHandler = targetElement->gameObject()->GetComponent<DragHandler>();
    if (DragHandler* handler = _dragHandler.get()) {
        const platform::Handle<DragActionController> self(this);
        _subscription = handler->OnDragCompleted.AddListener([self] {
            if (DragActionController* action = self.get()) action->OnActionCompleted();
        });
    }
}

void DragActionController::AnimatePointer() {
    HandTutorialPointerController* hand = Hand();
    if (!hand || !endPoint) return;
    dragAnimation.Kill();
    hand->FacePoint(endPoint->position());
    // The tween starts from the hand's present place, not from startPoint, and Yoyo brings it back
    // there: one full round takes 2 s.
    dragAnimation = platform::TransformTweens::Move(hand->transform(), endPoint->position(), DRAG_DURATION)
                        .SetLoops(-1, platform::LoopType::Yoyo)
                        .SetEase(platform::Ease::InOutSine);
}

void DragActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    dragAnimation.Kill();
    if (HandTutorialPointerController* hand = Hand()) hand->Hide();
    Unsubscribe();
}

void DragActionController::Unsubscribe() {
    // Zero stands for no subscription, so a second call does nothing, as when destruction follows
    // completion.
    if (_subscription == 0) return;
    if (DragHandler* handler = _dragHandler.get()) handler->OnDragCompleted.RemoveListener(_subscription);
    _subscription = 0;
}

void DragActionController::OnDestroy() { Unsubscribe(); }
