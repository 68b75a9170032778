// A result as a pure rule: the profile as read and the match's outcome give exactly the keys to
// write or delete, and what the screen shows. The scene tests (MatchResult) show the same rules
// reaching the store and the screens.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/Settlement.h"

namespace {

using platform::ChangeSet;

// Runs each row of a table through SettlementRules::Settle, which needs no store, and compares
// every part of the result. The change set is compared as a whole, so a key too many fails just as
// a missing or wrong one does. In it a number is the new value to store, not the amount added, and
// std::nullopt means that the key is to be deleted.
struct Case {
    const char* name;
    ProfileSnapshot profile;
    MatchOutcome outcome;
    ChangeSet changes;
    // The reward as displayed, which can differ from what the balance gains. In the scripted
    // defeat the coins go from 10 to 70 while 45 is shown, and in the saturating win 60 is shown
    // though only 5 more coins fit.
    std::int64_t coinsShown, gemsShown;
    // The size of the change without a sign; the text beside it carries the direction. A fall from
    // 1000 to 967 gives 33 here and "-33" there.
    std::int32_t trophyChange;
    std::string trophyText;
    bool completed;
    // The score is the trophy count before a win but after a defeat: the win from 100 to 111 gives
    // 100, the loss from 1000 to 967 gives 967. The level is the one reached after a win, and the
    // unchanged one after a defeat.
    std::int32_t score, level;
};

// level, trophies, highest, victories, defeats, coins, gems, onboarding step
const Case kCases[] = {
    {"a new player's first win: onboarding moves on, no trophies, no victory",
     {1, 0, 0, 0, 0, 0, 0, 0}, {true, 4, 3},
     {{"current-level-key", 2}, {"onboarding-step", 1}, {"coin-count", 60}, {"gem-count", 40}},
     60, 40, 0, "+0", true, 0, 2},
    {"a win below the ranking level counts the victory only",
     {4, 12, 12, 3, 1, 7, 3, -1}, {true, 5, 0},
     {{"current-level-key", 5}, {"victories-count", 4}, {"coin-count", 82}, {"gem-count", 53}},
     75, 50, 0, "+0", true, 12, 5},
    {"the win that reaches level 10 gains trophies and a new best",
     {9, 100, 50, 8, 0, 0, 0, -1}, {true, 10, 0},
     {{"current-level-key", 10}, {"trophies-count", 111}, {"victories-count", 9}, {"coin-count", 150},
      {"gem-count", 100}, {"highest-trophies-count", 111}},
     150, 100, 11, "+11", true, 100, 10},
    {"a win at the limits saturates",
     {INT_MAX, 1000, 0, INT_MAX, 0, INT_MAX - 5, INT_MAX - 5, -1}, {true, 4, 0},
     {{"current-level-key", INT_MAX}, {"trophies-count", 1056}, {"victories-count", INT_MAX},
      {"coin-count", INT_MAX}, {"gem-count", INT_MAX}, {"highest-trophies-count", 1056}},
     60, 40, 56, "+56", true, 1000, INT_MAX},
    {"a defeat at level 12 in the fourth wave stops at the arena floor",
     {12, 27, 27, 0, 2, 0, 0, -1}, {false, 14, 3},
     {{"coin-count", 45}, {"gem-count", 30}, {"trophies-count", 26}, {"defeats-count", 3}},
     45, 30, 1, "-1", false, 26, 12},
    {"a defeat at level 30 takes the plain loss",
     {30, 1000, 1200, 0, 0, 5, 5, -1}, {false, 10, 0},
     {{"coin-count", 5}, {"gem-count", 5}, {"trophies-count", 967}, {"defeats-count", 1}},
     0, 0, 33, "-33", false, 967, 30},
    {"the scripted defeat at level 2 resets the first upgrades and pays 60 coins",
     {2, 0, 0, 1, 0, 10, 5, 1}, {false, 5, 3},
     {{"upgrade-level", std::nullopt}, {"upgrade-attack-damage", std::nullopt}, {"upgrade-attack-speed", std::nullopt},
      {"coin-count", 70},
      {"onboarding-step", 1}},
     45, 30, 0, "-0", false, 0, 2},
};

TEST(Settlement, EachResultGivesExactlyItsChangesAndWhatTheScreenShows) {
    for (const Case& c : kCases) {
        // Adds the row's name to any failure below, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        const Settlement s = SettlementRules::Settle(c.profile, c.outcome);
        EXPECT_EQ(s.changes, c.changes);
        EXPECT_EQ(s.coinsShown, c.coinsShown);
        EXPECT_EQ(s.gemsShown, c.gemsShown);
        EXPECT_EQ(s.trophyChange, c.trophyChange);
        EXPECT_EQ(s.trophyText, c.trophyText);
        EXPECT_EQ(s.completed, c.completed);
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(s.level, c.level);
    }
}

}  // namespace
