// The level table: every design against the figures the level designers state for it, the
// loop-level and first-pass rules, and the cache of the running match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/LevelDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Checks the level table by storing a level number, building that level's data and comparing its
// waves with figures, sequences and a text notation held in the tests. The stored level picks the
// design, and LevelHelpers caches what it built, so a changed level shows only after
// ResetInstance; BuildLevel wraps that sequence. The figures table covers levels 1 to 14, enough
// to reach both passes of loop levels 1 to 4. The last two tests call LevelHelpers directly,
// because the default level and the cache itself are their subject.
class LevelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty in-memory store per test means no level is stored yet, which the default-level
        // test relies on.
        platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
        LevelHelpers::ResetInstance();
    }
    // The cache outlives the fixture, so it is dropped here too; otherwise a later test in the
    // same process could start with this test's level.
    void TearDown() override { LevelHelpers::ResetInstance(); }

    // The level is stored before the reset, and the reset comes before the read: without it
    // GetDataLevel would hand back the level built earlier. The returned pointer shares ownership,
    // so data from one call stays usable after the next call, which lets tests compare two levels.
    static std::shared_ptr<const DataLevel> BuildLevel(std::int32_t level) {
        LevelDatabase::SetCurrentLevel(level);
        LevelHelpers::ResetInstance();
        return LevelHelpers::GetDataLevel();
    }
};

// Bosses count as monsters, since they are ordinary elements of a wave. Level 1 gives 7 + 15 + 10
// + 7 = 39.
std::size_t MonsterCount(const DataLevel& data) {
    std::size_t count = 0;
    for (const Wave& wave : data.waves) {
        count += wave.waveElements.size();
    }
    return count;
}

// The enumerators count from 0 and the designers' numbers from 1, so MONSTER_1 becomes 1. The
// parsing and expanding code below subtracts 1 to go back.
int Number(MonsterType type) { return static_cast<int>(type) + 1; }

// One row per design: a level that plays it, and what the designers state it amounts to.
struct EntryFigures {
    std::int32_t level;
    std::size_t waves;
    std::size_t monsters;
    int highestMonster;  // 0: no restriction stated beyond MONSTER_5
};

// The first eight rows pair each loop level from 1 to 4 with its later pass (1 with 11, 2 with 12
// and so on), as those are separate designs. Levels 5 to 10 need one row each.
const std::vector<EntryFigures> ENTRIES = {
    {1, 4, 39, 2},   {11, 13, 180, 0}, {2, 9, 115, 2},  {12, 14, 159, 0}, {3, 15, 186, 3},
    {13, 13, 119, 0}, {4, 14, 171, 3},  {14, 13, 114, 0}, {5, 14, 164, 0},  {6, 13, 151, 0},
    {7, 13, 199, 0}, {8, 13, 207, 0},  {9, 15, 230, 0},  {10, 14, 171, 0},
};

