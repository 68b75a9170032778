/*
 * Runs a tutorial step that ends with a press: it points the hand at the target and listens to the
 * target's Button, if it has one. StartAction subscribes and starts the pointer; a press, or a
 * call from outside, leads to OnActionCompleted, which hides the hand and unsubscribes. The
 * listener token and the button it belongs to are kept together, so StopListening can be called at
 * any time and more than once.
 */
#include "tutorial/ClickActionController.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/HandTutorialPointerController.h"

// Opposite corners are averaged: (100, 200) and (300, 260) give (200, 230).
platform::Vector3 ClickActionController::GetUIElementCenter(const platform::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

bool ClickActionController::IsStillPossible() const {
    const platform::Transform* target = targetButton.get();
    // A hidden target may be about to show (the level-up panel opens just after the tutorial
    // moves on to its card), so only a button that cannot be pressed makes the step pointless.
    if (!target) return false;
    // A target without a Button still counts as possible, since such a step is completed from
    // outside.
    const platform::Button* button = target->gameObject()->GetComponent<platform::Button>();
    return !button || button->interactable;
}

void ClickActionController::StartAction() {
    if (!targetButton) {
        FailStart("ClickActionController: Aucun bouton assigné !");
        return;
    }
    if (!StartBase()) return;
    StopListening();  // a restart of the same step listens once
    // Kept apart from targetButton, which is public, so that StopListening detaches from the
    // button that was really subscribed to.
    _button = targetButton->gameObject()->GetComponent<platform::Button>();
    if (HandTutorialPointerController* hand = Hand()) {
        hand->Show();
        AnimatePointer();
    }
    if (platform::Button* button = _button.get()) {
        // The listener holds a handle and not a bare this, so a press that comes after the step is
        // gone finds null and does nothing.
        const platform::Handle<ClickActionController> self(this);
        _listener = button->onClick.AddListener([self] {
            if (ClickActionController* action = self.get()) action->OnActionCompleted();
        });
    }
}

platform::Vector3 ClickActionController::TargetScreenPoint() const {
    // The target must exist, because the world branch dereferences it; both callers check
    // targetButton first.
    const platform::Transform* target = targetButton.get();
    const auto* rect = dynamic_cast<const platform::RectTransform*>(target);
    return rect ? GetUIElementCenter(*rect) : ScreenPointOf(target->position());
}

void ClickActionController::AnimatePointer() {
    HandTutorialPointerController* hand = Hand();
    if (!hand || !targetButton) return;
    // The old tween is ended first, or two of them would pull the hand to different places.
    handAnimation.Kill();
    handAnimation = PointHandAt(*hand, TargetScreenPoint());
}

void ClickActionController::Describe(nlohmann::json& out) const {
    TutorialActionController::Describe(out);
    if (!targetButton) return;
    const platform::Vector3 p = TargetScreenPoint();
    out["target"] = {p.x, p.y};
}

void ClickActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    if (HandTutorialPointerController* hand = Hand()) {
        handAnimation.Kill(false);
        hand->Hide();
    }
    // On a press this runs inside the button's own onClick, so the listener is removed while the
    // event is being raised.
    StopListening();
}

void ClickActionController::StopListening() {
    // Zero stands for no subscription, which makes repeated calls harmless. The token is cleared
    // even when the button no longer exists.
    if (_listener == 0) return;
    if (platform::Button* button = _button.get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void ClickActionController::OnDestroy() { StopListening(); }
