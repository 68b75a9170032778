#pragma once
// A button: onClick runs when the player presses and releases on it (see EventSystem.h) while
// it is interactable. A button that is not interactable still takes the press (what lies below
// gets nothing) but does not click; a disabled Button component takes nothing.
#include "platform/core/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    // Raised on every click of any button, just before that button's onClick (the game's tap
    // sound listens here). Process-wide: a listener stays until removed.
    static inline UIEvent<Button&> onAnyClick;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
