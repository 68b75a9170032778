#pragma once
// Plays a parsed script against the running game, one frame at a time. Before every frame the
// headless loop calls BeforeFrame(), which injects this frame's input (through the player's input
// queue) and performs the instant commands (dump, store, screenshot) between frames.
#include <string>
#include <vector>

#include "platform/app/Script.h"
#include "platform/core/Math.h"

namespace platform {

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName = "script");

    // False once every command has run (or one failed).
    bool BeforeFrame();
    // After BeforeFrame: whether a screenshot command comes right after the frame about to run,
    // so that frame must be drawn (headless runs draw only the frames they write).
    bool NeedsPixelsAfterThisFrame() const;
    bool failed() const { return _failed; }
    bool finished() const { return _index >= _commands.size(); }

private:
    // Runs the current command's part for this frame; true when this frame is spoken for.
    bool Step(const ScriptCommand& cmd);
    void Fail(const ScriptCommand& cmd, const std::string& message);
    bool Press(Vector2 screen);
    bool WorldToScreen(const ScriptCommand& cmd, float x, float z, Vector2& out);
    // Whether the current command has used its last frame (its next Step will return false).
    bool CurrentCommandEnds() const;

    std::vector<ScriptCommand> _commands;
    std::string _file;
    std::size_t _index = 0;
    int _phase = 0;  // progress within the current command, in frames
    Vector2 _clickAt{0.f};  // a click's screen point, fixed at its press
    int _framesLeft = 0;
    bool _failed = false;
};

}  // namespace platform
