#pragma once
// What the walk over a canvas hands every graphic it draws.
namespace platform {

struct UIDrawContext {
    float alpha = 1.f;        // product of the CanvasGroup alphas above the graphic
    float canvasScale = 1.f;  // screen pixels per canvas unit: text is rasterised at this scale
};

}  // namespace platform
