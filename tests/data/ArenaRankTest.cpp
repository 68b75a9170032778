// Arenas, ranks and trophies: both ladders at every band edge, the trophy rules of a result (the
// single-precision gain, the loss stopping at the arena's floor, the top arena's floor above the
// last band), counts at the 32-bit limits, and the pictures each lookup loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/Arena.h"
#include "data/ArenaHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "data/RankHelpers.h"
#include "platform/core/Random.h"
#include "platform/render/RenderFixture.h"
#include "support/EngineFixture.h"

namespace {

using platform::LogLevel;

// The 32-bit limits stand in for extreme trophy counts, for enum values far out of range and for
// icon indexes, so one pair serves the whole set of tests.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kNone = -1;  // no arena holds the count

using ArenaRankTest = testing_support::EngineTest;

// Counts the entries that are warnings and contain the text; the comparison adds 1 or 0 to the
// sum. A count is needed, where Contains would do for presence, because the tests below check that
// a repeated bad value is reported once and not again.
int WarningsContaining(const platform::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.entries()) n += e.level == LogLevel::Warning && e.message.find(text) != std::string::npos;
    return n;
}

// Arena bands and rank bands don't share their edges, so one table walks both ladders together. At
// 20 and 21 the rank goes from beginner to bronze inside arena 1, while at 25 and 26 the arena
// changes and the rank stays bronze.
TEST_F(ArenaRankTest, BothLaddersAtEveryBandEdge) {
    struct Case {
        std::int32_t trophies;
        int arena;  // kNone when no band holds it
        RankType rank;
    };
    using R = RankType;
    // Rows come in pairs, the last count of one band and the first of the next, so a bound that is
    // off by one fails. The arena ladder is closed at both ends, with no arena at -11 or 20001,
    // while the rank ladder is open: anything below 21 is a beginner and anything from 8231 up a
    // challenger.
    const Case cases[] = {
        {kMin, kNone, R::BEGINNER},  {-11, kNone, R::BEGINNER},   {-10, 0, R::BEGINNER},
        {-1, 0, R::BEGINNER},        {0, 1, R::BEGINNER},         {20, 1, R::BEGINNER},
        {21, 1, R::BRONZE},          {25, 1, R::BRONZE},          {26, 2, R::BRONZE},
        {75, 2, R::BRONZE},          {76, 3, R::BRONZE},          {170, 3, R::BRONZE},
        {171, 4, R::SILVER},         {350, 4, R::SILVER},         {351, 4, R::GOLD},
        {500, 4, R::GOLD},           {501, 5, R::GOLD},           {600, 5, R::GOLD},
        {601, 5, R::PLATINUM},       {1000, 5, R::PLATINUM},      {1001, 6, R::PLATINUM},
        {1150, 6, R::PLATINUM},      {1151, 6, R::DIAMOND},       {1500, 6, R::DIAMOND},
        {1501, 7, R::DIAMOND},       {2225, 7, R::DIAMOND},       {2226, 7, R::IRON},
        {3000, 7, R::IRON},          {3001, 8, R::IRON},          {4855, 8, R::IRON},
        {4856, 8, R::MASTER},        {5000, 8, R::MASTER},        {5001, 9, R::MASTER},
        {6230, 9, R::MASTER},        {6231, 9, R::GRANDMASTER},   {8230, 9, R::GRANDMASTER},
        {8231, 9, R::CHALLENGER},    {10000, 9, R::CHALLENGER},   {10001, 10, R::CHALLENGER},
        {20000, 10, R::CHALLENGER},  {20001, kNone, R::CHALLENGER}, {kMax, kNone, R::CHALLENGER},
    };
    for (const Case& c : cases) {
        const std::optional<Arena> arena = ArenaHelpers::GetCurrentArena(c.trophies);
        // An empty optional is turned into kNone so that the missing arena can be compared as a
        // plain number.
        EXPECT_EQ(arena ? arena->index : kNone, c.arena) << c.trophies << " trophies";
        EXPECT_EQ(RankHelpers::GetRankType(c.trophies), c.rank) << c.trophies << " trophies";
    }
}

