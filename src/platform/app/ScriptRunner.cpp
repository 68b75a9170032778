/*
 * Turns a list of script commands into per-frame input and instant file writes. BeforeFrame()
 * drives it: Step() works on the command at _index and says whether it takes the coming frame; if
 * not, the command is done and the next one starts at once, so several may run before a single
 * frame. _phase counts progress within one command and returns to 0 when _index moves on.
 * NeedsPixelsAfterThisFrame() reads the state that BeforeFrame() leaves behind.
 */
#include "platform/app/ScriptRunner.h"

#include <cmath>

#include "platform/app/Dump.h"
#include "platform/app/InputRecording.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/AtomicFile.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UIAutomation.h"

namespace platform {
namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr float kReferenceWidth = 1080.f, kReferenceHeight = 1920.f;

// Rounds to the nearest frame at 60 a second: 0.5 gives 30, and 0.008 (0.48 of a frame) gives 0, a
// wait that takes no frame.
int FramesFor(double seconds) { return static_cast<int>(std::llround(seconds / kStep)); }
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName)
    : _commands(std::move(commands)), _file(std::move(fileName)) {}

// Also moves _index to the end, so finished() turns true and later BeforeFrame() calls do nothing.
// _commands itself is untouched, so cmd stays valid for the caller.
void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& message) {
    Debug::LogError(_file + ":" + std::to_string(cmd.line) + ": " + message);
    _failed = true;
    _index = _commands.size();
}

bool ScriptRunner::BeforeFrame() {
    while (_index < _commands.size()) {
        const ScriptCommand& cmd = _commands[_index];
        if (Step(cmd)) return true;
        if (_failed) return false;
        ++_index;
        _phase = 0;
    }
    return false;
}

// Judged on the counters as Step() left them, already advanced for the frame about to run. _index
// must be in range.
bool ScriptRunner::CurrentCommandEnds() const {
    using K = ScriptCommand::Kind;
    const ScriptCommand& cmd = _commands[_index];
    switch (cmd.kind) {
        case K::Wait:
        case K::Frames:
            return _framesLeft <= 0;
        case K::DragWorld:
            // Step() uses phases 0 to n + 1 for a drag of n frames. At 0.05 seconds n is 3, phases
            // 0 to 4 take five frames, and _phase is 5 once the release is queued.
            return _phase > std::max(1, FramesFor(cmd.numbers[4])) + 1;
        case K::Key:
        case K::TapWorld:
        case K::TapScreen:
        case K::Click:
            return _phase >= 2;
        case K::Dump:
        case K::Store:
        case K::Screenshot:
            return true;
    }
    return true;
}

bool ScriptRunner::NeedsPixelsAfterThisFrame() const {
    using K = ScriptCommand::Kind;
    if (_index >= _commands.size() || !CurrentCommandEnds()) return false;
    // Looks past commands that take no frame: with a tap, a dump and a screenshot, the tap's
    // release frame must be drawn. A one-frame wait before the screenshot makes the answer false,
    // as that later frame is the one to draw.
    for (std::size_t i = _index + 1; i < _commands.size(); ++i) {
        const ScriptCommand& next = _commands[i];
        if (next.kind == K::Screenshot) return true;
        const bool takesNoFrame = next.kind == K::Dump || next.kind == K::Store ||
                                  (next.kind == K::Wait && FramesFor(next.numbers[0]) == 0) ||
                                  (next.kind == K::Frames && next.numbers[0] == 0);
        if (!takesNoFrame) return false;
    }
    return false;
}

bool ScriptRunner::WorldToScreen(const ScriptCommand& cmd, float x, float z, Vector2& out) {
    Camera* cam = Camera::main();
    if (!cam) {
        Fail(cmd, "no main camera to aim at the world");
        return false;
    }
    // Script points lie on the plane y = 0; the depth in s.z is dropped.
    const Vector3 s = cam->WorldToScreenPoint({x, 0.f, z});
    out = {s.x, s.y};
    return true;
}

// A tap: pressed in one frame, released in the next.
bool ScriptRunner::Press(Vector2 screen) {
    if (_phase == 0) {
        InputRecording::Pointer(screen, true);
        _phase = 1;
        return true;
    }
    if (_phase == 1) {
        InputRecording::Pointer(screen, false);
        _phase = 2;
        return true;
    }
    return false;
}

