#pragma once
// One graphic of a canvas as the walk over the canvases found it (CanvasWalker).
#include <optional>

#include "platform/ui/Rect.h"

namespace platform {

class Graphic;

struct UIElement {
    Graphic* graphic = nullptr;
    float alpha = 1.f;
    float canvasScale = 1.f;
    bool raycastable = true;    // raycastTarget, and no group above stops raycasts
    bool blocksWorld = false;   // a group above has blocksWorld
    std::optional<Rect> clip;   // screen pixels, bottom-left origin
};

}  // namespace platform
