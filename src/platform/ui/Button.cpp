#include "platform/ui/Button.h"

namespace platform {

// Down and up are taken so that the button, and not an object behind it, owns the press; the
// pressed look comes from the event system's state (Selectable::IsPressed).
void Button::OnPointerDown(PointerEventData&) {}
void Button::OnPointerUp(PointerEventData&) {}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onAnyClick.Invoke(*this);
    onClick.Invoke();
}

}  // namespace platform
