/*
 * Draws the world of a scene through the current SDL back end, and also saves its pixels as PNG
 * and maps points between window and screen. RenderWorld decides whether the frame is drawn, and
 * Present and frameDrawn then go by that decision. In a drawn frame with a camera, the renderers
 * are sorted into a list, each appends triangles to one shared FrameGeometry, and the items are
 * submitted in the order the batcher gives. All state is static, so one renderer serves the
 * process, and Init has to succeed before anything reaches a back end.
 */
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatcher.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/services/AtomicFile.h"

namespace platform {

namespace {

// Start-up is measured from the program's start (this file's static initialisation).
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

long long MillisecondsSinceStart() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart).count();
}

// Keeps the last drawn frame's geometry, and with it references to its textures, until the next
// drawn frame or Shutdown clears it.
FrameGeometry& Frame() {
    static FrameGeometry frame;
    return frame;
}

DrawBatcher& Batcher() {
    static DrawBatcher batcher;
    return batcher;
}

std::vector<int>& SubmitOrder() {
    static std::vector<int> order;
    return order;
}

// The PNG of RGBA rows, encoded in memory, so that the file is then written whole or not at all.
bool EncodePng(std::vector<std::uint8_t>& rgba, int w, int h, std::string& png) {
    // The surface borrows the rows of rgba instead of copying them, so the vector must stay alive
    // and unresized until the surface is freed. The pitch is four bytes per pixel: 540 pixels make
    // rows of 2160 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* out = surface ? SDL_AllocRW() : nullptr;
    if (!out) {
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // The stream carries the target string in its user pointer, because SDL takes plain function
    // pointers and the lambdas therefore cannot capture it.
    out->hidden.unknown.data1 = &png;
    out->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; a smaller number would count as a
        // failed write.
        return count;
    };
    out->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The final 1 hands the stream over: SDL_image closes it, which runs the close callback and
    // frees it, so out must not be used afterwards. The surface remains ours to free.
    const bool ok = IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

bool Renderer::Init(RendererMode mode, SDL_Window* window) {
    // The old back end goes before the new one is made, and _mode is set after that succeeds, so a
    // failed creation leaves the Null state.
    Shutdown();
    if (mode == RendererMode::Null) return true;
    std::unique_ptr<SdlRenderBackend> backend = mode == RendererMode::Software
                                                    ? SdlRenderBackend::CreateSoftware(Screen::width(), Screen::height())
                                                    : SdlRenderBackend::CreateForWindow(window);
    if (!backend) return false;
    SdlRenderBackend::SetCurrent(std::move(backend));
    _mode = mode;
    Debug::Log("Renderer: " + backendName() + ", screen " + std::to_string(Screen::width()) + " x " +
               std::to_string(Screen::height()));
    return true;
}

// Frame start hooks, the on-demand setting, a pending request and the presented count survive
// this, and so survive a new Init too.
void Renderer::Shutdown() {
    Frame().Clear();  // drops the last frame's hold on textures before they go dead
    if (SdlRenderBackend::Current()) SdlRenderBackend::SetCurrent(nullptr);
    _mode = RendererMode::Null;
    _stats = {};
    _drawing = false;
}

void Renderer::SetDrawOnDemand(bool onDemand) {
    _onDemand = onDemand;
    // Switching the setting drops a pending request, so RequestFrame has to come after this call.
    _requested = false;
}

bool Renderer::frameDrawn() { return SdlRenderBackend::Current() != nullptr && (!_onDemand || _drawing); }

int Renderer::BatchOrder(const FrameGeometry& frame, std::vector<int>& order) {
    return Batcher().Order(frame, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), order);
}

std::string Renderer::backendName() {
    SdlRenderBackend* b = SdlRenderBackend::Current();
    return b ? b->rendererName() : "null";
}