TEST_F(LevelTableTest, EveryDesignMatchesItsStatedFigures) {
    std::size_t totalWaves = 0;
    std::size_t totalMonsters = 0;
    std::set<float> speeds;
    std::set<float> delays;
    // Minima start at the largest value and maxima at 0, so the first design read replaces both.
    std::size_t minWaves = SIZE_MAX, maxWaves = 0, minPerWave = SIZE_MAX, maxPerWave = 0;

    for (const EntryFigures& entry : ENTRIES) {
        SCOPED_TRACE(testing::Message() << "level " << entry.level);
        const auto data = BuildLevel(entry.level);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->level, entry.level);
        EXPECT_EQ(data->waves.size(), entry.waves);
        EXPECT_EQ(MonsterCount(*data), entry.monsters);

        int bosses = 0;
        for (std::size_t i = 0; i < data->waves.size(); ++i) {
            const Wave& wave = data->waves[i];
            // A wave's index is its zero-based position in the level, so the tenth wave carries 9.
            EXPECT_EQ(wave.index, static_cast<std::int32_t>(i));
            speeds.insert(wave.speed);
            delays.insert(wave.delay);
            minPerWave = std::min(minPerWave, wave.waveElements.size());
            maxPerWave = std::max(maxPerWave, wave.waveElements.size());
            for (const WaveElement& element : wave.waveElements) {
                const int number = Number(element.monsterType);
                EXPECT_GE(number, 1);
                // A 0 in the row falls back to 5. The limit covers bosses too: on level 2 a boss
                // may be at most MONSTER_2.
                EXPECT_LE(number, entry.highestMonster != 0 ? entry.highestMonster : 5);
                if (element.isBoss) {
                    ++bosses;
                    EXPECT_LE(number, 4) << "bosses are MONSTER_1 to MONSTER_4";
                }
            }
        }
        if (entry.level == 1) {
            EXPECT_EQ(bosses, 0);
        } else {
            EXPECT_GE(bosses, 1);
            EXPECT_LE(bosses, 3);
        }
        totalWaves += data->waves.size();
        totalMonsters += MonsterCount(*data);
        minWaves = std::min(minWaves, data->waves.size());
        maxWaves = std::max(maxWaves, data->waves.size());
    }

    // These totals are the sums of the rows above, so changing a design means changing its row and
    // the totals together.
    EXPECT_EQ(totalWaves, 177u);
    EXPECT_EQ(totalMonsters, 2205u);
    EXPECT_EQ(minWaves, 4u);
    EXPECT_EQ(maxWaves, 15u);
    EXPECT_EQ(minPerWave, 3u);
    EXPECT_EQ(maxPerWave, 40u);
    // The sets are compared whole and by exact float value: a speed or delay that is new to the
    // table fails, and so does one that no wave uses any more.
    EXPECT_EQ(speeds, (std::set<float>{3, 3.25f, 3.5f, 3.75f, 4, 4.5f, 5, 5.5f}));
    EXPECT_EQ(delays, (std::set<float>{0.6f, 0.75f, 0.85f, 0.9f, 1, 1.1f, 1.2f, 1.25f, 1.5f, 1.75f, 2}));
}

// A boss is the last monster of its wave except in three waves, which spawn monsters after it.
TEST_F(LevelTableTest, BossesCloseTheirWaveExceptInThreeWaves) {
    struct Position {
        std::int32_t level;
        std::int32_t waveIndex;
        // std::set needs an ordering; level decides first, then wave index.
        bool operator<(const Position& other) const {
            return std::tie(level, waveIndex) < std::tie(other.level, other.waveIndex);
        }
    };
    std::set<Position> bossNotLast;
    for (const EntryFigures& entry : ENTRIES) {
        const auto data = BuildLevel(entry.level);
        for (const Wave& wave : data->waves) {
            const auto& elements = wave.waveElements;
            const bool hasBoss = std::any_of(elements.begin(), elements.end(), [](const WaveElement& e) { return e.isBoss; });
            // The order of the two conditions matters: an empty wave has no boss, so back() is not
            // reached for it.
            if (hasBoss && !elements.back().isBoss) {
                bossNotLast.insert({entry.level, wave.index});
            }
        }
    }
    const std::set<Position> expected = {{12, 9}, {13, 12}, {14, 12}};
    // Equal sizes plus every expected position being found make the two sets equal, and a failure
    // names the position that is absent.
    EXPECT_EQ(bossNotLast.size(), expected.size());
    for (const Position& position : expected) {
        EXPECT_TRUE(bossNotLast.count(position)) << "level " << position.level << " wave " << position.waveIndex;
    }
}

// Two waves read element by element: the designers' example wave and a wave with a boss mid-run.
TEST_F(LevelTableTest, WavesKeepTheirSpawnOrder) {
    // Each run is count, monster number, boss flag: {10, 3, false} becomes ten MONSTER_3 in a row.
    // Runs are appended in the order given, so the comparison covers spawn order as well as
    // totals.
    const auto expand = [](std::vector<std::tuple<int, int, bool>> runs) {
        std::vector<WaveElement> elements;
        for (const auto& [count, number, boss] : runs) {
            elements.insert(elements.end(), count, WaveElement(static_cast<MonsterType>(number - 1), boss));
        }
        return elements;
    };
    const auto laterLoop1 = BuildLevel(11);
    EXPECT_EQ(laterLoop1->waves.at(9), Wave(9, 4.5f, 0.9f, expand({{10, 3, false}, {5, 4, false}, {1, 2, true}})));

    const auto laterLoop4 = BuildLevel(14);
    // The boss is the sixth of nine monsters here: five MONSTER_4, the boss of the same type, then
    // one each of MONSTER_3, MONSTER_2 and MONSTER_1.
    EXPECT_EQ(laterLoop4->waves.at(12),
              Wave(12, 3, 1.5f, expand({{5, 4, false}, {1, 4, true}, {1, 3, false}, {1, 2, false}, {1, 1, false}})));
}