// Walks the records by index and checks that each band starts one above the end of the band below.
// A gap would leave some counts without an arena, and an overlap would make the answer depend on
// search order.
TEST_F(ArenaRankTest, ArenaRecordsAreWholeAndTheirBandsJoin) {
    for (std::int32_t i = 0; i < ArenaHelpers::ARENA_COUNT; ++i) {
        const Arena a = ArenaHelpers::GetArenaByType(static_cast<ArenaType>(i));
        EXPECT_EQ(a.index, i);
        EXPECT_EQ(a.arenaType, static_cast<ArenaType>(i));
        EXPECT_EQ(a.name, "arena-" + std::to_string(i));
        EXPECT_FALSE(a.displayName.empty()) << a.name;
        EXPECT_LT(a.minTrophees, a.maxTrophees) << a.name;
        // Arena 0 has no arena below it, so the join is checked from arena 1 on.
        if (i > 0) {
            EXPECT_EQ(a.minTrophees, ArenaHelpers::GetArenaByType(static_cast<ArenaType>(i - 1)).maxTrophees + 1)
                << a.name << " starts right after the arena below";
        }
    }
    // Arenas 0 and 1 share a display name, so that text can't be used to tell arenas apart; the
    // index, type and name can.
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_0).displayName, "GREEN GLADE");
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_1).displayName, "GREEN GLADE");
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_7).displayName, "SAPPHIRE SANCTUARY");
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_10).displayName, "ANCIENT WOODS");

    // A record is the caller's own: changing it changes no later lookup.
    Arena changed = ArenaHelpers::GetArenaByType(ArenaType::ARENA_2);
    // 999 and "X" differ from the real 26 and "SUNLIT CANYON", so a lookup that handed out shared
    // data would show up in the next two checks.
    changed.minTrophees = 999;
    changed.displayName = "X";
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_2).minTrophees, 26);
    EXPECT_EQ(ArenaHelpers::GetArenaByType(ArenaType::ARENA_2).displayName, "SUNLIT CANYON");
}

// The numerals run against the enum: the lowest rank is X. and the highest I. The title is the
// numeral, a space and the capitalised name, but for a value outside the enum it is wholly empty,
// without the lone space that plain joining would leave.
TEST_F(ArenaRankTest, RankTextsAndOutOfRangeValues) {
    struct Case {
        RankType rank;
        const char* index;
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {RankType::BEGINNER, "X.", "beginner", "X. Beginner"},
        {RankType::BRONZE, "IX.", "bronze", "IX. Bronze"},
        {RankType::SILVER, "VIII.", "silver", "VIII. Silver"},
        {RankType::GOLD, "VII.", "gold", "VII. Gold"},
        {RankType::PLATINUM, "VI.", "platinum", "VI. Platinum"},
        {RankType::DIAMOND, "V.", "diamond", "V. Diamond"},
        {RankType::IRON, "IV.", "iron", "IV. Iron"},
        {RankType::MASTER, "III.", "master", "III. Master"},
        {RankType::GRANDMASTER, "II.", "grandmaster", "II. Grandmaster"},
        {RankType::CHALLENGER, "I.", "challenger", "I. Challenger"},
        {static_cast<RankType>(-1), "", "", ""},
        {static_cast<RankType>(10), "", "", ""},
        {static_cast<RankType>(kMax), "", "", ""},
    };
    for (const Case& c : cases) {
        // The number is printed on failure because the three out-of-range rows have no name to
        // tell them apart.
        const auto v = static_cast<std::int32_t>(c.rank);
        EXPECT_EQ(RankHelpers::GetRankIndex(c.rank), c.index) << v;
        EXPECT_EQ(RankHelpers::GetNameByRankType(c.rank), c.name) << v;
        EXPECT_EQ(RankHelpers::GetRankTitle(c.rank), c.title) << v;
    }
    // An unknown rank gives no picture at all, so callers must be ready for null. The bad value is
    // also named in the log.
    EXPECT_EQ(RankHelpers::GetSpriteByRankType(static_cast<RankType>(10)), nullptr);
    EXPECT_TRUE(log.ContainsText("Rank type 10"));
}

