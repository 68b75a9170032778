#pragma once
// The drawing back end, as renderers and UI see it: textures and triangle submission in screen
// pixels (origin top-left, y down, as the back end draws). Submissions are drawn in call order;
// consecutive submissions with the same texture, blend mode and clip are batched into one
// geometry call (the world renderer orders its items so that such runs are long: DrawBatcher.h).
// Triangles may reach beyond the screen, be any size and carry any texture: when SDL's software
// rasteriser draws, the back end clips and cuts them within its limits first (SoftwareRaster.h),
// and triangles with a coordinate that is not a number are left out. On the null back end every
// call is accepted and nothing is drawn.
//
// Which back end is current is chosen by Renderer::Init (Renderer.h); before that, and after
// Renderer::Shutdown, it is the null back end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

struct Vertex2D {
    Vector2 position;  // pixels, top-left origin
    Color color;
    Vector2 uv;        // 0..1 over the texture
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // top-left origin
    bool operator==(const PixelRect&) const = default;
};

enum class BlendMode {
    Alpha,     // straight alpha: src * a + dst * (1 - a)
    Additive,  // src * a + dst (glows, sparks)
};

class Graphics {
public:
    // RGBA, 8 bits per channel, rows top to bottom. Returns null on the null back end.
    static TexturePtr CreateTexture(int width, int height, const std::uint8_t* rgba);
    // Replaces a w x h region (top-left at x, y) of a texture made by the current back end;
    // false when the texture is dead or the region does not fit. Draws already submitted this
    // frame keep the pixels they were submitted with.
    static bool UpdateTexture(const Texture& texture, int x, int y, int w, int h, const std::uint8_t* rgba);
    // texture may be null: the triangles are drawn in plain vertex colour. Indices refer to
    // `vertices` (0-based). A texture made by an earlier back end draws nothing.
    // A textured quad goes as four corners counter-clockwise from its bottom-left on screen, as
    // triangles (0, 1, 2) and (0, 2, 3). SDL 2.26's software renderer turns some corner orders of
    // an upright quad (top-left first, or bottom-left, top-left, top-right, bottom-right) into a
    // blit, flipped for some, whose edges round differently from triangles'; this order keeps
    // every quad on the triangle path, like the pieces SoftwareRaster.h cuts.
    static void Submit(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha);
    // Clipping for scroll views: submissions until the matching PopClip are cut to the rect
    // (intersected with the clip already in force).
    static void PushClip(const PixelRect& rect);
    static void PopClip();
    // False on the null back end: callers may skip building geometry.
    static bool drawing();

    // Rises each time a back end starts. Caches of textures keep the generation they were made
    // in and make their textures again when it has changed.
    static int generation();
    // Geometry calls sent to the back end since the last Renderer::RenderWorld began (world and
    // UI together); 0 on the null back end.
    static int geometryCallsThisFrame();
};

}  // namespace platform