// Waves in the designers' notation: "speed/delay: count x type ..." separated by " | ", with a
// trailing B for a boss.
std::vector<Wave> ParseWaves(const std::string& text) {
    std::vector<Wave> waves;
    std::istringstream entry(text);
    std::string waveText;
    while (std::getline(entry, waveText, '|')) {
        std::istringstream wave(waveText);
        float speed = 0, delay = 0;
        char slash = 0, colon = 0;
        // For "3/1.25: 15x1" this reads 3, the slash, 1.25 and the colon, leaving the stream at
        // the first run. The two characters are only stepped over.
        wave >> speed >> slash >> delay >> colon;
        std::vector<WaveElement> elements;
        std::string run;
        while (wave >> run) {
            const std::size_t x = run.find('x');
            const int count = std::stoi(run.substr(0, x));
            // stoi stops at the first character that is not a digit, so "1x2B" gives count 1 and
            // number 2, and the trailing B is looked at separately for the boss flag.
            const int number = std::stoi(run.substr(x + 1));
            elements.insert(elements.end(), count,
                            WaveElement(static_cast<MonsterType>(number - 1), run.back() == 'B'));
        }
        // The size before the append is the new wave's index, so waves are numbered from 0 in text
        // order.
        waves.emplace_back(static_cast<std::int32_t>(waves.size()), speed, delay, std::move(elements));
    }
    return waves;
}

TEST_F(LevelTableTest, SampledDesignsMatchTheDesignersSheetCellByCell) {
    // Adjacent literals join into one text, so a line that continues must end with the separator,
    // or the waves on either side of the break would run together.
    const std::vector<std::pair<std::int32_t, std::string>> sheets = {
        {1, "3/1.5: 7x1 | 3/1.25: 15x1 | 3/1.25: 10x1 | 3/1.25: 7x2"},
        {5, "3/1.2: 6x1 5x2 | 3/1: 5x2 1x3 2x2 2x3 | 3.5/0.9: 20x1 10x2 | 4/1: 7x2 3x3 1x1B | "
            "3/1.25: 7x2 7x3 | 3/1: 2x2 1x4 | 3/1: 10x3 | 3.5/1.25: 1x4 2x3 | 5.5/0.75: 20x1 | "
            "4/1: 10x3 5x1 | 3.5/1: 10x3 | 3.5/1.25: 3x4 | 4/1: 5x3 1x4 | 4.5/0.9: 3x1 4x2 5x3 5x4 1x2B"},
        {10, "3/1.5: 6x1 5x2 2x3 | 3/1.1: 4x2 5x3 | 3/1.5: 6x3 1x4 2x5 | 3/1.5: 6x3 1x4 3x5 1x1B | "
             "3.5/1.1: 2x1 6x4 4x2 | 3/1: 8x3 2x5 | 3.25/1.25: 10x4 | 3/1.25: 2x5 4x4 4x3 2x2 6x1 | "
             "4/1: 10x3 3x5 1x1B | 5/0.85: 10x2 8x3 2x4 | 4/1: 5x5 5x2 | 5/0.9: 10x3 6x4 | "
             "4.5/1: 6x4 2x5 1x4 | 4.5/1: 9x5 1x4B"},
        {13, "4/1: 10x1 | 3/1.2: 2x2 4x3 | 3/1.5: 3x2 3x3 4x4 1x2B | 3/1.5: 4x5 2x3 | 5/0.85: 4x3 3x2 | "
             "4/1: 2x4 2x3 1x2 2x5 | 3/1.25: 3x3 2x4 2x5 | 3.5/1: 4x3 2x5 2x1 | 4.5/1: 4x4 2x3 2x2 7x1 | "
             "3.25/1.5: 4x5 4x3 1x3B | 3.5/1: 3x5 4x4 3x2 | 3.5/1.1: 4x3 4x4 3x5 | "
             "4/1: 4x5 3x4 2x3 1x2 1x2B 1x1"},
    };
    for (const auto& [level, sheet] : sheets) {
        const std::vector<Wave> expected = ParseWaves(sheet);
        const auto data = BuildLevel(level);
        // Stops the test on a different wave count, because the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(data->waves.size(), expected.size()) << "level " << level;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(data->waves[i], expected[i]) << "level " << level << " wave " << i;
        }
    }
}

