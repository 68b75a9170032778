/*
 * Turns the compact wave tables below into the level data that a match plays, and caches the
 * result. GetDataLevel reads the stored level, has LevelEntry pick a table by loop level and pass,
 * and expands each row into one Wave with an element per monster. The finished object is shared
 * through _instance, so later calls skip both the stored level and the tables. A newly stored
 * level therefore takes effect only after ResetInstance.
 */
#include "match/LevelHelpers.h"

// Sections: the level designs (one entry per loop level and pass), choosing an entry, building
// and caching the level data.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/LevelDatabase.h"
#include "match/DataState.h"
#include "match/MonsterType.h"
#include "platform/core/Log.h"

// Null until the first GetDataLevel call and again after ResetInstance. It points to const data
// because all callers share the one object.
std::shared_ptr<const DataLevel> LevelHelpers::_instance;

namespace {

// A run of monsters of one type, spawned one after the other.
struct MonsterGroup {
    // Must not be negative: it is cast to std::size_t when the row is expanded, where -1 would
    // become a huge count.
    std::int32_t count;
    MonsterType monsterType;
    // Applies to the whole run, so a boss among ordinary monsters needs a run of its own. {9, M3},
    // {1, M3, BOSS} gives nine plain monsters and then one boss of the same type.
    bool isBoss = false;
};

// One wave as the level designs are written: speed/delay, then its monsters as runs in spawn order.
struct WaveRow {
    // Rows fill these fields by position, so the order of the members is part of the table format.
    // {3, 1.5, ...} means speed 3 and delay 1.5, and swapping the two numbers still compiles.
    float speed;
    float delay;
    // A type may come back in a later run of the same wave: {3, M2}, {1, M3}, {2, M2}, {2, M1}
    // stays four runs and eight monsters, and merging the two M2 runs would change the spawn
    // order.
    std::vector<MonsterGroup> groups;
};

using Entry = std::vector<WaveRow>;

constexpr MonsterType M1 = MonsterType::MONSTER_1;
constexpr MonsterType M2 = MonsterType::MONSTER_2;
constexpr MonsterType M3 = MonsterType::MONSTER_3;
constexpr MonsterType M4 = MonsterType::MONSTER_4;
constexpr MonsterType M5 = MonsterType::MONSTER_5;
// Stands in the optional third place of a run; a run without it takes the default of false.
constexpr bool BOSS = true;

// Function-local tables: built on first use, never during static initialisation.
const Entry& LevelEntry(std::int32_t loopLevel, bool firstPass) {
    // Loop level 1, first pass: 4 waves, 39 monsters.
    static const Entry LOOP_LEVEL_1_FIRST_PASS = {
        {3, 1.5, {{7, M1}}},
        {3, 1.25, {{15, M1}}},
        {3, 1.25, {{10, M1}}},
        {3, 1.25, {{7, M2}}},
    };
    // Loop level 1, later passes: 13 waves, 180 monsters.
    static const Entry LOOP_LEVEL_1_LATER_PASSES = {
        {3, 1.2, {{6, M1}, {4, M2}, {4, M3}}},
        {3, 1.1, {{6, M2}, {2, M5}}},
        {3.5, 1, {{3, M3}, {2, M4}, {1, M5}}},
        {4, 1.25, {{2, M1}, {4, M2}, {2, M3}, {1, M4}}},
        {3, 1.5, {{3, M5}, {5, M4}}},
        {3.5, 1, {{8, M3}, {4, M2}}},
        {3, 1.5, {{6, M5}, {2, M4}}},
        {3.5, 1, {{5, M4}, {5, M3}, {3, M2}}},
        {4, 1, {{4, M1}, {6, M2}, {6, M3}, {2, M5}}},
        {4.5, 0.9, {{10, M3}, {5, M4}, {1, M2, BOSS}}},
        {3.5, 1.1, {{6, M4}, {6, M2}, {6, M1}}},
        {4, 1, {{10, M3}, {6, M5}}},
        {3, 1.2, {{12, M5}, {10, M4}, {6, M3}, {5, M1}, {1, M4, BOSS}}},
    };
    // Loop level 2, first pass: 9 waves, 115 monsters.
    static const Entry LOOP_LEVEL_2_FIRST_PASS = {
        {3, 2, {{7, M1}}},
        {3, 1.75, {{15, M1}}},
        {3, 1.25, {{10, M1}}},
        {3, 1.25, {{5, M2}}},
        {4, 0.9, {{20, M1}}},
        {3.25, 1.25, {{5, M2}, {5, M1}}},
        {3, 1.5, {{8, M2}}},
        {4, 0.75, {{30, M1}}},
        {3, 1.25, {{5, M2}, {4, M1}, {1, M1, BOSS}}},
    };
    // Loop level 2, later passes: 14 waves, 159 monsters.
    static const Entry LOOP_LEVEL_2_LATER_PASSES = {
        {3.5, 1.2, {{4, M1}, {5, M2}, {1, M3}}},
        {3, 1.1, {{4, M2}, {4, M3}}},
        {3, 1, {{6, M2}, {1, M2, BOSS}}},
        {3.5, 1.25, {{2, M5}, {3, M2}, {2, M3}}},
        {3, 1.1, {{10, M4}}},
        {3.5, 1.25, {{7, M3}, {2, M4}, {3, M5}}},
        {5, 1.25, {{9, M3}, {1, M5}}},
        {4.5, 1, {{10, M4}}},
        {4, 1, {{2, M5}, {2, M4}, {2, M3}, {2, M2}, {7, M1}}},
        {3.5, 1.25, {{9, M3}, {1, M3, BOSS}, {3, M5}}},
        {3.5, 1.1, {{15, M4}}},
        {3.5, 1.1, {{2, M5}, {6, M2}, {5, M4}}},
        {3.5, 1.2, {{5, M4}, {4, M3}, {2, M5}, {2, M3}}},
        {4.5, 1, {{3, M5}, {3, M4}, {9, M2}, {1, M2, BOSS}}},
    };
    // Loop level 3, first pass: 15 waves, 186 monsters.
    static const Entry LOOP_LEVEL_3_FIRST_PASS = {
        {3, 2, {{8, M1}}},
        {3.5, 1, {{5, M2}, {5, M1}}},
        {4, 0.75, {{15, M1}}},
        {3.75, 1, {{10, M2}}},
        {4, 0.75, {{20, M1}}},
        {3.5, 1.25, {{5, M2}, {6, M1}, {1, M3}}},
        {3.5, 1.25, {{12, M2}}},
        {5, 0.6, {{30, M1}}},
        {3.5, 1, {{4, M3}}},
        {4, 1, {{3, M1}, {7, M2}}},
        {5, 0.75, {{20, M1}}},
        {3.75, 1, {{5, M2}, {3, M3}}},
        {3.5, 1.25, {{10, M2}}},
        {4.5, 0.75, {{10, M2}}},
        {3.5, 1, {{6, M3}, {1, M2, BOSS}}},
    };
    // Loop level 3, later passes: 13 waves, 119 monsters.
    static const Entry LOOP_LEVEL_3_LATER_PASSES = {
        {4, 1, {{10, M1}}},
        {3, 1.2, {{2, M2}, {4, M3}}},
        {3, 1.5, {{3, M2}, {3, M3}, {4, M4}, {1, M2, BOSS}}},
        {3, 1.5, {{4, M5}, {2, M3}}},
        {5, 0.85, {{4, M3}, {3, M2}}},
        {4, 1, {{2, M4}, {2, M3}, {1, M2}, {2, M5}}},
        {3, 1.25, {{3, M3}, {2, M4}, {2, M5}}},
        {3.5, 1, {{4, M3}, {2, M5}, {2, M1}}},
        {4.5, 1, {{4, M4}, {2, M3}, {2, M2}, {7, M1}}},
        {3.25, 1.5, {{4, M5}, {4, M3}, {1, M3, BOSS}}},
        {3.5, 1, {{3, M5}, {4, M4}, {3, M2}}},
        {3.5, 1.1, {{4, M3}, {4, M4}, {3, M5}}},
        {4, 1, {{4, M5}, {3, M4}, {2, M3}, {1, M2}, {1, M2, BOSS}, {1, M1}}},
    };
    // Loop level 4, first pass: 14 waves, 171 monsters.
    static const Entry LOOP_LEVEL_4_FIRST_PASS = {
        {3, 1, {{6, M1}, {2, M2}}},
        {3, 1.2, {{3, M2}, {1, M3}, {2, M2}, {2, M1}}},
        {5, 0.9, {{25, M1}}},
        {3, 1, {{7, M2}, {3, M3}}},
        {4, 0.75, {{5, M1}, {9, M2}, {4, M3}, {1, M1, BOSS}}},
        {3.5, 1, {{20, M1}}},
        {3.5, 1.25, {{8, M3}}},
        {3.5, 1.25, {{3, M1}, {7, M2}}},
        {5, 0.75, {{15, M1}}},
        {3.5, 1.25, {{5, M2}, {3, M3}}},
        {3, 1.25, {{10, M2}}},
        {3.5, 1.25, {{10, M2}}},
        {4, 1.25, {{6, M3}}},
        {4.5, 1, {{3, M1}, {3, M2}, {7, M3}, {1, M3, BOSS}}},
    };
    // Loop level 4, later passes: 13 waves, 114 monsters.
    static const Entry LOOP_LEVEL_4_LATER_PASSES = {
        {3, 1.2, {{5, M1}, {3, M2}, {1, M3}}},
        {3, 1.1, {{4, M2}, {3, M3}}},
        {3, 1, {{1, M4}, {2, M3}, {1, M2}, {1, M2, BOSS}}},
        {3, 1.5, {{2, M4}, {5, M3}, {1, M5}}},
        {3, 1.5, {{3, M3}, {4, M2}, {3, M5}}},
        {4.5, 1.1, {{3, M4}, {1, M3}, {1, M2}, {2, M1}}},
        {4.5, 0.75, {{4, M3}, {3, M2}, {2, M1}}},
        {4, 1, {{6, M4}, {4, M3}}},
        {3.5, 1, {{2, M5}, {3, M4}, {2, M3}, {3, M2}, {1, M1}}},
        {4, 0.9, {{3, M5}, {4, M3}, {1, M3, BOSS}}},
        {3.5, 1.2, {{2, M5}, {2, M4}, {1, M3}, {3, M2}, {2, M1}}},
        {3.5, 1, {{4, M4}, {5, M3}, {2, M2}}},
        {3, 1.5, {{5, M4}, {1, M4, BOSS}, {1, M3}, {1, M2}, {1, M1}}},
    };
    // Loop level 5, every pass: 14 waves, 164 monsters.
    static const Entry LOOP_LEVEL_5_EVERY_PASS = {
        {3, 1.2, {{6, M1}, {5, M2}}},
        {3, 1, {{5, M2}, {1, M3}, {2, M2}, {2, M3}}},
        {3.5, 0.9, {{20, M1}, {10, M2}}},
        {4, 1, {{7, M2}, {3, M3}, {1, M1, BOSS}}},
        {3, 1.25, {{7, M2}, {7, M3}}},
        {3, 1, {{2, M2}, {1, M4}}},
        {3, 1, {{10, M3}}},
        {3.5, 1.25, {{1, M4}, {2, M3}}},
        {5.5, 0.75, {{20, M1}}},
        {4, 1, {{10, M3}, {5, M1}}},
        {3.5, 1, {{10, M3}}},
        {3.5, 1.25, {{3, M4}}},
        {4, 1, {{5, M3}, {1, M4}}},
        {4.5, 0.9, {{3, M1}, {4, M2}, {5, M3}, {5, M4}, {1, M2, BOSS}}},
    };
    // Loop level 6, every pass: 13 waves, 151 monsters.
    static const Entry LOOP_LEVEL_6_EVERY_PASS = {
        {3, 1.25, {{3, M1}, {6, M2}}},
        {3, 1.1, {{6, M2}, {2, M3}}},
        {3, 1, {{1, M3}, {6, M2}, {1, M1, BOSS}}},
        {3.5, 1, {{15, M2}}},
        {3, 1.1, {{8, M2}, {4, M3}}},
        {3, 1.2, {{3, M4}}},
        {3.5, 1, {{6, M3}, {1, M4}}},
        {4, 0.85, {{4, M4}, {3, M3}, {5, M2}, {9, M1}}},
        {3, 1.1, {{15, M2}, {5, M1}}},
        {4.5, 0.9, {{10, M3}, {2, M4}, {1, M2, BOSS}}},
        {3, 1.25, {{3, M4}}},
        {3, 1, {{5, M3}, {1, M4}}},
        {4, 1, {{6, M4}, {6, M3}, {6, M2}, {7, M1}, {1, M1, BOSS}}},
    };
    // Loop level 7, every pass: 13 waves, 199 monsters.
    static const Entry LOOP_LEVEL_7_EVERY_PASS = {
        {3, 1.2, {{4, M1}, {6, M2}, {2, M1}}},
        {3, 1.1, {{6, M2}, {3, M3}}},
        {3.5, 0.9, {{2, M3}, {19, M1}, {1, M2, BOSS}}},
        {4, 1, {{5, M3}, {5, M4}}},
        {3, 1.25, {{8, M3}, {3, M2}}},
        {3, 1.1, {{2, M4}, {3, M3}, {3, M2}}},
        {4, 1, {{5, M3}, {10, M2}, {15, M1}}},
        {4, 0.85, {{5, M4}, {3, M3}, {5, M2}, {12, M1}}},
        {3.5, 1, {{12, M3}}},
        {4, 1, {{8, M3}, {3, M4}, {1, M3, BOSS}}},
        {3.5, 1.25, {{8, M4}}},
        {3.5, 1, {{15, M2}, {10, M3}}},
        {3, 1.5, {{14, M4}, {1, M3, BOSS}}},
    };
    // Loop level 8, every pass: 13 waves, 207 monsters.
    static const Entry LOOP_LEVEL_8_EVERY_PASS = {
        {3, 1.25, {{4, M1}, {7, M2}, {2, M1}}},
        {3, 1.25, {{5, M2}, {5, M3}}},
        {3, 1, {{3, M3}, {14, M2}, {1, M2, BOSS}}},
        {3.5, 1.5, {{2, M5}, {6, M2}, {4, M3}}},
        {3, 1, {{10, M4}}},
        {3.25, 1.1, {{7, M3}, {2, M4}, {3, M5}}},
        {3.5, 1, {{25, M3}, {1, M5}}},
        {4, 1.2, {{15, M4}}},
        {3, 1, {{2, M5}, {2, M4}, {2, M3}, {2, M2}, {7, M1}}},
        {3, 1.25, {{15, M3}, {3, M5}, {1, M3, BOSS}}},
        {3.5, 1, {{15, M4}}},
        {3.5, 1, {{2, M5}, {8, M2}, {5, M4}}},
        {3, 1, {{3, M5}, {9, M4}, {14, M2}, {1, M3, BOSS}}},
    };
    // Loop level 9, every pass: 15 waves, 230 monsters.
    static const Entry LOOP_LEVEL_9_EVERY_PASS = {
        {3, 1.2, {{6, M1}, {6, M2}}},
        {3, 1.1, {{4, M3}, {8, M2}}},
        {3, 1.5, {{1, M4}, {6, M3}, {2, M5}, {1, M2, BOSS}}},
        {3.25, 1.5, {{2, M5}, {1, M1}, {7, M3}}},
        {3, 1.25, {{6, M5}}},
        {3, 1, {{7, M3}, {1, M5}}},
        {3.5, 1, {{7, M4}, {15, M3}}},
        {3.5, 1.25, {{10, M4}, {4, M5}}},
        {3.5, 1, {{2, M5}, {2, M3}, {2, M2}, {8, M4}, {10, M1}}},
        {4, 1.25, {{15, M3}, {5, M5}, {1, M2, BOSS}}},
        {3.75, 1.1, {{3, M5}, {6, M4}, {6, M2}}},
        {3.5, 1, {{8, M5}, {10, M3}}},
        {4, 0.85, {{5, M4}, {3, M5}}},
        {5, 0.6, {{8, M3}, {2, M4}}},
        {3.25, 1.25, {{12, M5}, {12, M2}, {6, M3}, {9, M4}, {1, M3, BOSS}}},
    };
    // Loop level 10, every pass: 14 waves, 171 monsters.
    static const Entry LOOP_LEVEL_10_EVERY_PASS = {
        {3, 1.5, {{6, M1}, {5, M2}, {2, M3}}},
        {3, 1.1, {{4, M2}, {5, M3}}},
        {3, 1.5, {{6, M3}, {1, M4}, {2, M5}}},
        {3, 1.5, {{6, M3}, {1, M4}, {3, M5}, {1, M1, BOSS}}},
        {3.5, 1.1, {{2, M1}, {6, M4}, {4, M2}}},
        {3, 1, {{8, M3}, {2, M5}}},
        {3.25, 1.25, {{10, M4}}},
        {3, 1.25, {{2, M5}, {4, M4}, {4, M3}, {2, M2}, {6, M1}}},
        {4, 1, {{10, M3}, {3, M5}, {1, M1, BOSS}}},
        {5, 0.85, {{10, M2}, {8, M3}, {2, M4}}},
        {4, 1, {{5, M5}, {5, M2}}},
        {5, 0.9, {{10, M3}, {6, M4}}},
        {4.5, 1, {{6, M4}, {2, M5}, {1, M4}}},
        {4.5, 1, {{9, M5}, {1, M4, BOSS}}},
    };

    // The tables are declared ahead of this switch, so the first call builds all 14 of them,
    // whichever one it returns. They are static, so the returned reference stays valid after the
    // call.
    switch (loopLevel) {
        // The two designs of a loop level are independent lists that may differ in length: here 4
        // waves on the first pass and 13 on later ones.
        case 1: return firstPass ? LOOP_LEVEL_1_FIRST_PASS : LOOP_LEVEL_1_LATER_PASSES;
        case 2: return firstPass ? LOOP_LEVEL_2_FIRST_PASS : LOOP_LEVEL_2_LATER_PASSES;
        case 3: return firstPass ? LOOP_LEVEL_3_FIRST_PASS : LOOP_LEVEL_3_LATER_PASSES;
        case 4: return firstPass ? LOOP_LEVEL_4_FIRST_PASS : LOOP_LEVEL_4_LATER_PASSES;
        // From here on firstPass has no influence: levels 5 and 15 play the same waves.
        case 5: return LOOP_LEVEL_5_EVERY_PASS;
        case 6: return LOOP_LEVEL_6_EVERY_PASS;
        case 7: return LOOP_LEVEL_7_EVERY_PASS;
        case 8: return LOOP_LEVEL_8_EVERY_PASS;
        case 9: return LOOP_LEVEL_9_EVERY_PASS;
        case 10: return LOOP_LEVEL_10_EVERY_PASS;
        default: {
            // DataState::GetCurrentLoopLevel() always lands in 1..10; an empty level is the safe answer.
            static const Entry NO_WAVES;
            // The caller does not see this as a failure: it gets an entry without rows, builds a
            // level with no waves and caches that like any other until the next reset.
            platform::Debug::LogError("LevelHelpers: no level design for loop level " + std::to_string(loopLevel));
            return NO_WAVES;
        }
    }
}

}  // namespace

