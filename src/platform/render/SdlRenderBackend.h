#pragma once
// Engine internal: the SDL back end behind Graphics and Renderer. Two flavours:
//   software  an SDL software renderer drawing into an offscreen surface of the given output
//             size; needs no video device (SDL_VIDEODRIVER may be "dummy" or unset),
//             pixel-identical everywhere.
//   window    an accelerated renderer with vsync on the app's window (software on that window if
//             no accelerated one is offered).
// Both letterbox the 9:16 screen inside their output the same way (black bars around the largest
// centred 9:16 rectangle) and give Screen that rectangle's size.
// Whenever SDL's software rasteriser does the drawing (either flavour), submissions go through
// software_raster::MakeSafe first (SoftwareRaster.h): it overflows on large textured triangles.
// Only one back end exists at a time (Current()); none means the null back end.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/SoftwareRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlRenderBackend {
public:
    // Null when the renderer could not be made (the error is logged).
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(int width, int height);
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window);
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    static SdlRenderBackend* Current() { return _current; }
    // Makes `backend` current (or none); the previous one is destroyed, its textures go dead.
    static void SetCurrent(std::unique_ptr<SdlRenderBackend> backend);
    static int generation() { return _generation; }

    TexturePtr CreateTexture(int width, int height, const std::uint8_t* rgba);
    bool UpdateTexture(const Texture& texture, int x, int y, int w, int h, const std::uint8_t* rgba);
    void Submit(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                BlendMode blend);
    void PushClip(const PixelRect& rect);
    void PopClip();

    // Starts a frame: fits the screen into the output, paints the letterbox bars black and the
    // screen in `background`, resets the call counter.
    void BeginFrame(const Color& background);
    // Sends the open batch to SDL (one geometry call if it holds anything).
    void Flush();
    void Present();
    // The output's pixels (the whole window or surface, bars included), RGBA rows top to bottom,
    // after everything submitted so far.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    int geometryCalls() const { return _geometryCalls; }
    bool software() const { return _software; }
    const char* rendererName() const;
    // The screen's place inside the window, in the window's coordinates (those of SDL's mouse and
    // touch events); inside the surface for the software flavour.
    PixelRect viewportInWindow() const;
    // The whole output in pixels.
    PixelRect output() const { return _output; }

private:
    struct SdlTexture;
    SdlRenderBackend() = default;
    void ApplyClip();
    void UpdateViewport();
    void Forget(SdlTexture* texture);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // software flavour's target
    SDL_Window* _window = nullptr;
    bool _software = true;
    bool _softwareRaster = true;  // SDL's software rasteriser draws (see SoftwareRaster.h)
    PixelRect _output;    // the whole surface or window, in output pixels
    PixelRect _viewport;  // the letterboxed screen, in output pixels

    // The open batch: consecutive submissions with the same texture and blend mode.
    std::vector<software_raster::Vertex> _vertices;
    std::vector<software_raster::Vertex> _incoming;  // one submission, converted
    software_raster::Scratch _scratch;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::Alpha;

    std::vector<PixelRect> _clips;  // each already intersected with the one below
    std::vector<SdlTexture*> _textures;  // live textures, made dead when this back end goes
    int _geometryCalls = 0;

    static inline SdlRenderBackend* _current = nullptr;
    static inline std::unique_ptr<SdlRenderBackend> _owned;
    static inline int _generation = 0;
};

}  // namespace platform
