#pragma once
// Draws the canvases over the world (frame step 7, after the world's renderers): a canvas update
// first (Canvas::ForceUpdateCanvases), then every graphic in drawing order (CanvasWalker), with
// the scroll views' clips.
namespace platform {

class UIRenderer {
public:
    static void Draw();
};

}  // namespace platform
