#pragma once
// The world renderer and the choice of drawing back end (static; the components that are drawn
// derive from RendererComponent).
//
// Back ends:
//   Null      headless: nothing is made or drawn, RenderWorld returns at once. The default before
//             Init and after Shutdown.
//   Software  an SDL software renderer on an offscreen surface. The surface is the size Screen
//             has when Init is called (the window size a headless run pretends to have, set
//             with Screen::SetSize before Init). Needs no video device: pixel-identical PNGs on
//             every machine, for screenshots and tests.
//   Window    the app's SDL window: an accelerated renderer with vsync (software on the window
//             if none is offered).
// Both drawing back ends letterbox the 9:16 screen the same way: black bars around the largest
// centred 9:16 rectangle of the surface or window, and Screen takes that rectangle's size (checked
// at every RenderWorld). So a headless run and a window of the same size lay out alike.
//
// A frame, as the app runs it (frame step 7 of FrameLoop.h):
//   Renderer::RenderWorld();        clear to the main camera's background, draw the world
//   ... UI draws through Graphics::Submit ...
//   Renderer::SaveScreenshot(path); optional: the whole output, bars, world and UI
//   Renderer::Present();
//
// Drawing on demand (headless runs that only write a few screenshots): with SetDrawOnDemand(true)
// a frame is drawn only if RequestFrame() was called before its RenderWorld. On the other frames
// RenderWorld, the UI's drawing and Present do nothing (frameDrawn() is false); everything else
// of the frame, UI layout included, runs as usual. The request is used up by that frame's
// Present; a screenshot saved after it (before the next RenderWorld) has that frame's pixels.
// SaveScreenshot after a frame that was not drawn warns (the pixels are an older frame's).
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
    int batches = 0;    // groups of items sharing a texture and blend mode (DrawBatcher.h)
    int drawCalls = 0;  // geometry calls the world took on the back end (0 on the null back end)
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

    // Called at the start of every RenderWorld, drawn or not (the asset loader attaches textures
    // rasterised in the background there). Main thread.
    static void AddFrameStartHook(void (*hook)());

    // Frames presented since the program started (drawn ones only).
    static long long presentedFrames() { return _presented; }

    static void SetDrawOnDemand(bool onDemand);
    static bool drawOnDemand() { return _onDemand; }
    // This frame's pixels are needed: call before the frame's RenderWorld (e.g. before the
    // FrameLoop::Step after which a screenshot is saved).
    static void RequestFrame() { _requested = true; }
    // Whether the current frame is drawn: false on the null back end and, on demand, after a
    // RenderWorld that was not requested.
    static bool frameDrawn();
    // PNG of the whole screen as drawn so far this frame; false (logged) on the Null back end or
    // if the file cannot be written. Missing parent folders are made.
    static bool SaveScreenshot(const std::string& path);
    // The screen's pixels as drawn so far, RGBA rows top to bottom; false on the Null back end.
    static bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // The frame's renderers in drawing order (RendererComponent.h), for the given camera.
    static std::vector<RendererComponent*> CollectDrawList(const Camera& camera);
    // The frame's geometry for the camera, in screen pixels, without drawing it (any back end).
    static void BuildFrame(const Camera& camera, FrameGeometry& out);
    // The order the frame's items are sent in and the number of batches (DrawBatcher.h).
    static int BatchOrder(const FrameGeometry& frame, std::vector<int>& order);
    static const RenderFrameStats& lastFrameStats() { return _stats; }

    // A point of the window (SDL's mouse and touch coordinates, top-left origin) to Screen
    // coordinates (bottom-left origin, letterbox removed).
    static Vector2 WindowToScreenPoint(const Vector2& windowPoint);
    // The inverse: a Screen point to the window's coordinates.
    static Vector2 ScreenToWindowPoint(const Vector2& screenPoint);

private:
    static inline RendererMode _mode = RendererMode::Null;
    static inline RenderFrameStats _stats;
    static inline std::vector<void (*)()> _frameStartHooks;
    static inline long long _presented = 0;
    static inline bool _onDemand = false;
    static inline bool _requested = false;
    static inline bool _drawing = false;  // the last RenderWorld drew
};

}  // namespace platform
