#pragma once
// Tutorial step: a draggable element (with a DragHandler) is put on startPoint, the hand moves
// to endPoint and back for ever, and the step completes when the DragHandler reports a drop on
// its end point. Without targetElement, startPoint or endPoint it logs an error and stays idle.
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialActionController.h"

class DragHandler;

class DragActionController : public TutorialActionController {
public:
    platform::Handle<platform::RectTransform> targetElement;
    platform::Handle<platform::RectTransform> startPoint;
    platform::Handle<platform::RectTransform> endPoint;
    platform::Tween dragAnimation;

    void StartAction() override;
    void OnActionCompleted() override;
    const char* KindName() const override { return "Drag"; }
    void OnDestroy() override;

    // From where the hand stands to endPoint's position, 1 s each way, back and forth for ever.
    void AnimatePointer();

private:
    void Unsubscribe();

    platform::Handle<DragHandler> _dragHandler;
    platform::ListenerToken _subscription = 0;
};