bool ScriptRunner::Step(const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
        case K::Wait:
        case K::Frames:
            // The count is set once, on the command's first Step(); setting it every frame would
            // never let the wait end. A count of 0 gives up the frame at once.
            if (_phase == 0) {
                _framesLeft = cmd.kind == K::Wait ? FramesFor(cmd.numbers[0]) : static_cast<int>(cmd.numbers[0]);
                _phase = 1;
            }
            if (_framesLeft <= 0) return false;
            --_framesLeft;
            return true;
        case K::Key:
            if (_phase == 0) {
                InputRecording::Key(cmd.text, true);
                _phase = 1;
                return true;
            }
            if (_phase == 1) {
                InputRecording::Key(cmd.text, false);
                _phase = 2;
                return true;
            }
            return false;
        case K::TapWorld: {
            Vector2 s;
            // Press() ignores the point from phase 2 on, so no camera is needed then. Press and
            // release are each projected anew, so they follow a camera that moves between the two
            // frames.
            if (_phase < 2 && !WorldToScreen(cmd, float(cmd.numbers[0]), float(cmd.numbers[1]), s)) return false;
            return Press(s);
        }
        case K::TapScreen: {
            // Script points are in a 1080 x 1920 layout with y down, while the screen's y goes up.
            // On a 540 x 960 screen, (270, 480) becomes (135, 720).
            const Vector2 s(float(cmd.numbers[0]) / kReferenceWidth * float(Screen::width()),
                            (1.f - float(cmd.numbers[1]) / kReferenceHeight) * float(Screen::height()));
            return Press(s);
        }
        case K::Click: {
            // The target is found once, at the press: the click itself may destroy it (a popup's
            // close button), and the release lands where the press did.
            if (_phase > 0) return Press(_clickAt);
            Scene* scene = Scene::Active();
            GameObject* target = scene ? scene->FindByPath(cmd.text) : nullptr;
            if (!target) {
                Fail(cmd, "no object at path '" + cmd.text + "'");
                return false;
            }
            auto centre = UIAutomation::ScreenCenter(*target);
            if (!centre) {
                Fail(cmd, "'" + cmd.text + "' is not a UI element");
                return false;
            }
            _clickAt = *centre;
            return Press(_clickAt);
        }
        case K::DragWorld: {
            const int frames = std::max(1, FramesFor(cmd.numbers[4]));
            if (_phase > frames + 1) return false;
            // With 3 frames t runs 0, 1/3, 2/3, 1, and the cap keeps it at 1 for the release phase
            // instead of 4/3.
            const float t = std::min(1.f, float(_phase) / float(frames));
            Vector2 s;
            if (!WorldToScreen(cmd, float(cmd.numbers[0] + (cmd.numbers[2] - cmd.numbers[0]) * t),
                               float(cmd.numbers[1] + (cmd.numbers[3] - cmd.numbers[1]) * t), s))
                return false;
            // Frame 0 presses, frames 1..n move while held, frame n+1 releases at the end point.
            InputRecording::Pointer(s, _phase <= frames);
            ++_phase;
            return true;
        }
        case K::Dump: {
            std::string error;
            if (!Scene::Active()) Fail(cmd, "no scene is loaded");
            else if (!WriteJsonFile(cmd.text, DumpScene(*Scene::Active()), error))
                Fail(cmd, "Cannot write '" + cmd.text + "': " + error);
            return false;
        }
        case K::Store: {
            std::string error;
            if (!WriteJsonFile(cmd.text, DumpStore(KeyValueStore::Current()), error))
                Fail(cmd, "Cannot write '" + cmd.text + "': " + error);
            return false;
        }
        case K::Screenshot:
            // Only a regular file or a new one, like dump and store: nothing waits for a reader.
            if (const std::string problem = ReplaceableFileProblem(cmd.text); !problem.empty())
                Fail(cmd, "Cannot write the screenshot '" + cmd.text + "': " + problem);
            else if (!Renderer::SaveScreenshot(cmd.text))
                Fail(cmd, "Cannot write the screenshot '" + cmd.text + "'");
            return false;
    }
    return false;
}

}  // namespace platform
