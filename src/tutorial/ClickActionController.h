#pragma once
// Tutorial step: the hand points at something to press and the step waits for the press.
// targetButton is the transform of the thing to press (a UI element, or a world object whose
// screen point is shown); the Button on it, if any, completes the step when pressed, and
// TutorialController::ValidateClickAction completes it from outside (a slot drop, a card).
// The deck screen adds one at run time to a card's button object, with actionIndex and
// targetButton set before the sequencer looks for it.
//
// Not possible any more (the step completes at once): the target is missing, or its button is
// not interactable (a purchase already made, a card already placed).
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialActionController.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

class ClickActionController : public TutorialActionController {
public:
    platform::Handle<platform::Transform> targetButton;
    platform::Tween handAnimation;

    void StartAction() override;
    void OnActionCompleted() override;
    bool IsStillPossible() const override;
    const char* KindName() const override { return "Click"; }
    // Adds "target", the screen point the hand shows.
    void Describe(nlohmann::json& out) const override;
    void OnDestroy() override;

    platform::Button* GetTargetButton() const { return _button.get(); }
    // The hand at the goal plus 2 % of the screen in x and y, moving to the goal and back for
    // ever (0.5 s each way, in-out sine).
    void AnimatePointer();
    // Midpoint of the element's bottom-left and top-right corners, in screen pixels.
    static platform::Vector3 GetUIElementCenter(const platform::RectTransform& rectTransform);

private:
    platform::Vector3 TargetScreenPoint() const;
    void StopListening();

    platform::Handle<platform::Button> _button;
    platform::ListenerToken _listener = 0;
};
