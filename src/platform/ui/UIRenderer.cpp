/*
 * Updates the canvases, collects their graphics in drawing order and draws each one, changing the
 * clip between neighbours where it differs.
 */
#include "platform/ui/UIRenderer.h"

#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Rounds outwards so that partly covered pixels stay inside the clip: x from 10.4 to 20.2 becomes
// 10 to 21, a width of 11.
PixelRect ToPixels(const Rect& r) {
    const float h = static_cast<float>(Screen::height());
    const int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    const int y0 = static_cast<int>(std::floor(h - r.yMax())), y1 = static_cast<int>(std::ceil(h - r.yMin()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void UIRenderer::Draw() {
    Canvas::ForceUpdateCanvases();
    if (!Graphics::drawing() || !Renderer::frameDrawn()) return;
    static std::vector<UIElement> elements;  // kept between frames
    CanvasWalker::Collect(elements);
    std::optional<Rect> clip;
    for (const UIElement& e : elements) {
        // The old clip is popped before the new one is pushed, so at most one from this loop is
        // active and a single pop after it is enough.
        if (e.clip != clip) {
            if (clip) Graphics::PopClip();
            if (e.clip) Graphics::PushClip(ToPixels(*e.clip));
            clip = e.clip;
        }
        e.graphic->Draw({e.alpha, e.canvasScale});
    }
    if (clip) Graphics::PopClip();
}

}  // namespace platform
