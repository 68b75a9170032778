/*
 * Works out a UI element's tinted colour and its default hit area, the rectangle of its object's
 * RectTransform.
 */
#include "platform/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
    return {color.r * transitionTint.r, color.g * transitionTint.g, color.b * transitionTint.b,
            color.a * transitionTint.a * ctx.alpha};
}

bool Graphic::IsRaycastHit(const Vector2& screen) const {
    // Null when the object has a plain Transform; there is no area to hit then, so the answer is
    // false.
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen);
}

void Graphic::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["color"] = nlohmann::json::array({color.r, color.g, color.b, color.a});
    out["raycastTarget"] = raycastTarget;
}

}  // namespace platform
