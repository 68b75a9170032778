#pragma once
// Automation scripts for headless runs, one command a line ('#' starts a comment):
//   wait SECONDS                      let the game run
//   frames N                          let N frames run
//   key NAME                          press and release a key ("w", "space", "escape", ...)
//   tap-world X Z                     press and release the pointer over a world point
//   drag-world X1 Z1 X2 Z2 SECONDS    press at the first point, move to the second, release
//   tap-screen X Y                    press and release at reference-screen pixels (1080 x 1920, top-left origin)
//   click PATH                        a real tap on the centre of the UI element at that object path
//   dump FILE | store FILE | screenshot FILE
// Every input goes through the same queue as a player's mouse or finger.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
    enum class Kind { Wait, Frames, Key, TapWorld, DragWorld, TapScreen, Click, Dump, Store, Screenshot };
    Kind kind;
    int line = 0;
    std::vector<double> numbers;
    std::string text;  // key name, object path or file
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws ScriptError with "FILE:LINE: message" for the first bad line. A leading UTF-8 byte-order
// mark is skipped. Durations are 0 to 86400 seconds, frame counts 0 to 5184000, coordinates at
// most 1000000 from 0: anything else is refused, never clamped or wrapped.
std::vector<ScriptCommand> ParseScript(const std::string& source, const std::string& fileName);
// Only a regular file of at most kMaxScriptBytes is read; anything else throws ScriptError.
inline constexpr std::size_t kMaxScriptBytes = 1 << 20;
std::vector<ScriptCommand> LoadScript(const std::string& path);

}  // namespace platform
