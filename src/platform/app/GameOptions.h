#pragma once
// Command-line options that the game adds to the engine's own (developer options such as a test
// loadout). The game registers them before RunMain. While the command line is parsed, each given
// value goes through the option's check, which throws CommandLineError naming the fault (the run
// then exits with 2 before anything starts); the values are kept for the game to read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct GameOption {
    std::string flag;       // "--loadout"
    std::string valueName;  // "SPEC", for the usage text
    std::string help;       // one line
    std::function<void(const std::string&)> check;  // may be empty
    bool takesValue = true;  // false: a switch, given alone ("--autoplay"); its value reads as ""
    // Given, the run plays on a profile of its own in memory: the save, the reminders and the
    // event log on disk are never opened.
    bool scratchProfile = false;
    // With scratchProfile: given with --data-dir, the profile in memory starts as a copy of that
    // folder's save, which is still never written.
    bool scratchFromGivenSave = false;
    // Given, a headless run without --seconds lasts until the game quits (at most MAX_RUN_SECONDS).
    bool runsUntilQuit = false;
};

class GameOptions {
public:
    static constexpr double MAX_RUN_SECONDS = 4 * 3600.0;

    static void Register(GameOption option);
    static const GameOption* Find(const std::string& flag);
    static const std::vector<GameOption>& All();

    // The value given on this run's command line, if any.
    static std::optional<std::string> Value(const std::string& flag);
    static void SetValue(const std::string& flag, std::string value);
    static void ClearValues();
};

}  // namespace platform
