/*
 * Shows a message step and turns the next tap into its completion. StartAction places and fills
 * the panel, then leaves a routine waiting on an active behaviour; the tap fades the panel, and
 * the end of that fade completes the step. The owner and id of the wait are kept so that a restart
 * can stop the earlier one.
 */
#include "tutorial/TextDisplayActionController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"

void TextDisplayActionController::StartAction() {
    if (!StartBase()) return;
    TutorialController* tutorial = Tutorial();
    if (!tutorial) return;
    if (isBackgroundDisplayed)
        if (platform::Image* backdrop = tutorial->background.get()) {
            backdrop->enabled = true;
            platform::UITweens::Fade(*backdrop, 1.f, BACKGROUND_FADE_DURATION);
        }
    tutorial->PlacePanelClearOf({}, keepClear);
    tutorial->ShowPanel(message);
    if (!canStopWithClick) return;
    // ShowPanel has just written the bare message, so the tap hint has to be added after it or it
    // would be overwritten.
    if (platform::Text* text = tutorial->messageText.get()) text->text = message + TAP_TO_CONTINUE;
    // A restart of the same step waits for one tap, not two.
    if (platform::Behaviour* owner = _waitOwner.get()) owner->StopRoutine(_wait);
    platform::Behaviour* owner = gameObject()->activeInHierarchy() ? static_cast<platform::Behaviour*>(this) : tutorial;
    _waitOwner = owner;
    _wait = owner->StartRoutine(WaitForClick());
}

// The coroutine is static and takes a handle because a member coroutine would hold a bare this
// across the wait, which dangles if the step is destroyed meanwhile.
platform::Routine TextDisplayActionController::WaitForClick() { return WaitForClickOf(this); }

platform::Routine TextDisplayActionController::WaitForClickOf(platform::Handle<TextDisplayActionController> self) {
    co_await platform::WaitUntil([] { return platform::Input::GetMouseButtonDown(0); });
    TextDisplayActionController* action = self.get();
    if (!action) co_return;
    TutorialController* tutorial = action->Tutorial();
    // With no tutorial there is no panel to fade, so the step completes at the tap itself.
    if (!tutorial) {
        action->OnActionCompleted();
        co_return;
    }
    const platform::Handle<TutorialController> tutorialHandle(tutorial);
    tutorial->FadePanelOut(action, [self, tutorialHandle] {
        if (TutorialController* t = tutorialHandle.get())
            if (platform::CanvasGroup* group = t->canvasGroup.get()) group->gameObject()->SetActive(false);
        if (TextDisplayActionController* a = self.get()) a->OnActionCompleted();
    });
}

void TextDisplayActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    if (TutorialController* tutorial = Tutorial())
        if (platform::Image* backdrop = tutorial->background.get()) backdrop->enabled = false;
}
