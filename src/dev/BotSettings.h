#pragma once
// How the built-in player of --autoplay chooses, for the balance sweeps (`cartguard balance`):
//   --bot-policy greedy|informed  greedy (the default): a hero while the cart has room, else an
//                 upgrade, else a new ability, all new abilities alike; informed: every card is
//                 scored by the measured strength of its ability or hero (--bot-values), so a
//                 strong new ability beats a weak upgrade, and new abilities go to the hero with
//                 the most free slots (extra heroes get abilities too)
//   --bot-values NAME=V,...       strengths from 0 to 1 of abilities and heroes by name (the win
//                 rates of a forced-pick and a deck-hero sweep); a name left out counts 0.5
//   --bot-first ABILITY           the first choice's first card shows this ability and the player
//                 takes it (the forced first pick of the balance report's ability matrix)
// Each is checked on the command line (exit code 2 naming the fault) and read at the match start.
#include <map>
#include <optional>
#include <string>

#include "data/AbilityType.h"

enum class BotPolicy { GREEDY, INFORMED };

struct BotSettings {
    static constexpr const char* POLICY_FLAG = "--bot-policy";
    static constexpr const char* VALUES_FLAG = "--bot-values";
    static constexpr const char* FIRST_FLAG = "--bot-first";
    static constexpr float UNKNOWN_VALUE = 0.5f;

    BotPolicy policy = BotPolicy::GREEDY;
    std::map<std::string, float> values;  // by ability or hero name
    std::optional<AbilityType> firstPick;

    float ValueOf(const std::string& name) const;

    static BotPolicy ParsePolicy(const std::string& text);
    // Throws LoadoutError naming a bad entry (an unknown name, a value outside 0 to 1, twice the same).
    static std::map<std::string, float> ParseValues(const std::string& text);
    static void RegisterOptions();
    static BotSettings FromCommandLine();
};
