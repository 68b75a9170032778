/*
 * Draws textured and coloured triangles through an SDL renderer, either on an offscreen surface or
 * in a window. Submit gathers triangles into one pending batch, and Flush sends it as a single
 * geometry call. Whatever changes the state a batch depends on (texture, blend mode, clip, pixels)
 * has to flush first, or triangles already gathered would be drawn with the new state. BeginFrame
 * refits the letterboxed viewport and tells Screen its size. Textures and the back end point at
 * each other, so each side unlinks itself when it is destroyed.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareRaster.h"

namespace platform {

// Flush passes the gathered vertices to SDL by reinterpret_cast, so the layout must stay two
// position floats, four colour bytes and two texture coordinate floats: 8 + 4 + 8 = 20 bytes.
static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex layout");

// A texture can outlive its back end or die before it. If it dies first, Forget must run before
// the handle is destroyed, since a pending batch may still draw with it. If the back end died
// first, owner and handle are both null and nothing is left to do.
struct SdlRenderBackend::SdlTexture final : Texture {
    SDL_Texture* handle = nullptr;
    SdlRenderBackend* owner = nullptr;  // null once the back end is gone
    ~SdlTexture() override {
        if (owner) owner->Forget(this);
        if (handle) SDL_DestroyTexture(handle);
    }
};

namespace {

// Values outside [0, 1] are clamped and the rest rounded to nearest: 0.5 gives 127.5, which
// becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The largest 9:16 rectangle that fits the output, centred: the game's screen.
PixelRect Letterbox(int ow, int oh) {
    // A size of zero, as an output may report, is raised to 1 so that the rectangle is never
    // empty.
    ow = std::max(ow, 1);
    oh = std::max(oh, 1);
    PixelRect vp;
    // Compares ow / oh with 9 / 16 by cross-multiplying, in long long so that large sizes cannot
    // overflow. An output of 1080 x 2400 gives 17280 against 21600, so the width is kept, the
    // height becomes 1920 and y is 240.
    if (static_cast<long long>(ow) * 16 > static_cast<long long>(oh) * 9) {
        vp.h = oh;
        vp.w = std::max(1, static_cast<int>(std::lround(oh * 9.0 / 16.0)));
    } else {
        vp.w = ow;
        vp.h = std::max(1, static_cast<int>(std::lround(ow * 16.0 / 9.0)));
    }
    vp.x = (ow - vp.w) / 2;
    vp.y = (oh - vp.h) / 2;
    return vp;
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Rectangles that do not overlap give a width or height of 0, not a negative one.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void ConfigureHints() {
    // Sprites are drawn scaled and rotated: nearest sampling would make them blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

}  // namespace

// An early return destroys b, whose destructor frees whatever had been made by then.
// UpdateViewport shrinks Screen to the 9:16 part of the requested size.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateSoftware(int width, int height) {
    ConfigureHints();
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b->_surface) {
        Debug::LogError(std::string("Renderer: cannot make the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    b->_renderer = SDL_CreateSoftwareRenderer(b->_surface);
    if (!b->_renderer) {
        Debug::LogError(std::string("Renderer: cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    b->_software = true;
    b->_softwareRaster = true;
    b->UpdateViewport();
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window) {
    ConfigureHints();
    if (!window) {
        Debug::LogError("Renderer: the window mode needs a window");
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->_window = window;
    b->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    b->_software = false;
    if (!b->_renderer) {
        Debug::LogWarning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() +
                          "), drawing in software");
        b->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        b->_software = true;
    }
    if (!b->_renderer) {
        Debug::LogError(std::string("Renderer: cannot make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Asks the renderer SDL actually made instead of relying on which call succeeded, because this
    // flag decides whether Submit runs triangles through MakeSafe.
    b->_softwareRaster = IsSoftwareRenderer(b->_renderer);
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    b->UpdateViewport();
    return b;
}

// Textures still held elsewhere are emptied here, so their destructors neither call back into this
// object nor destroy a handle twice. They go before the renderer that made them, and the surface
// goes last because the renderer draws into it.
SdlRenderBackend::~SdlRenderBackend() {
    for (SdlTexture* t : _textures) {
        if (t->handle) SDL_DestroyTexture(t->handle);
        t->handle = nullptr;
        t->owner = nullptr;
    }
    _textures.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

// The generation also rises when the back end is set to null, so a shutdown counts as a change
// too.
void SdlRenderBackend::SetCurrent(std::unique_ptr<SdlRenderBackend> backend) {
    _owned = std::move(backend);  // the previous back end is destroyed here
    _current = _owned.get();
    ++_generation;
}

const char* SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info;
    if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0) return info.name;
    return "none";
}

// Returns null for an empty size, null pixels or an SDL failure. The caller owns the texture;
// _textures keeps only a raw pointer, which Forget removes when the last owner lets go.
TexturePtr SdlRenderBackend::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Debug::LogError(std::string("Renderer: cannot make a texture of ") + std::to_string(width) + " x " +
                        std::to_string(height) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    auto t = std::make_shared<SdlTexture>();
    t->handle = handle;
    t->owner = this;
    t->width = width;
    t->height = height;
    _textures.push_back(t.get());
    return t;
}

// A region that does not fit is refused whole, not cropped: on a texture 64 wide, x 60 with w 8
// ends at 68 and returns false. So is a texture of another back end.
bool SdlRenderBackend::UpdateTexture(const Texture& texture, int x, int y, int w, int h, const std::uint8_t* rgba) {
    const auto* t = dynamic_cast<const SdlTexture*>(&texture);
    if (!t || t->owner != this || !t->handle || !rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > t->width ||
        y + h > t->height)
        return false;
    if (t->handle == _batchTexture) Flush();  // what is batched was meant with the old pixels
    const SDL_Rect region{x, y, w, h};
    return SDL_UpdateTexture(t->handle, &region, rgba, w * 4) == 0;
}

void SdlRenderBackend::Forget(SdlTexture* texture) {
    if (texture->handle && texture->handle == _batchTexture) Flush();
    // The order of the list has no meaning, so the last entry fills the gap instead of shifting
    // the rest.
    auto it = std::find(_textures.begin(), _textures.end(), texture);
    if (it != _textures.end()) {
        *it = _textures.back();
        _textures.pop_back();
    }
}

// A null texture means plain vertex colours. Triangles are kept in the order they are submitted,
// so later ones cover earlier ones.
void SdlRenderBackend::Submit(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* handle = nullptr;
    if (texture) {
        const auto* t = dynamic_cast<const SdlTexture*>(texture);
        if (!t || t->owner != this || !t->handle) return;  // made by an earlier back end
        handle = t->handle;
    }
    // Consecutive submissions with the same texture and blend mode share a batch; a change of
    // either one sends what is pending.
    if (handle != _batchTexture || blend != _batchBlend) {
        Flush();
        _batchTexture = handle;
        _batchBlend = blend;
    }
    _incoming.clear();
    for (const Vertex2D& v : vertices)
        _incoming.push_back({v.position.x, v.position.y, ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                             ToByte(v.color.a), v.uv.x, v.uv.y});
    if (_softwareRaster) {
        // SDL's software rasteriser needs its triangles kept within its integer limits.
        software_raster::Limits limits;
        limits.width = static_cast<float>(_viewport.w);
        limits.height = static_cast<float>(_viewport.h);
        limits.textureSide = texture ? std::max(texture->width, texture->height) : 0;
        software_raster::MakeSafe(_incoming, indices, limits, _vertices, _indices, _scratch);
        return;
    }
    // Indices arrive relative to their own vertices and are shifted by what the batch already
    // holds: after 4 vertices, triangle 0, 1, 2 is stored as 4, 5, 6.
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), _incoming.begin(), _incoming.end());
    const int count = static_cast<int>(vertices.size());
    // Leftover indices that make no full triangle are ignored: of 8, the first 6 are used.
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t k = 0; k < whole; k += 3) {
        const int a = indices[k], b = indices[k + 1], c = indices[k + 2];
        // A triangle with an index out of range is left out whole.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        _indices.insert(_indices.end(), {base + a, base + b, base + c});
    }
}

void SdlRenderBackend::Flush() {
    // With nothing pending, _batchTexture is not touched. That matters after Forget, when it may
    // still hold the handle of a destroyed texture.
    if (_indices.empty()) {
        _vertices.clear();
        return;
    }
    // SDL takes the blend mode for geometry from the texture if there is one, otherwise from the
    // renderer's draw state.
    if (_batchTexture)
        SDL_SetTextureBlendMode(_batchTexture, ToSdl(_batchBlend));
    else
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(_batchBlend));
    SDL_RenderGeometry(_renderer, _batchTexture, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                       static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
    ++_geometryCalls;
    _vertices.clear();
    _indices.clear();
}

void SdlRenderBackend::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const PixelRect& c = _clips.back();
    const SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(_renderer, &r);
}

// The pending batch belongs to the old clip, so it is sent first. Each entry is already cut to its
// parent, so only the top one needs applying: inside a clip from x 0 to 100, pushing x 80 with
// width 50 stores width 20.
void SdlRenderBackend::PushClip(const PixelRect& rect) {
    Flush();
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    ApplyClip();
}

void SdlRenderBackend::PopClip() {
    if (_clips.empty()) {
        Debug::LogWarning("Graphics::PopClip without a matching PushClip");
        return;
    }
    Flush();
    _clips.pop_back();
    ApplyClip();
}

// Screen follows the letterboxed viewport, while _output keeps the full size, bars included, for
// ReadPixels.
void SdlRenderBackend::UpdateViewport() {
    int ow = 0, oh = 0;
    if (_surface) {
        ow = _surface->w;
        oh = _surface->h;
    } else {
        SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    }
    _output = {0, 0, std::max(ow, 1), std::max(oh, 1)};
    _viewport = Letterbox(ow, oh);
    Screen::SetSize(_viewport.w, _viewport.h);
}

// Scales the viewport from output pixels to window points: for a 540 x 960 window with a 1080 x
// 1920 output, both factors are 0.5 and the viewport becomes 540 x 960.
PixelRect SdlRenderBackend::viewportInWindow() const {
    if (!_window) return _viewport;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    if (ow <= 0 || oh <= 0) return _viewport;
    // High-density displays: the output has more pixels than the window has points.
    const double sx = static_cast<double>(ww) / ow, sy = static_cast<double>(wh) / oh;
    return {static_cast<int>(std::lround(_viewport.x * sx)), static_cast<int>(std::lround(_viewport.y * sy)),
            static_cast<int>(std::lround(_viewport.w * sx)), static_cast<int>(std::lround(_viewport.h * sy))};
}

void SdlRenderBackend::BeginFrame(const Color& background) {
    // Leftover triangles are sent before the counter is reset, so they do not count towards the
    // new frame.
    Flush();
    _geometryCalls = 0;
    if (!_clips.empty()) {
        Debug::LogWarning("Graphics: a clip was still pushed at the start of the frame");
        _clips.clear();
    }
    UpdateViewport();
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Black goes over the whole output first and the background over the viewport only, which
    // leaves the bars black.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect vp{_viewport.x, _viewport.y, _viewport.w, _viewport.h};
    SDL_RenderSetViewport(_renderer, &vp);
    // Blending is off so that the background replaces the black instead of mixing with it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    // Drawing coordinates are relative to the viewport just set, so the fill starts at 0, 0.
    const SDL_Rect all{0, 0, _viewport.w, _viewport.h};
    SDL_RenderFillRect(_renderer, &all);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Present() {
    // The last batch of the frame, often the UI's, is still pending at this point.
    Flush();
    SDL_RenderPresent(_renderer);
}

// Flushes first so that pending triangles are in the picture. On failure width and height are
// already set and rgba holds zeros.
bool SdlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Flush();
    width = _output.w;
    height = _output.h;
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // The whole output, bars included: the viewport is lifted for the read and put back.
    SDL_RenderSetViewport(_renderer, nullptr);
    const int failed = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    const SDL_Rect vp{_viewport.x, _viewport.y, _viewport.w, _viewport.h};
    SDL_RenderSetViewport(_renderer, &vp);
    // Viewport and clip are restored before the result is checked, so drawing can go on after a
    // failed read too.
    ApplyClip();
    if (failed != 0) {
        Debug::LogError(std::string("Renderer: cannot read the screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
