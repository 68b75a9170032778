#pragma once
// `--profile KEY=N,...`: a scratch profile (as --autoplay and --level use) with some of the save's
// integer keys set before the boot, so that one command line names a player's progress: the
// upgrade track (upgrade-level and the three upgrades bought), the deck card and the card levels,
// trophies, coins and gems. The balance sweep's player models are such profiles, and its replay
// commands carry them. Each key is range-checked as the game reads it; an unknown key, a value out
// of range or a key given twice is refused on the command line (exit code 2 naming it).
//   example: --profile "deck-hero=1,hero-level-1=4,upgrade-level=7,upgrade-health=2"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ProfileSpec {
public:
    static constexpr const char* FLAG = "--profile";
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;

    // Throws LoadoutError naming the fault.
    static Entries Parse(const std::string& text);
    static std::string Format(const Entries& entries);
    static void RegisterOption();
    // Writes the given keys into the current (scratch) store; nothing without the option.
    static void ApplyFromCommandLine();
};