// (T, player level) -> (count to store, loss shown).
TEST_F(ArenaRankTest, TrophyRulesOfAResult) {
    struct Gain {
        std::int32_t trophies;
        std::int32_t gain;
    };
    // 20, 100, 1000 and 20000 land a hair above a whole number in double precision: the single-
    // precision rule keeps them on it.
    const Gain gains[] = {{0, 6}, {1, 7}, {20, 7}, {100, 11}, {1000, 56}, {20000, 1006}, {20001, 1007}};
    // The rows fit 6 plus a twentieth of the count, rounded up: 100 gives 5 + 6 = 11, and 20001
    // gives 1000.05, rounded up to 1001, plus 6 = 1007. A product a hair above 1000 at 20000 would
    // wrongly give 1007 as well.
    for (const Gain& g : gains) {
        EXPECT_EQ(ArenaHelpers::GetTrophyGain(g.trophies), g.gain) << g.trophies;
        EXPECT_EQ(ArenaHelpers::GetTrophiesAfterVictory(g.trophies), g.trophies + g.gain) << g.trophies;
    }

    // The stored count and the shown loss are separate results and may disagree: below level 10 a
    // loss cut short by the floor still lowers the count but is shown as 0.
    struct Loss {
        std::int32_t trophies;
        std::int32_t level;
        std::int32_t after;
        std::int32_t shown;
    };
    // Before the floor is applied, the rows fit 3 plus three hundredths of the count, rounded up.
    // At 100 that is 3 + 3 = 6, leaving 94. At 1010 it would be 31 + 3 = 34, but arena 6 starts at
    // 1001, so only 9 are lost.
    const Loss losses[] = {
        {30, 10, 26, 4},        // lands exactly on the floor of arena 2
        {27, 10, 26, 1},        // stops at the floor; shows what was really lost
        {27, 9, 26, 0},         // ... which is nothing before the ranking opens
        {30, 1, 26, 4},         // a full loss is shown at any level
        {26, 10, 26, 0},        // at the floor already
        {0, 10, 0, 0},          // at the floor of arena 1
        {0, 1, 0, 0},
        {100, 10, 94, 6},
        {1000, 10, 967, 33},
        {1001, 10, 1001, 0},    // never moved down to the arena below
        {1010, 10, 1001, 9},
        {20000, 10, 19397, 603},
        {20001, 10, 19397, 604},  // above the last band: the top arena's floor, far below
        {30000, 10, 29097, 903},
    };
    for (const Loss& l : losses) {
        const TrophyLoss r = ArenaHelpers::GetTrophyLoss(l.trophies, l.level);
        EXPECT_EQ(r.newTrophiesCount, l.after) << l.trophies << " at level " << l.level;
        EXPECT_EQ(r.shownLoss, l.shown) << l.trophies << " at level " << l.level;
    }

    // The stored player level decides.
    LevelDatabase::SetCurrentLevel(9);
    // Without a level argument the lookup reads the stored level. The count 27 is chosen because
    // its loss is cut short at 26, the case where levels 9 and 10 show different numbers.
    EXPECT_EQ(ArenaHelpers::GetTrophyLoss(27).shownLoss, 0);
    LevelDatabase::SetCurrentLevel(10);
    EXPECT_EQ(ArenaHelpers::GetTrophyLoss(27).shownLoss, 1);
}

// Sweeps every count up to 25000, past the last band's end at 20000, so the stretch where
// GetCurrentArena finds nothing is covered too. The assertions stop at the first bad count, which
// keeps one broken rule from printing thousands of failures.
TEST_F(ArenaRankTest, ADefeatNeverLeavesTheArenaAndAlwaysHasAFloor) {
    for (std::int32_t t = 0; t <= 25000; ++t) {
        // Level 10 matters here: below it a cut-short loss is shown as 0, and the last check, that
        // the new count is the old one less the shown loss, would not hold.
        const TrophyLoss r = ArenaHelpers::GetTrophyLoss(t, 10);
        const Arena before = ArenaHelpers::GetFloorArena(t);
        ASSERT_EQ(ArenaHelpers::GetFloorArena(r.newTrophiesCount).index, before.index) << t;
        ASSERT_GE(r.newTrophiesCount, before.minTrophees) << t;
        ASSERT_LE(r.newTrophiesCount, t) << t;
        ASSERT_EQ(r.newTrophiesCount, t - r.shownLoss) << t;
    }
    // GetFloorArena gives the top arena for counts above the last band, where GetCurrentArena
    // gives an empty result. A defeat there therefore has a floor of 10001.
    EXPECT_EQ(ArenaHelpers::GetFloorArena(20001).index, 10);
    EXPECT_EQ(ArenaHelpers::GetFloorArena(kMax).minTrophees, 10001);
}

