#pragma once
// The world renderer and the choice of drawing back end (static; the components that are drawn
// derive from RendererComponent).
//
// Back ends:
//   Null      headless: nothing is made or drawn, RenderWorld returns at once. The default before
//             Init and after Shutdown.
//   Software  an SDL software renderer on an offscreen surface of Screen size (set the size with
//             Screen::SetSize before Init). Needs no video device: pixel-identical PNGs on every
//             machine, for screenshots and tests.
//   Window    the app's SDL window: an accelerated renderer with vsync (software on the window
//             if none is offered); the 9:16 screen is letterboxed in the window, and Screen takes
//             the size of that letterboxed viewport (checked at every RenderWorld).
//
// A frame, as the app runs it (frame step 7 of FrameLoop.h):
//   Renderer::RenderWorld();        clear to the main camera's background, draw the world
//   ... UI draws through Graphics::Submit ...
//   Renderer::SaveScreenshot(path); optional: the whole screen, world and UI
//   Renderer::Present();
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FrameGeometry.h"

struct SDL_Window;

namespace platform {

class Camera;
class RendererComponent;

enum class RendererMode { Null, Software, Window };

struct RenderFrameStats {
    int renderers = 0;  // renderers drawn (in the draw list)
    int items = 0;      // draw items after culling
    int triangles = 0;
};

class Renderer {
public:
    // Replaces the current back end (textures of the previous one go dead and caches make them
    // again on the next load). window is needed by the Window mode only. On failure the error is
    // logged, the Null back end is left in place and false is returned.
    static bool Init(RendererMode mode, SDL_Window* window = nullptr);
    static void Shutdown();
    static RendererMode mode() { return _mode; }
    // The SDL renderer's name ("software", "opengl", ...), or "null".
    static std::string backendName();

    static void RenderWorld();
    static void Present();
    // PNG of the whole screen as drawn so far this frame; false (logged) on the Null back end or
    // if the file cannot be written. Missing parent folders are made.
    static bool SaveScreenshot(const std::string& path);
    // The screen's pixels as drawn so far, RGBA rows top to bottom; false on the Null back end.
    static bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // The frame's renderers in drawing order (RendererComponent.h), for the given camera.
    static std::vector<RendererComponent*> CollectDrawList(const Camera& camera);
    // The frame's geometry for the camera, in screen pixels, without drawing it (any back end).
    static void BuildFrame(const Camera& camera, FrameGeometry& out);
    static const RenderFrameStats& lastFrameStats() { return _stats; }

    // A point of the window (SDL's mouse and touch coordinates, top-left origin) to Screen
    // coordinates (bottom-left origin, letterbox removed).
    static Vector2 WindowToScreenPoint(const Vector2& windowPoint);

private:
    static inline RendererMode _mode = RendererMode::Null;
    static inline RenderFrameStats _stats;
};

}  // namespace platform
