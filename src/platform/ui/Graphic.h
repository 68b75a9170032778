#pragma once
// Base of everything the UI draws (Image, Text). A graphic is drawn and hit-tested over its
// object's RectTransform while the object is active, the component enabled and the object below a
// root Canvas.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIDrawContext.h"

namespace platform {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // False: the pointer goes through this graphic to whatever lies below it.
    bool raycastTarget = true;

    // Engine: the tint of a Selectable's transition (pressed, disabled), multiplied into color.
    Color transitionTint = Color::white();

    RectTransform* rectTransform() const;
    // color x transition tint, with the group alpha multiplied into the alpha.
    Color DrawColor(const UIDrawContext& ctx) const;

    // Submits the graphic's triangles (Graphics.h). Called only while Graphics::drawing().
    virtual void Draw(const UIDrawContext& ctx) const = 0;
    // Whether a screen point (pixels, bottom-left origin) hits the graphic: its rectangle.
    virtual bool IsRaycastHit(const Vector2& screen) const;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