TEST_F(ArenaRankTest, CountsAtTheLimitsNeitherWrapNorFloodTheLog) {
    EXPECT_EQ(ArenaHelpers::GetTrophiesAfterVictory(kMax), kMax);
    // The gain here is over a hundred million, far more than the 100 left below the limit, so the
    // sum has to stop at kMax; wrapped, it would turn negative.
    EXPECT_EQ(ArenaHelpers::GetTrophiesAfterVictory(kMax - 100), kMax);
    EXPECT_GT(ArenaHelpers::GetTrophyGain(kMax), 100'000'000);
    const TrophyLoss top = ArenaHelpers::GetTrophyLoss(kMax, 10);
    EXPECT_GT(top.shownLoss, 60'000'000);
    // Single precision can't hold kMax exactly, so this checks that the new count is still the
    // exact integer difference from the shown loss.
    EXPECT_EQ(top.newTrophiesCount, kMax - top.shownLoss);

    // A negative count never comes from the store: it is used as 0 and reported once.
    ArenaHelpers::GetTrophyGain(-9);  // whatever was reported before, -9 is now the last
    log.Clear();
    ArenaHelpers::GetTrophyGain(-9);
    EXPECT_EQ(WarningsContaining(log, "Trophy count"), 0) << "the same bad value again";
    // Six is the gain for a count of 0, which shows that the bad count was replaced before the
    // sum. The GetTrophyLoss call after it uses -7 again and adds no second warning.
    EXPECT_EQ(ArenaHelpers::GetTrophyGain(-7), 6);
    EXPECT_EQ(ArenaHelpers::GetTrophyLoss(-7, 10).newTrophiesCount, 0);
    EXPECT_EQ(ArenaHelpers::GetTrophiesAfterVictory(kMin), 6);
    // The band of arena 0 runs from -10 to -1 and would hold -5, but this lookup first turns a
    // negative count into 0 and so lands in arena 1.
    EXPECT_EQ(ArenaHelpers::GetFloorArena(-5).index, 1);
    EXPECT_EQ(WarningsContaining(log, "Trophy count -7 is out of range; using 0"), 1);
    EXPECT_EQ(WarningsContaining(log, "Trophy count"), 3) << "-7, then kMin, then -5";

    // Types outside the ladder are clamped to the nearer end, arena 0 or arena 10, so the lookup
    // always has a record to return.
    EXPECT_EQ(ArenaHelpers::GetArenaByType(static_cast<ArenaType>(kMin)).index, 0);
    EXPECT_EQ(ArenaHelpers::GetArenaByType(static_cast<ArenaType>(40)).index, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Arena type 40 is out of range; using 10"));
}

TEST_F(ArenaRankTest, ArenaProgressIsTheShareOfTheBand) {
    const Arena glade = ArenaHelpers::GetArenaByType(ArenaType::ARENA_0);  // -10 .. -1
    const Arena canyon = ArenaHelpers::GetArenaByType(ArenaType::ARENA_2);  // 26 .. 75
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(canyon, 26), 0.f);
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(canyon, 75), 1.f);
    // The share is the distance from the band's start over the band's width: (50 - 26) / (75 - 26)
    // = 24 / 49. Both ends count, so 26 is exactly 0 and 75 exactly 1.
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(canyon, 50), 24.f / 49.f);
    // The share isn't clamped: a count below the band gives a negative value, and one above it
    // gives more than 1. A caller that needs 0 to 1 must limit it itself.
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(canyon, 0), -26.f / 49.f);
    // kMax - (-10) does not fit 32 bits.
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(glade, kMax), (static_cast<float>(kMax) + 10.f) / 9.f);
    // A band of one count has width 0, so the division has no answer; the share is defined as 1, a
    // full band.
    EXPECT_FLOAT_EQ(ArenaHelpers::GetArenaProgress(Arena(0, ArenaType::ARENA_0, 5, 5, "", ""), 5), 1.f);
}

