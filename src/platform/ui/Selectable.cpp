/*
 * Works out whether a widget can be used and whether the pointer holds it, and turns that into the
 * tint of its target graphic. No state is kept between calls, so UpdateVisuals has to run again
 * for a change to show.
 */
#include "platform/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

bool Selectable::IsPressed() const {
    const GameObject* pressed = EventSystem::pressedObject();
    return pressed && pressed == gameObject();
}

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Graphic* Selectable::ResolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::UpdateVisuals() {
    Graphic* g = ResolvedTargetGraphic();
    if (!g) return;
    // Tested first because IsInteractable is false here as well: a switched-off widget goes back
    // to the normal tint instead of the disabled one.
    if (!isActiveAndEnabled())
        g->transitionTint = colors.normalColor;
    else if (!IsInteractable())
        g->transitionTint = colors.disabledColor;
    else
        g->transitionTint = IsPressed() ? colors.pressedColor : colors.normalColor;
}

void Selectable::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["interactable"] = interactable;
}

}  // namespace platform
