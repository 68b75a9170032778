/*
 * Works out the result of a match without touching the store: Settle picks the win or defeat rule,
 * and each fills a Settlement with the keys to change and the figures to show. Both rules compute
 * from the snapshot alone, so the order of the writes does not affect the values.
 * ProfileSnapshot::Read is the one place here that reads the store, and it should run before the
 * change set is applied, or the result would be counted twice.
 */
#include "data/Settlement.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/ArenaHelpers.h"
#include "data/Constants.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/Saturating.h"

namespace {

void Write(platform::ChangeSet& changes, std::string_view key, std::int32_t value) {
    changes.push_back({std::string(key), value});
}

// An entry without a value stands for removing the key, after which reads give that key's default.
void Delete(platform::ChangeSet& changes, std::string_view key) { changes.push_back({std::string(key), std::nullopt}); }

Settlement SettleWin(const ProfileSnapshot& p, const MatchOutcome& outcome) {
    Settlement s;
    s.completed = true;
    s.score = p.trophies;
    s.level = SaturatingAdd(p.level, 1);  // the profile as read holds a level of at least 1
    Write(s.changes, LevelDatabase::CURRENT_LEVEL_KEY, s.level);

    std::int32_t trophies = p.trophies;
    std::int32_t gain = 0;
    if (p.onboardingStep != ProfileDatabase::ONBOARDING_STEP_NEW) {
        // Tests the level after the win, so with the ranking level at 10 a win at level 9 already
        // earns trophies.
        if (s.level >= Constants::RANKING_TAB_LEVEL_UNLOCK) {
            gain = ArenaHelpers::GetTrophyGain(p.trophies);
            trophies = NonNegative(ArenaHelpers::GetTrophiesAfterVictory(p.trophies));
            Write(s.changes, ProfileDatabase::TROPHIES_COUNT_KEY, trophies);
        }
        Write(s.changes, ProfileDatabase::VICTORIES_COUNT_KEY, SaturatingAdd(p.victories, 1));
    } else {
        Write(s.changes, ProfileDatabase::ONBOARDING_STEP_KEY, ProfileDatabase::ONBOARDING_STEP_NEW + 1);
    }

    // Multiplied in 64 bits so a large wave count cannot overflow; the sum with the balance is
    // then held to 32 bits.
    s.coinsShown = std::int64_t{outcome.wavesCount} * Constants::COIN_AMOUNT;
    s.gemsShown = std::int64_t{outcome.wavesCount} * Constants::GEM_AMOUNT;
    Write(s.changes, ProfileDatabase::COIN_COUNT_KEY, NonNegative(SaturatingAdd(p.coins, s.coinsShown)));
    Write(s.changes, ProfileDatabase::GEM_COUNT_KEY, SaturatingAdd(p.gems, s.gemsShown));
    // Compares the trophies after the win, and does so even when none were gained, so a stored
    // best that lies below the current count is raised as well.
    if (p.highestTrophies < trophies) Write(s.changes, ProfileDatabase::HIGHEST_TROPHIES_COUNT_KEY, trophies);

    s.trophyChange = gain;
    s.trophyText = fmt::format("+{0}", gain);
    return s;
}

Settlement SettleDefeat(const ProfileSnapshot& p, const MatchOutcome& outcome) {
    Settlement s;
    s.completed = false;
    s.level = p.level;
    s.coinsShown = std::int64_t{outcome.waveReached} * Constants::COIN_AMOUNT;
    s.gemsShown = std::int64_t{outcome.waveReached} * Constants::GEM_AMOUNT;

    // Computed ahead of the branch because the shown loss is taken from it in both cases, even
    // where the scripted defeat leaves the trophies alone.
    const TrophyLoss loss = ArenaHelpers::GetTrophyLoss(p.trophies, p.level);
    std::int32_t trophies = p.trophies;
    if (p.level == SettlementRules::SCRIPTED_DEFEAT_LEVEL) {
        // The upgrade tour's first stage is paid back: the stage, the counter that stage raised
        // (attack speed) and the attack damage go, so that stage, counters and coins agree.
        Delete(s.changes, ProfileDatabase::UPGRADE_LEVEL_KEY);
        Delete(s.changes, ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY);
        Delete(s.changes, ProfileDatabase::UPGRADE_ATTACK_SPEED_KEY);
        Write(s.changes, ProfileDatabase::COIN_COUNT_KEY,
              NonNegative(SaturatingAdd(p.coins, SettlementRules::SCRIPTED_DEFEAT_COINS)));
        Write(s.changes, ProfileDatabase::ONBOARDING_STEP_KEY, ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    } else {
        trophies = NonNegative(loss.newTrophiesCount);
        Write(s.changes, ProfileDatabase::COIN_COUNT_KEY, NonNegative(SaturatingAdd(p.coins, s.coinsShown)));
        Write(s.changes, ProfileDatabase::GEM_COUNT_KEY, SaturatingAdd(p.gems, s.gemsShown));
        Write(s.changes, ProfileDatabase::TROPHIES_COUNT_KEY, trophies);
        Write(s.changes, ProfileDatabase::DEFEATS_COUNT_KEY, SaturatingAdd(p.defeats, 1));
    }
    // The scripted defeat reaches this with the trophies unchanged, other defeats with the reduced
    // count.
    s.score = trophies;
    s.trophyChange = loss.shownLoss;
    s.trophyText = fmt::format("-{0}", loss.shownLoss);
    return s;
}

}  // namespace

ProfileSnapshot ProfileSnapshot::Read() {
    // The values are matched to the fields by position and all have the same type, so a changed
    // order would still compile; keep it equal to the declaration.
    return ProfileSnapshot{LevelDatabase::GetCurrentLevel(),          ProfileDatabase::GetTrophiesCount(),
                           ProfileDatabase::GetHighestTrophiesCount(), ProfileDatabase::GetVictoriesCount(),
                           ProfileDatabase::GetDefeatsCount(),         ProfileDatabase::GetCoinCount(),
                           ProfileDatabase::GetGemCount(),             ProfileDatabase::GetOnboardingStep()};
}

Settlement SettlementRules::Settle(const ProfileSnapshot& profile, const MatchOutcome& outcome) {
    return outcome.won ? SettleWin(profile, outcome) : SettleDefeat(profile, outcome);
}
