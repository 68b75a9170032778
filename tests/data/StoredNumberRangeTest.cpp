// Numbers read from the save are range-checked: a level or counter at or past the 32-bit limits
// never overflows and never reads below its minimum, whatever the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "data/HeroDatabase.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/Settlement.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Writes raw integers straight into an in-memory store, past the setters that would clamp them,
// and checks what the profile, level and hero fronts make of them. The tests go from plain reads
// to the warnings and then to operations that change a stored number, where the raw result is
// checked as well. Each row sets its own key first, so it does not depend on what earlier rows
// left there.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Gives each test an empty store and takes it away afterwards, so nothing can go on using the
// store of a finished test.
class StoredNumberRange : public ::testing::Test {
protected:
    void SetUp() override { platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore()); }
    void TearDown() override { platform::KeyValueStore::SetCurrent(nullptr); }
    static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
};

TEST_F(StoredNumberRange, StoredValuesReadWithinTheirRange) {
    using P = ProfileDatabase;
    struct Case {
        const char* key;
        std::function<std::int32_t()> get;
        std::int32_t stored;
        std::int32_t read;
    };
    // GetCardLevel takes a hero, while the table wants a function without arguments. The soldier's
    // level is under hero-level-1 and reads within 1 to 10: the 32-bit maximum gives 10 and 0
    // gives 1.
    const auto soldierLevel = [] { return HeroDatabase::GetCardLevel(HeroType::SOLDIER); };
    const Case cases[] = {
        {"current-level-key", LevelDatabase::GetCurrentLevel, kMin, 1},
        {"current-level-key", LevelDatabase::GetCurrentLevel, -3, 1},
        {"current-level-key", LevelDatabase::GetCurrentLevel, 0, 1},
        {"current-level-key", LevelDatabase::GetCurrentLevel, 1, 1},
        {"current-level-key", LevelDatabase::GetCurrentLevel, kMax, kMax},
        {"coin-count", P::GetCoinCount, kMin, 0},
        {"coin-count", P::GetCoinCount, -1, 0},
        {"coin-count", P::GetCoinCount, kMax, kMax},
        {"trophies-count", P::GetTrophiesCount, -40, 0},
        {"money-ingame-count", P::GetMoneyInGameCount, kMin, 0},
        {"victories-count", P::GetVictoriesCount, -2, 0},
        {"defeats-count", P::GetDefeatsCount, kMin, 0},
        {"defeats-count", P::GetDefeatsCount, kMax, kMax},
        {"gem-count", P::GetGemCount, -5, -5},  // gems are kept as stored; spending checks the balance
        {"hero-level-1", soldierLevel, kMax, 10},
        {"hero-level-1", soldierLevel, 0, 1},
        {"hero-level-1", soldierLevel, 7, 7},
    };
    for (const Case& c : cases) {
        Store().SetInt(c.key, c.stored);
        EXPECT_EQ(c.get(), c.read) << c.key << " holding " << c.stored;
    }
}

TEST_F(StoredNumberRange, ADamagedCountIsReportedOnceHoweverOftenItIsRead) {
    // Has to exist before the first read: each damaged value is reported only once, so a later
    // capture would miss it.
    platform::LogCapture log;
    Store().SetInt("coin-count", -77);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ProfileDatabase::GetCoinCount(), 0);
    Store().SetInt("current-level-key", -4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1);
    // Six reads of two damaged keys give two warnings, one for each key.
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "coin-count -77 is out of range; using 0"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "current-level-key -4 is out of range; using 1"));
}

TEST_F(StoredNumberRange, RaisingSaturatesAtTheLimit) {
    struct Case {
        const char* key;
        std::function<void()> raise;
        std::function<std::int32_t()> get;
        std::int32_t stored;
        std::int32_t after;
    };
    using P = ProfileDatabase;
    // A won match raises the level as the profile reads it.
    const auto win = [] {
        // A win goes the same way as in play: read the profile, settle it, apply the changes. The
        // level is corrected on reading, so a stored -7 counts as 1 and becomes 2, not -6.
        Store().Apply(SettlementRules::Settle(ProfileSnapshot::Read(), MatchOutcome{true, 1, 0}).changes);
    };
    // The counters follow the same order, minimum first and then the raise: -9 victories count as
    // 0 and become 1. At the top, one below the limit still rises, and the limit itself stays.
    const Case cases[] = {
        {"current-level-key", win, LevelDatabase::GetCurrentLevel, 1, 2},
        {"current-level-key", win, LevelDatabase::GetCurrentLevel, kMax - 1, kMax},
        {"current-level-key", win, LevelDatabase::GetCurrentLevel, kMax, kMax},
        {"current-level-key", win, LevelDatabase::GetCurrentLevel, -7, 2},
        {"victories-count", P::AddVictory, P::GetVictoriesCount, kMax, kMax},
        {"victories-count", P::AddVictory, P::GetVictoriesCount, -9, 1},
        {"defeats-count", P::AddDefeat, P::GetDefeatsCount, kMax - 1, kMax},
        {"defeats-count", P::AddDefeat, P::GetDefeatsCount, kMax, kMax},
    };
    for (const Case& c : cases) {
        Store().SetInt(c.key, c.stored);
        c.raise();
        EXPECT_EQ(c.get(), c.after) << c.key << " from " << c.stored;
        // The getter corrects what it reads and could hide a wrapped or negative number, so the
        // raw stored value is compared too.
        EXPECT_EQ(Store().GetInt(c.key), c.after) << c.key << " from " << c.stored << ": as stored";
    }
    // The setter has a floor of its own, so the lowest 32-bit value is stored as 1.
    LevelDatabase::SetCurrentLevel(kMin);
    EXPECT_EQ(Store().GetInt("current-level-key"), 1) << "a level below the first is never stored";
}

TEST_F(StoredNumberRange, MatchMoneyStaysBetweenZeroAndTheLimit) {
    struct Case {
        std::int32_t stored;
        std::int32_t amount;
        std::int32_t after;
    };
    // A negative balance counts as 0 before the amount is added, so -100 and 3 give 3. The sum
    // then stops at both ends: 5 less 10 gives 0, and 10 more on a balance 5 below the limit gives
    // the limit. Adding the 32-bit minimum to 0 or to the maximum also ends at 0.
    const Case cases[] = {
        {10, 5, 15}, {kMax - 5, 10, kMax}, {kMax, kMax, kMax}, {5, -10, 0}, {0, kMin, 0}, {-100, 3, 3}, {kMax, kMin, 0},
    };
    for (const Case& c : cases) {
        Store().SetInt("money-ingame-count", c.stored);
        ProfileDatabase::AddMoneyInGame(c.amount);
        // Read from the store and not through the getter, whose own floor would turn a stored
        // negative into a passing 0.
        EXPECT_EQ(Store().GetInt("money-ingame-count"), c.after) << c.stored << " + " << c.amount;
    }
}

}  // namespace
