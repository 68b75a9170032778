/*
 * Runs a tutorial step that shows a message, points the hand at a button and waits for its press.
 * StartAction places the panel clear of the button before showing it, then starts the hand and
 * subscribes. The press hides the hand and stops the listening at once, while the panel fades out
 * and is switched off by a callback later. _listener and _listenedButton belong together and are
 * set and used as a pair.
 */
#include "tutorial/ClickWithTextActionController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialController.h"

platform::Vector3 ClickWithTextActionController::GetUIElementCenter(const platform::RectTransform& rectTransform) {
    return ClickActionController::GetUIElementCenter(rectTransform);
}

// The target is the Button itself, so unlike in the plain click step a missing one leaves nothing
// that could be pressed.
bool ClickWithTextActionController::IsStillPossible() const {
    const platform::Button* button = targetButton.get();
    return button && button->interactable;  // a hidden target may be about to show
}

void ClickWithTextActionController::StartAction() {
    if (!targetButton) {
        FailStart("ClickWithTextActionController: Aucun bouton assigné !");
        return;
    }
    if (!StartBase()) return;
    TutorialController* tutorial = Tutorial();
    // Without a rectangle there is no button centre to avoid, and the panel is placed by keepClear
    // alone.
    platform::RectTransform* rect = targetButton->rectTransform();
    if (tutorial) {
        tutorial->PlacePanelClearOf(rect ? std::vector<platform::Vector3>{GetUIElementCenter(*rect)}
                                         : std::vector<platform::Vector3>{},
                                    keepClear);
        tutorial->ShowPanel(message);
    }
    if (HandTutorialPointerController* hand = Hand()) {
        hand->Show();
        AnimatePointer();
    }
    StopListening();  // a restart of the same step listens once
    const platform::Handle<ClickWithTextActionController> self(this);
    // Set only after StopListening, which still needs the previous button to remove the old
    // listener. Being a copy, it stays right if targetButton is changed while the step runs.
    _listenedButton = targetButton;
    _listener = targetButton->onClick.AddListener([self] {
        if (ClickWithTextActionController* action = self.get()) action->OnActionCompleted();
    });
}

void ClickWithTextActionController::AnimatePointer() {
    HandTutorialPointerController* hand = Hand();
    platform::Button* button = targetButton.get();
    platform::RectTransform* rect = button ? button->rectTransform() : nullptr;
    // No rectangle means no goal; the hand then stays shown where it stands.
    if (!hand || !rect) return;
    const platform::Vector3 goal = GetUIElementCenter(*rect);
    handAnimation.Kill();
    handAnimation = PointHandAt(*hand, goal);
}

void ClickWithTextActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    handAnimation.Kill();
    if (HandTutorialPointerController* hand = Hand()) hand->Hide();
    if (TutorialController* tutorial = Tutorial()) {
        // The fade ends after this method has returned, so the callback looks the controller up
        // again through a handle and skips the panel if it has gone.
        const platform::Handle<TutorialController> tutorialHandle(tutorial);
        tutorial->FadePanelOut(this, [this, tutorialHandle] {
            if (TutorialController* t = tutorialHandle.get())
                if (platform::CanvasGroup* group = t->canvasGroup.get()) group->gameObject()->SetActive(false);
            IsActionCompleted = true;
        });
    }
    // Done at the press and not at the end of the fade, so a second press on the same button
    // during the fade does not complete the step again.
    StopListening();
}

void ClickWithTextActionController::StopListening() {
    if (_listener == 0) return;
    // The button may have been destroyed before the step; then there is nothing to detach from.
    if (platform::Button* button = _listenedButton.get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void ClickWithTextActionController::OnDestroy() { StopListening(); }
