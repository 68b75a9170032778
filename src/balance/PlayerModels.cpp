/*
 * Turns a model name and a level into profile entries, and a policy name into bot options, then
 * joins both as command-line arguments. A model other than scratch and maxed gets the tour's
 * entries, and a policy other than informed gets no options.
 */
#include "balance/PlayerModels.h"

#include "balance/Career.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "data/ProfileDatabase.h"
#include "dev/BotSettings.h"
#include "menus/UpgradeMenuController.h"

namespace PlayerModels {

ProfileSpec::Entries ProfileFor(const std::string& model, int level) {
    ProfileSpec::Entries entries;
    if (model == "scratch") return entries;
    if (level >= Career::SOLDIER_LEVEL) entries.emplace_back(HeroDatabase::DECK_HERO_KEY, int(HeroType::SOLDIER));
    // From here on only maxed adds entries; the deck hero above stays first in its list when the
    // level is high enough.
    if (model != "maxed") return entries;
    entries.emplace_back(std::string(ProfileDatabase::UPGRADE_LEVEL_KEY), UpgradeMenuController::ITEM_COUNT + 1);
    for (std::string_view key : {ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY, ProfileDatabase::UPGRADE_ATTACK_SPEED_KEY,
                                 ProfileDatabase::UPGRADE_HEALTH_KEY})
        entries.emplace_back(std::string(key), UpgradeMenuController::TRACK_REPEATS);
    for (int i = 0; i < HeroHelpers::GetCardTypeCount(); ++i)
        entries.emplace_back(HeroDatabase::CardLevelKey(HeroHelpers::GetHeroTypeByIndex(i)), HeroDatabase::MAX_CARD_LEVEL);
    return entries;
}

std::vector<std::string> PolicyArguments(const std::string& policy, const std::string& values) {
    if (policy != "informed") return {};
    return {BotSettings::POLICY_FLAG, "informed", BotSettings::VALUES_FLAG, values};
}

std::vector<std::string> Arguments(const std::string& model, int level, const std::string& policy,
                                   const std::string& values) {
    std::vector<std::string> args;
    // The scratch model, and the tour below SOLDIER_LEVEL, have no entries; the flag is then left
    // out rather than passed with an empty value.
    if (const auto profile = ProfileFor(model, level); !profile.empty()) args = {ProfileSpec::FLAG, ProfileSpec::Format(profile)};
    const auto bot = PolicyArguments(policy, values);
    args.insert(args.end(), bot.begin(), bot.end());
    return args;
}

}  // namespace PlayerModels
