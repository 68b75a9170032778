// The desktop's main loop: frames as fast as the display's refresh lets the renderer present them,
// until the player closes the window.
#include <chrono>

#include "platform/app/Game.h"
#include "platform/app/GameRun.h"
#include "platform/app/InputRecording.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Application.h"

namespace platform {

int RunWindowed(const Options& options) {
    Window window;
    if (!window.Open(Application::productName(), options.windowWidth, options.windowHeight)) return 1;
    Audio::Start(AudioOutput::Device);
    if (!SceneManager::LoadSceneNow(FirstScene(options))) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Application::quitRequested()) {
        const auto now = Clock::now();
        if (!StepWindowFrame(window, std::chrono::duration<double>(now - last).count())) break;
        last = now;
    }
    const bool finished = InputRecording::Finish(options);
    SceneManager::UnloadAll();
    Audio::Shutdown();
    window.Close();
    return EverythingSaved() && finished ? 0 : 1;
}

}  // namespace platform