std::vector<RendererComponent*> Renderer::CollectDrawList(const Camera& camera) {
    std::vector<RendererComponent*> list;
    // A camera on an object draws that object's scene, which need not be the active one; a camera
    // without an object falls back to the active scene.
    Scene* scene = camera.gameObject() ? &camera.gameObject()->scene() : Scene::Active();
    if (!scene) return list;
    const RenderView view = RenderView::FromCamera(camera);
    struct Keyed {
        int order;
        std::int64_t depth;  // thousandths of a unit along the view
        std::uint64_t created;
        RendererComponent* renderer;
    };
    std::vector<Keyed> keyed;
    for (RendererComponent* r : scene->ComponentsOfType<RendererComponent>()) {
        if (!r->isActiveAndEnabled() || r->gameObject()->isDestroying()) continue;
        // Rounding to whole numbers keeps the sort's ordering consistent, which comparing floats
        // within a tolerance would not. Depths 10.0001 and 10.0004 both become 10000 and tie,
        // while 10.0006 becomes 10001 and is drawn before them.
        const auto depth = static_cast<std::int64_t>(std::llround(view.Depth(r->sortingPosition()) * 1000.0));
        keyed.push_back({r->sortingOrder, depth, r->creationIndex(), r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Farther first, so that the nearer one is drawn over it.
        return std::tie(a.order, b.depth, a.created) < std::tie(b.order, a.depth, b.created);
    });
    list.reserve(keyed.size());
    for (const Keyed& k : keyed) list.push_back(k.renderer);
    return list;
}

// Items are appended in draw list order, which is the order the batcher must respect where items
// overlap. Calling this outside RenderWorld also overwrites the renderer, item and triangle
// statistics, but leaves batches and drawCalls from the last drawn frame.
void Renderer::BuildFrame(const Camera& camera, FrameGeometry& out) {
    out.Clear();
    const RenderView view = RenderView::FromCamera(camera);
    MeshBuilder builder(view, out);
    const std::vector<RendererComponent*> list = CollectDrawList(camera);
    for (RendererComponent* r : list) r->BuildGeometry(builder);
    _stats.renderers = static_cast<int>(list.size());
    _stats.items = static_cast<int>(out.items.size());
    _stats.triangles = static_cast<int>(out.indices.size() / 3);
}

// A hook must not add another hook while it runs: RenderWorld is iterating over this vector, and
// growing it would invalidate the loop. Adding the same hook twice runs it twice.
void Renderer::AddFrameStartHook(void (*hook)()) { _frameStartHooks.push_back(hook); }

void Renderer::RenderWorld() {
    for (auto hook : _frameStartHooks) hook();
    SdlRenderBackend* backend = SdlRenderBackend::Current();
    // Read after the hooks have run, so a hook may still request this very frame.
    _drawing = backend && (!_onDemand || _requested);
    if (!_drawing) return;
    Camera* camera = Camera::main();
    // BeginFrame fits Screen to the output, so it must precede BuildFrame, which would otherwise
    // lay the world out for the previous size after a resize.
    backend->BeginFrame(camera ? camera->backgroundColor : Color::black());
    FrameGeometry& frame = Frame();
    // Without a main camera the frame still counts as drawn: the screen is cleared to black, and
    // the UI and Present go on as usual.
    if (!camera) {
        frame.Clear();
        _stats = {};
        return;
    }
    BuildFrame(*camera, frame);
    std::vector<int>& order = SubmitOrder();
    _stats.batches = BatchOrder(frame, order);
    for (int index : order) {
        const DrawItem& item = frame.items[index];
        // An item meant to have a texture but holding none is skipped; an untextured item passes
        // with a null texture.
        if (item.textured && !item.texture) continue;
        Graphics::Submit(item.texture.get(),
                         std::span<const Vertex2D>(frame.vertices.data() + item.firstVertex, item.vertexCount),
                         std::span<const int>(frame.indices.data() + item.firstIndex, item.indexCount), item.blend);
    }
    // Sends the last open batch before the calls are counted, and keeps UI submissions that follow
    // out of the world's figure.
    backend->Flush();
    _stats.drawCalls = backend->geometryCalls();
}

void Renderer::Present() {
    if (SdlRenderBackend* b = SdlRenderBackend::Current(); b && _drawing) {
        b->Present();
        ++_presented;
        static bool first = true;
        if (first && _mode == RendererMode::Window) {
            first = false;
            Debug::Log("Renderer: first frame presented " + std::to_string(MillisecondsSinceStart()) +
                       " ms after start");
        }
    }
    // Cleared on undrawn frames too, while _drawing stays as it is, so a screenshot after Present
    // still knows whether the frame was drawn.
    _requested = false;
}

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    SdlRenderBackend* b = SdlRenderBackend::Current();
    if (!b) return false;
    return b->ReadPixels(rgba, width, height);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!SdlRenderBackend::Current()) {
        Debug::LogError("Renderer: no screenshot '" + path + "': nothing is drawn on the null back end");
        return false;
    }
    if (_onDemand && !_drawing)
        Debug::LogWarning("Renderer: screenshot '" + path + "' of a frame that was not drawn (RequestFrame first)");
    if (!ReadPixels(rgba, w, h)) return false;
    // Into an existing folder only, like every other output: a missing one is a path that cannot be written.
    std::string png;
    // This text stands if encoding fails, since the write is then not attempted.
    std::string error = "cannot encode the picture";
    if (EncodePng(rgba, w, h, png) && WriteFileAtomically(path, png, &error)) return true;
    Debug::LogError("Renderer: cannot write the screenshot '" + path + "': " + error);
    return false;
}

// Removes the letterbox offset, scales to Screen pixels, then flips y. With a 540 x 960 screen
// shown at (100, 0) as 270 x 480, window point (235, 120) scales to (270, 240) and returns (270,
// 720). Points on the bars give values outside the screen and are not clamped.
Vector2 Renderer::WindowToScreenPoint(const Vector2& windowPoint) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    SdlRenderBackend* b = SdlRenderBackend::Current();
    if (!b) return {windowPoint.x, sh - windowPoint.y};
    const PixelRect vp = b->viewportInWindow();
    // An empty viewport would divide by zero, so only the flip is applied.
    if (vp.w <= 0 || vp.h <= 0) return {windowPoint.x, sh - windowPoint.y};
    const float x = (windowPoint.x - static_cast<float>(vp.x)) * sw / static_cast<float>(vp.w);
    const float y = (windowPoint.y - static_cast<float>(vp.y)) * sh / static_cast<float>(vp.h);
    return {x, sh - y};
}

// With the same viewport, (270, 720) comes back as (235, 120).
Vector2 Renderer::ScreenToWindowPoint(const Vector2& screenPoint) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    SdlRenderBackend* b = SdlRenderBackend::Current();
    const PixelRect vp = b ? b->viewportInWindow() : PixelRect{};
    if (vp.w <= 0 || vp.h <= 0) return {screenPoint.x, sh - screenPoint.y};
    return {static_cast<float>(vp.x) + screenPoint.x * static_cast<float>(vp.w) / sw,
            static_cast<float>(vp.y) + (sh - screenPoint.y) * static_cast<float>(vp.h) / sh};
}

}  // namespace platform
