#pragma once
// Tutorial step: a message in the panel and the hand pointing at a button; pressing the button
// completes the step. The sequencer moves on at the press, while this step's panel is still
// fading out; when that fade ends the panel is hidden (unless the next step has shown its own
// message, see TutorialController).
//
// Not possible any more (the step completes at once): the button is missing or not interactable
// (a hidden one may be about to show, so hiding alone does not count).
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialActionController.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

class ClickWithTextActionController : public TutorialActionController {
public:
    platform::Handle<platform::Button> targetButton;
    std::string message;
    platform::Tween handAnimation;

    void StartAction() override;
    void OnActionCompleted() override;
    bool IsStillPossible() const override;
    const char* KindName() const override { return "ClickWithText"; }
    void OnDestroy() override;

    platform::Button* GetTargetButton() const { return targetButton.get(); }
    // As the click action's pointer, with the button's centre as the goal.
    void AnimatePointer();
    static platform::Vector3 GetUIElementCenter(const platform::RectTransform& rectTransform);

private:
    void StopListening();

    platform::Handle<platform::Button> _listenedButton;
    platform::ListenerToken _listener = 0;
};
