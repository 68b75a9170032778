#pragma once
// Draws the canvases over the world (frame step 7, after the world's renderers): a canvas update
// first (Canvas::ForceUpdateCanvases: the frame's one UI layout), then every graphic in drawing
// order (CanvasWalker), with the scroll views' clips. The layout happens on every frame; the
// drawing is skipped on a frame the renderer does not draw (null back end, or drawing on demand
// without a request: Renderer.h), so scripts still find elements where they would be drawn.
namespace platform {

class UIRenderer {
public:
    static void Draw();
};

}  // namespace platform
