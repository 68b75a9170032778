// The browser's main loop: the page's animation frames drive the game, one engine frame each, so
// the tab never blocks. RunWindowed returns once the loop is handed over; the runtime stays alive
// after main() returns, and the window and the loop's state live as long as the page.
//
// The page talks to the game through exported calls (web/shell.html wraps them as
// window.cartguard): the scene and the save as JSON, the way a headless run's dump writes them,
// and where a point of the game's screen or world lies on the page, so that a test can tap what
// it reads.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/app/Dump.h"
#include "platform/app/Game.h"
#include "platform/app/GameRun.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/services/Application.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

// The main thread's time for each engine frame (the step and the drawing calls handed to WebGL;
// the browser fills the pixels elsewhere), over the last kCostWindow frames, for frameCost().
constexpr std::size_t kCostWindow = 120;

struct Loop {
    Window window;
    double lastMs = 0;
    std::array<double, kCostWindow> costMs{};
    std::size_t frames = 0;
};

Loop& TheLoop() {
    static Loop* loop = new Loop();  // lives as long as the page: never destroyed
    return *loop;
}

// Every committed change of the save is copied to the browser's storage (IndexedDB); the page
// also copies on pagehide. Copies never overlap: one asked for while another runs follows it.
void PersistSave() {
    EM_ASM({
        if (Module.cartguardPersist) Module.cartguardPersist();
    });
}

void Frame() {
    Loop& loop = TheLoop();
    const double now = emscripten_get_now();
    const bool goesOn = StepWindowFrame(loop.window, (now - loop.lastMs) / 1000.0);
    loop.lastMs = now;
    loop.costMs[loop.frames++ % kCostWindow] = emscripten_get_now() - now;
    if (!goesOn || Application::quitRequested()) {
        // A page cannot close itself: the game stops, and what it saved is already stored.
        emscripten_cancel_main_loop();
        SceneManager::UnloadAll();
        Audio::Shutdown();
        EverythingSaved();
        PersistSave();
    }
}

std::string& Reply() {
    static std::string* reply = new std::string();
    return *reply;
}

}  // namespace

int RunWindowed(const Options& options) {
    SqliteStore::onCommitted = PersistSave;
    Loop& loop = TheLoop();
    if (!loop.window.Open(Application::productName(), options.windowWidth, options.windowHeight)) return 1;
    // The browser keeps the sound suspended until the first touch (the page resumes it then).
    Audio::Start(AudioOutput::Device);
    if (!SceneManager::LoadSceneNow(FirstScene(options))) return 1;
    loop.lastMs = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* cartguard_dump() {
    platform::Scene* scene = platform::Scene::Active();
    platform::Reply() = scene ? platform::DumpScene(*scene).dump() : "null";
    return platform::Reply().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* cartguard_store() {
    platform::Reply() = platform::DumpStore(platform::KeyValueStore::Current()).dump();
    return platform::Reply().c_str();
}

// What the last frames cost the page's main thread: {"frames":N,"meanMs":M,"worstMs":W}.
EMSCRIPTEN_KEEPALIVE const char* cartguard_frame_cost() {
    const platform::Loop& loop = platform::TheLoop();
    const std::size_t n = std::min(loop.frames, platform::kCostWindow);
    double sum = 0, worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += loop.costMs[i];
        worst = std::max(worst, loop.costMs[i]);
    }
    platform::Reply() = "{\"frames\":" + std::to_string(n) + ",\"meanMs\":" + std::to_string(n ? sum / double(n) : 0.0) +
                        ",\"worstMs\":" + std::to_string(worst) + "}";
    return platform::Reply().c_str();
}

// A point of the game's screen (pixels, origin bottom-left) as CSS pixels of the canvas, origin
// top-left, as "[x,y]".
EMSCRIPTEN_KEEPALIVE const char* cartguard_page_point(float x, float y) {
    const platform::Vector2 p = platform::Renderer::ScreenToWindowPoint({x, y});
    platform::Reply() = "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
    return platform::Reply().c_str();
}

// A point of the world where the main camera shows it, the same way ("null" without a camera).
EMSCRIPTEN_KEEPALIVE const char* cartguard_world_page_point(float x, float y, float z) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return "null";
    const platform::Vector3 s = camera->WorldToScreenPoint({x, y, z});
    return cartguard_page_point(s.x, s.y);
}

}  // extern "C"
