#pragma once
// What a finished match does to the profile, as a pure rule: the profile as read and the match's
// result in, every key to write or delete and what the result screen shows out. The caller writes
// the change set in one store transaction, so a kill leaves the save before or after the whole
// result, never between.
//
// A win:
//  - the level goes up by one (saturating); the game-finished report says completed, the
//    trophies before the win as the score, and the new level;
//  - from the ranking level (10) on, the trophies gain ceil(T * 0.05 + 6); below it they stay;
//    the victory is counted. A new player's first match (onboarding step 0) instead moves the
//    onboarding to step 1, with no trophies and no victory;
//  - W waves pay W * 15 coins and W * 10 gems (saturating);
//  - the best trophy count follows a new high; the trophy row shows "+{gain}", hidden at 0.
// A defeat, having reached wave index k (zero-based):
//  - shows k * 15 coins and k * 10 gems;
//  - the trophies fall by ceil(T * 0.03 + 3), never below the floor of the player's arena; the
//    loss shown is 0 below the ranking level, and the trophy row then hides;
//  - at level 2 (the onboarding's scripted defeat) the upgrade stage, the attack damage and the
//    attack speed keys are deleted, 60 coins are paid and the onboarding moves to step 1; nothing
//    else is paid or counted. At any
//    other level the shown rewards are paid, the new trophies stored and the defeat counted;
//  - the game-finished report says not completed, the trophies after the defeat, the level.
#include <cstdint>
#include <string>

#include "platform/store/KeyValueStore.h"

// The keys a result reads, through the stores' range checks (ProfileSnapshot::Read).
struct ProfileSnapshot {
    std::int32_t level = 1;
    std::int32_t trophies = 0;
    std::int32_t highestTrophies = 0;
    std::int32_t victories = 0;
    std::int32_t defeats = 0;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::int32_t onboardingStep = 0;

    static ProfileSnapshot Read();
};

struct MatchOutcome {
    bool won = false;
    std::int32_t wavesCount = 0;   // the level's waves: what a win pays
    std::int32_t waveReached = 0;  // zero-based index of the wave reached: what a defeat pays
};

struct Settlement {
    platform::ChangeSet changes;
    std::int64_t coinsShown = 0;
    std::int64_t gemsShown = 0;
    std::int32_t trophyChange = 0;  // the trophy row hides when 0
    std::string trophyText;         // "+{gain}" or "-{loss}"
    // The game-finished report to the publisher kit.
    bool completed = false;
    std::int32_t score = 0;
    std::int32_t level = 0;
};

class SettlementRules {
public:
    SettlementRules() = delete;

    static constexpr std::int32_t SCRIPTED_DEFEAT_LEVEL = 2;
    static constexpr std::int32_t SCRIPTED_DEFEAT_COINS = 60;

    static Settlement Settle(const ProfileSnapshot& profile, const MatchOutcome& outcome);
};