TEST_F(LevelTableTest, LoopLevelCyclesEveryTenLevels) {
    // Multiples of ten map to 10, not 0: 20 gives 10 and 21 starts again at 1.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {1, 1}, {4, 4}, {5, 5}, {10, 10}, {11, 1}, {14, 4}, {20, 10}, {21, 1}, {99, 9}, {100, 10},
        // A corrupt stored level reads as level 1.
        {0, 1}, {-3, 1},
    };
    for (const auto& [level, loopLevel] : cases) {
        LevelDatabase::SetCurrentLevel(level);
        // No cache reset is made between cases, so the loop level has to follow the stored level
        // directly.
        EXPECT_EQ(DataState::GetCurrentLoopLevel(), loopLevel) << "level " << level;
    }
}

// The first pass of loop levels 1 to 4 is gentler; later passes and loop levels 5 to 10 repeat.
TEST_F(LevelTableTest, FirstPassOnlyOnTheFirstCycle) {
    // Groups for loop levels 1 to 4 start at 11 to 14, since their first pass is a different
    // design. The others can start at the first pass itself.
    const std::vector<std::vector<std::int32_t>> sameDesign = {
        {11, 21, 31}, {12, 22}, {13, 23}, {14, 24}, {5, 15, 25}, {9, 19}, {10, 20, 30},
    };
    for (const auto& levels : sameDesign) {
        const auto first = BuildLevel(levels.front());
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const auto other = BuildLevel(levels[i]);
            // The data keeps the real level number even when the waves repeat: 21 plays the waves
            // of 11 but reports 21. Hence only the waves are compared next.
            EXPECT_EQ(other->level, levels[i]);
            EXPECT_EQ(other->waves, first->waves) << "levels " << levels.front() << " and " << levels[i];
        }
    }
    for (std::int32_t loopLevel = 1; loopLevel <= 4; ++loopLevel) {
        EXPECT_NE(BuildLevel(loopLevel)->waves, BuildLevel(loopLevel + 10)->waves) << "loop level " << loopLevel;
    }
}

TEST_F(LevelTableTest, CurrentLevelDefaultsToOne) {
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 1);
    const auto data = LevelHelpers::GetDataLevel();
    EXPECT_EQ(data->level, 1);
    EXPECT_EQ(data->waves.size(), 4u);

    LevelDatabase::SetCurrentLevel(7);
    // Reads the store by its raw key, which pins the name under which progress is saved; renaming
    // it would make existing saves read as level 1.
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("current-level-key"), 7);
}

TEST_F(LevelTableTest, CacheHoldsUntilReset) {
    LevelDatabase::SetCurrentLevel(3);
    const auto first = LevelHelpers::GetDataLevel();
    LevelDatabase::SetCurrentLevel(4);  // the win screen raises the level mid-match
    const auto again = LevelHelpers::GetDataLevel();
    // Compares addresses, not contents: the second call must return the very same object, so a
    // running match keeps level 3 although 4 is already stored.
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->level, 3);

    LevelHelpers::ResetInstance();
    const auto next = LevelHelpers::GetDataLevel();
    EXPECT_EQ(next->level, 4);
    EXPECT_EQ(next->waves.size(), 14u);
    EXPECT_EQ(first->level, 3) << "a holder keeps its data after the reset";
}

}  // namespace
