#pragma once
// The player models of a sweep, each a profile that a match's worker plays with (--profile):
//   scratch  a new player's profile: the archer alone, nothing bought (what --autoplay plays)
//   tour     the deck the guided tours leave: the soldier from level 3, nothing bought
//   maxed    every stage of the upgrade track bought and every card at its top level, with the
//            tour's deck
//   career   the progress a simulated career reached (Career.h); not a fixed profile
// and the bot's policies (BotSettings.h): greedy, informed.
#include <string>
#include <vector>

#include "dev/ProfileSpec.h"

namespace PlayerModels {

inline const std::vector<std::string> MODELS{"scratch", "tour", "maxed", "career"};
inline const std::vector<std::string> POLICIES{"greedy", "informed"};

// The profile of a fixed model at a level.
ProfileSpec::Entries ProfileFor(const std::string& model, int level);
// The bot's options for a policy ("informed" needs the measured values).
std::vector<std::string> PolicyArguments(const std::string& policy, const std::string& values);
// A match's options after --level: the model's profile, then the policy's.
std::vector<std::string> Arguments(const std::string& model, int level, const std::string& policy,
                                   const std::string& values);

}  // namespace PlayerModels
