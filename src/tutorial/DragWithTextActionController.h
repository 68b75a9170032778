#pragma once
// Tutorial step: a message in the panel (none when the message is empty) and the hand moving from
// a start point to an end point, again and again from the start. The game accepts the gesture
// itself (a link formed between two slots) and calls TutorialController::ValidateCurrentDrag;
// the step completes when the panel has faded out, 0.5 s later. The points are UI elements
// (their positions are screen points already) or, with isWorld..., world objects shown where
// the main camera sees them.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialActionController.h"

class DragWithTextActionController : public TutorialActionController {
public:
    platform::Handle<platform::Transform> startPointTransform;
    bool isWorldStartPoint = false;
    platform::Handle<platform::Transform> endPointTransform;
    bool isWorldEndPoint = false;
    std::string message;
    platform::Tween dragAnimation;

    void StartAction() override;
    void OnActionCompleted() override;
    const char* KindName() const override { return "DragWithText"; }
    // Adds the gesture the hand shows: "dragFrom" and "dragTo", screen points.
    void Describe(nlohmann::json& out) const override;

    void AnimatePointer();
    // Accepts the gesture once: the hand goes, the panel fades out, then the step completes.
    // Nothing on a step already validated or completed.
    void ValidateDrag();

private:
    platform::Vector3 StartScreenPoint() const;
    platform::Vector3 EndScreenPoint() const;

    bool _validated = false;
};