TEST_F(ArenaRankTest, RandomIconsCoverTheNineAndRepeatWhenSeeded) {
    int seen[ProfileIconHelpers::ICON_COUNT] = {};
    // The fixed seed makes the draws the same on each run, so the lower limit on the counts below
    // can't fail by chance from one run to the next.
    platform::Random::InitState(7);
    std::int32_t first[20];
    // The first twenty draws are kept for the replay at the end and are not part of the tally.
    for (std::int32_t& v : first) v = ProfileIconHelpers::GetRandomIconIndex();
    for (int i = 0; i < 900; ++i) {
        const std::int32_t v = ProfileIconHelpers::GetRandomIconIndex();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, ProfileIconHelpers::ICON_COUNT);
        ++seen[v];
    }
    // Nine hundred draws over nine icons average 100 each, so more than 50 leaves wide room for
    // uneven draws yet catches an icon that is hardly drawn or missing.
    for (int count : seen) EXPECT_GT(count, 50);
    platform::Random::InitState(7);
    // Seeding again must replay the same start, even after the 900 draws in between.
    for (std::int32_t v : first) EXPECT_EQ(ProfileIconHelpers::GetRandomIconIndex(), v);
}

using ArenaRankSprites = render_testing::RenderTest;

TEST_F(ArenaRankSprites, EachLookupLoadsItsOwnPicture) {
    // The pictures are written first, with their paths relative to the resources, so that the
    // lookups have something to load and a null result means a wrong path.
    WriteSvg("Images/Arena/arena-3", 400, 300, "#88ccff");
    WriteSvg("Images/Rank/iron", 200, 200, "#777777");
    for (int i = 0; i < ProfileIconHelpers::ICON_COUNT; ++i)
        WriteSvg("Images/ProfileIcon/" + std::to_string(i), 200, 200, "#ffcc00");

    const platform::SpritePtr arena = ArenaHelpers::GetArenaByType(ArenaType::ARENA_3).GetSprite();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->path, "Images/Arena/arena-3");
    const platform::SpritePtr rank = RankHelpers::GetSpriteByRankType(RankType::IRON);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->path, "Images/Rank/iron");

    struct Icon {
        std::int32_t index;
        const char* path;
    };
    ProfileIconHelpers::GetSpriteByIconIndex(13);  // whatever was reported before, 13 is now the last
    log.Clear();
    // The four bad indexes go to the nearer end, 0 or 8. They differ from the one before, so each
    // is reported: -1, 9, kMax and kMin make four warnings, although they lead to only two
    // pictures.
    const Icon icons[] = {
        {0, "Images/ProfileIcon/0"}, {4, "Images/ProfileIcon/4"}, {8, "Images/ProfileIcon/8"},
        {-1, "Images/ProfileIcon/0"}, {9, "Images/ProfileIcon/8"}, {kMax, "Images/ProfileIcon/8"},
        {kMin, "Images/ProfileIcon/0"},
    };
    for (const Icon& c : icons) {
        const platform::SpritePtr icon = ProfileIconHelpers::GetSpriteByIconIndex(c.index);
        ASSERT_NE(icon, nullptr) << c.index;
        EXPECT_EQ(icon->path, c.path) << c.index;
    }
    EXPECT_EQ(WarningsContaining(log, "Profile icon"), 4) << "one warning for each bad index in turn";
    EXPECT_FALSE(log.ContainsText("Images/ProfileIcon")) << "no missing picture";
    log.Clear();
    // Clearing the log doesn't clear the memory of the last bad index, which is still kMin from
    // the loop, so nothing new is logged.
    ProfileIconHelpers::GetSpriteByIconIndex(kMin);
    EXPECT_TRUE(log.entries().empty()) << "the same bad index again stays quiet";
    ProfileIconHelpers::GetSpriteByIconIndex(12);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Profile icon 12 is out of range; using 8"));
}

}  // namespace
