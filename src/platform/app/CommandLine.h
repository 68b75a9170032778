#pragma once
// The game's command line.
//   cartguard [--window WxH] [--data-dir D] [--seed N] [--scene NAME]
//   cartguard --headless [--seconds S] [--script FILE] [--screenshot FILE --at S] [--audio-file FILE] [--window WxH] ...
//   cartguard reminders [--deliver]
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    enum class Command { Play, Reminders, Help };
    Command command = Command::Play;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scene;
    std::optional<std::string> script;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::string> screenshot;
    double screenshotAt = 0;
    std::optional<std::string> audioFile;  // headless: the run's mixed sound, written as WAV at its end
    bool deliver = false;  // reminders --deliver
    std::optional<std::string> record;     // the run's input, written at its end (InputRecording.h)
    std::optional<std::string> replay;     // a recording played instead of live input
    std::optional<std::string> finalDump;  // the scene's dump after the last frame
    // The game's own options given (GameOptions.h), in command-line order, already checked.
    std::vector<std::pair<std::string, std::string>> gameOptions;
    bool scratchProfile = false;  // a given game option asks for it (GameOptions.h)
    bool scratchFromGivenSave = false;  // ... starting from the --data-dir's save
    bool runUntilQuit = false;
};

// Throws CommandLineError naming the bad argument.
Options ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace platform
