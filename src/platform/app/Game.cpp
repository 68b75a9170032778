#include "platform/app/Game.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "platform/app/FrameLoop.h"
#include "platform/app/GameOptions.h"
#include "platform/app/GameRun.h"
#include "platform/app/InputRecording.h"
#include "platform/app/ScriptRunner.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PublisherKit.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

constexpr double kStep = 1.0 / 60.0;

void SetUpServices(const Options& options) {
    if (options.scratchProfile) {
        KeyValueStore::SetCurrent(options.scratchFromGivenSave && options.dataDir ? CopyOfSave(SqliteStore::DefaultFile())
                                                                                 : MakeMemoryStore());
        LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
        PublisherKit::SetCurrent(std::make_unique<RecordingPublisherKit>());
    } else {
        KeyValueStore::SetCurrent(OpenSqliteStore(SqliteStore::DefaultFile()));
        LocalNotifications::SetCurrent(MakeDeviceNotifications());
        PublisherKit::SetCurrent(MakeLocalPublisherKit());
    }
    // The quiet moment of a scene load is when the save folds its log back into the file.
    SceneManager::AddSceneLoadedListener([](Scene&) { KeyValueStore::Current().Checkpoint(); });
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    Random::InitState(seed);
    if (!options.seed) Debug::Log("Random seed " + std::to_string(seed));
    InputRecording::Begin(options, seed);
}

bool NeedsPixels(const Options& options, const std::vector<ScriptCommand>& script) {
    if (options.screenshot) return true;
    for (auto& c : script)
        if (c.kind == ScriptCommand::Kind::Screenshot) return true;
    return false;
}

// An output goes into a regular file or a new one; anything else (a FIFO, a device, a folder)
// is refused, so that no output ever waits for a reader.
bool TargetUsable(const char* what, const std::string& path) {
    const std::string problem = ReplaceableFileProblem(path);
    if (problem.empty()) return true;
    Debug::LogError(std::string("Cannot write ") + what + " '" + path + "': " + problem);
    return false;
}

// The outputs named on the command line are checked before the run, not after it.
bool OutputTargetsUsable(const Options& options) {
    const std::pair<const std::optional<std::string>*, const char*> outputs[] = {
        {&options.screenshot, "the screenshot"}, {&options.record, "the recording"}, {&options.finalDump, "the final dump"}};
    for (const auto& [path, what] : outputs)
        if (*path && !TargetUsable(what, **path)) return false;
    return true;
}

int RunHeadless(const Options& options) {
    std::vector<ScriptCommand> commands;
    if (options.script) {
        try {
            commands = LoadScript(*options.script);
        } catch (const ScriptError& e) {
            std::cerr << "cartguard: " << e.what() << "\n";
            return 2;
        }
    }
    if (!OutputTargetsUsable(options)) return 1;
    Screen::SetSize(options.windowWidth, options.windowHeight);
    if (!Renderer::Init(NeedsPixels(options, commands) ? RendererMode::Software : RendererMode::Null)) return 1;
    // Software drawing is most of a headless frame's cost: only the frames written out are drawn.
    Renderer::SetDrawOnDemand(true);

    // Headless runs are silent unless asked to record: no device is ever opened here.
    if (!options.audioFile) {
        Audio::Start(AudioOutput::None);
    } else if (Audio::Start(AudioOutput::File, *options.audioFile) != AudioOutput::File) {
        Renderer::Shutdown();
        return 1;
    }
    const std::string first = FirstScene(options);
    if (!SceneManager::LoadSceneNow(first)) return 1;

    std::optional<ScriptRunner> runner;
    if (options.script) runner.emplace(std::move(commands), *options.script);
    // A run lasts as long as its script, and at least --seconds; with neither, 10 seconds.
    // A game option may ask to run until the game quits instead.
    const double defaultSeconds = options.runUntilQuit ? GameOptions::MAX_RUN_SECONDS : 10.0;
    const std::int64_t minFrames = options.seconds ? std::llround(*options.seconds / kStep)
                                                   : (options.script ? 0 : std::llround(defaultSeconds / kStep));
    const std::int64_t shotFrame = std::llround(options.screenshotAt / kStep);
    bool shotTaken = false;
    int exitCode = 0;
    for (std::int64_t frame = 0;; ++frame) {
        double step = kStep;
        if (!InputRecording::ReplayFrame(step)) break;
        const bool scriptBusy = (runner && runner->BeforeFrame()) || InputRecording::replaying();
        if (runner && runner->failed()) {
            exitCode = 1;
            break;
        }
        if (!scriptBusy && frame >= minFrames && (!options.screenshot || shotTaken)) break;
        if (Application::quitRequested()) break;
        if ((runner && runner->NeedsPixelsAfterThisFrame()) || (options.screenshot && !shotTaken && frame >= shotFrame))
            Renderer::RequestFrame();
        FrameLoop::Step(step);
        Audio::Update(step);
        InputRecording::EndFrame(step);
        // A recording that cannot go on (a full disk, longer than a WAV can hold) ends the run.
        if (Audio::recordingFailed()) {
            exitCode = 1;
            break;
        }
        if (options.screenshot && !shotTaken && frame >= shotFrame) {
            shotTaken = true;
            if (!TargetUsable("the screenshot", *options.screenshot) || !Renderer::SaveScreenshot(*options.screenshot))
                exitCode = 1;
        }
    }
    if (!InputRecording::Finish(options)) exitCode = 1;
    SceneManager::UnloadAll();
    Renderer::Shutdown();
    // Like a screenshot, a recording that cannot be written fails the run.
    if (options.audioFile && !Audio::FinishRecording()) exitCode = 1;
    Audio::Shutdown();
    if (!EverythingSaved()) exitCode = 1;
    return exitCode;
}

}  // namespace

bool EverythingSaved() {
    KeyValueStore& store = KeyValueStore::Current();
    store.Checkpoint();
    const auto* save = dynamic_cast<const SqliteStore*>(&store);
    return !save || save->pendingWrites() == 0;
}

bool StepWindowFrame(Window& window, double seconds) {
    window.PumpEvents();
    double dt = std::min(seconds, 0.1);
    if (!InputRecording::ReplayFrame(dt)) return false;
    FrameLoop::Step(dt);
    Audio::Update(dt);
    InputRecording::EndFrame(dt);
    return true;
}

std::string FirstScene(const Options& options) {
    if (options.scene) return *options.scene;
    return SceneManager::HasScene("Loading") ? "Loading" : "Demo";
}

int RunGame(const Options& options) {
    if (!options.headless && !OutputTargetsUsable(options)) return 1;  // a headless run checks after its script
    SetUpServices(options);
    Application::SetHeadless(options.headless);
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace platform
