#pragma once
// Base of the widgets the player works (Button, Slider, InputField): the interactable switch and
// the colour-tint transition on a target graphic (normal, pressed while the pointer holds it,
// disabled while not interactable). The tint multiplies the graphic's own colour; it is applied
// by the canvas update each frame, before events and before drawing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RectTransform;

class Selectable : public Behaviour {
public:
    Selectable() { AddKind(ComponentKind::Selectable); }
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // The graphic that shows the transition; none: the first graphic on this object.
    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    // interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Held by the pointer now (pressed and not turned into a drag).
    bool IsPressed() const;
    RectTransform* rectTransform() const;

    // Engine (canvas update): the transition tint, and whatever a widget derives from its state.
    virtual void UpdateVisuals();

    void Describe(nlohmann::json& out) const override;

protected:
    Graphic* ResolvedTargetGraphic() const;
};

}  // namespace platform
