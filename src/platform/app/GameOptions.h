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
};

class GameOptions {
public:
    static void Register(GameOption option);
    static const GameOption* Find(const std::string& flag);
    static const std::vector<GameOption>& All();

    // The value given on this run's command line, if any.
    static std::optional<std::string> Value(const std::string& flag);
    static void SetValue(const std::string& flag, std::string value);
    static void ClearValues();
};

}  // namespace platform
