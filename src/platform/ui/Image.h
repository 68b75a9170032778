#pragma once
// A sprite (or a plain colour when there is none) stretched over the element's rectangle.
//   Simple  the whole sprite over the rectangle (or fitted inside it with preserveAspect).
//   Sliced  nine-slice: the sprite's borders (authored pixels = canvas units, times
//           pixelsPerUnitMultiplier) keep their size, the middle stretches; borders wider than the
//           rectangle shrink together.
//   Filled  the part fillAmount (0..1) of the sprite, from the fill origin: horizontal fills from
//           the left (origin 0) or the right (1), vertical from the bottom (0) or the top (1).
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.f;

    // Sizes the rectangle to the sprite's authored size (canvas units).
    void SetNativeSize();

    // The local rectangle the image covers (preserveAspect applied; the fill not).
    Rect DrawnRect() const;

    void Draw(const UIDrawContext& ctx) const override;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
