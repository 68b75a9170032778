#pragma once
// Recording a session's input and playing it back: `--record FILE` keeps the run's seed, screen
// size, game options and scene, each frame's length and every input event that came from outside
// the game (the window's mouse, touches, keys, text, wheel, focus and minimising, or a headless
// script's taps and keys) with the frame it came before; `--replay FILE` plays the run again,
// headless or in a window, frame for frame, to the same final state (`--final-dump FILE` writes
// the scene's dump after the last frame, so two runs can be compared byte for byte). The built-in
// player's own taps are not recorded: a replay of an --autoplay run makes them again.
//
// The window's event pump and the script runner feed input through the functions below instead
// of Input / UIInput / Application directly; while a recording plays, live input is dropped.
//
// The file is text, one item a line, in frame order:
//   cartguard-recording 1
//   seed N
//   screen W H                     the screen size at the start
//   scene NAME                     optional
//   option FLAG [VALUE]            each game option, in command-line order
//   frames COUNT SECONDS           the next COUNT frames each last SECONDS (0 < SECONDS <= 1)
//   key FRAME NAME 0|1             and: pointer FRAME X Y 0|1 ID, text FRAME HEX, uikey FRAME
//                                  backspace|return|escape, wheel FRAME X Y, focus FRAME 0|1,
//                                  pause FRAME 0|1, resize FRAME W H
// A malformed recording is refused before the run with "FILE:LINE: message" (exit code 2).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UIKey.h"

namespace platform {

struct Options;

struct RecordedEvent {
    enum class Kind { Key, Pointer, Text, UiKey, Wheel, Focus, Pause, Resize };
    Kind kind = Kind::Key;
    std::int64_t frame = 0;
    std::string text;      // key name, or the typed text
    float x = 0, y = 0;    // pointer or wheel; a resize's width and height
    bool on = false;       // down, focused, paused
    int id = 0;            // the pointer's finger; the UI key
};

struct Recording {
    std::uint64_t seed = 0;
    int width = 540, height = 960;
    std::optional<std::string> scene;
    std::vector<std::pair<std::string, std::string>> gameOptions;
    std::vector<std::pair<std::int64_t, double>> frameRuns;  // COUNT frames of SECONDS each
    std::vector<RecordedEvent> events;                       // in frame order

    std::int64_t frameCount() const;
};

struct RecordingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws RecordingError "NAME:LINE: message" for the first bad line.
Recording ParseRecording(const std::string& text, const std::string& name);
std::string FormatRecording(const Recording& recording);

class InputRecording {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    // Input from outside the game.
    static void Key(std::string_view name, bool down);
    static void Pointer(Vector2 screen, bool down, int pointerId = 0);
    static void Text(std::string_view utf8);
    static void EditKey(UIKey key);
    static void Wheel(Vector2 notches);
    static void Focus(bool focused);
    static void Pause(bool paused);

    // The command line's --replay: reads the recording (a regular file of at most MAX_FILE_BYTES)
    // and takes the run's seed, screen, scene and game options from it; throws CommandLineError
    // when it is malformed or when the command line also gives what it holds.
    static void TakeReplayOptions(Options& options);

    // The run's start (once the seed is known), each frame and the end.
    static void Begin(const Options& options, std::uint64_t seed);
    // Before a frame of a replay: feeds its events and sets its length; false once it is over.
    static bool ReplayFrame(double& seconds);
    static bool replaying();
    static void EndFrame(double seconds);
    // Writes the recording (--record) and the final dump (--final-dump); false after logging why.
    static bool Finish(const Options& options);
};

}  // namespace platform