// Builds the level on the first call after a reset and returns the cached object otherwise. The
// result is never null, though its wave list would be empty for a loop level without a design.
std::shared_ptr<const DataLevel> LevelHelpers::GetDataLevel() {
    if (_instance) {
        return _instance;
    }
    // GetCurrentLoopLevel reads the stored level for itself, so both reads have to happen with no
    // change of that level between them; otherwise the pass and the design could belong to
    // different levels.
    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    const std::int32_t loopLevel = DataState::GetCurrentLoopLevel();
    // Level 3 has loop level 3, so this is true and the first-pass table is used. Level 13 also
    // has loop level 3, but 13 differs from 3, so it gets the later-pass table.
    const bool firstPass = level == loopLevel;

    // Takes the real level, not the loop level: level 13 plays a design of loop level 3 but is
    // still recorded as 13. The object stays local and modifiable until every wave has been added.
    auto dataLevel = std::make_shared<DataLevel>(level);
    for (const WaveRow& row : LevelEntry(loopLevel, firstPass)) {
        std::vector<WaveElement> elements;
        // Lays the runs end to end, keeping their order. {2, M3}, {19, M1}, {1, M2, BOSS} becomes
        // 22 elements: M3 at 0 and 1, M1 at 2 to 20, and the boss at 21.
        for (const MonsterGroup& group : row.groups) {
            elements.insert(elements.end(), static_cast<std::size_t>(group.count),
                            WaveElement(group.monsterType, group.isBoss));
        }
        // Read before the wave is added, so the size so far is the new wave's 0-based index. A
        // design of 4 waves is numbered 0 to 3.
        const auto index = static_cast<std::int32_t>(dataLevel->waves.size());
        // The elements can be moved out because each row starts with a new vector.
        dataLevel->AddWave(Wave(index, row.speed, row.delay, std::move(elements)));
    }
    // Stored only once complete. If building throws, _instance is still null and the next call
    // starts over. The conversion to a pointer to const ends the time in which the data can be
    // changed.
    _instance = std::move(dataLevel);
    return _instance;
}

// Gives up only this class's share: a holder of the old data keeps it unchanged, while the next
// GetDataLevel call reads the stored level again and builds a separate object. Callers that must
// agree on the waves should therefore not fetch them on both sides of a reset. Calling it with
// nothing cached has no effect.
void LevelHelpers::ResetInstance() {
    _instance.reset();
}
