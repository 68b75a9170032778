#pragma once
// The developer options of the game's command line besides --loadout:
//   --autoplay   a built-in player takes every decision of the match through the player's input
//                path; the run uses a scratch profile in memory and, headless, lasts until the
//                match ends, then prints one line of JSON with the result.
//   --level L    plays level L (1 to 1000000), also on a scratch profile: the player's save is
//                never read or written.
// With either (or --profile, ProfileSpec.h), the profile starts past the first-match tutorial, so
// the main menu's Play starts the match. RegisterOptions also adds the bot's options
// (BotSettings.h) and --profile.
#include <cstdint>
#include <optional>

class DeveloperStart {
public:
    static constexpr const char* AUTOPLAY_FLAG = "--autoplay";
    static constexpr const char* LEVEL_FLAG = "--level";
    static constexpr const char* TEST_KEYS_FLAG = "--test-keys";
    static constexpr std::int32_t MAX_LEVEL = 1000000;

    static void RegisterOptions();
    static bool Autoplay();
    // Whether `w` and `l` win and lose a running match: always headless (scripts use them), in a
    // window only with --test-keys.
    static bool TestKeys();
    static std::optional<std::int32_t> Level();
    // At every boot: puts the scratch profile in the state the options ask for.
    static void PrepareProfile();
};
