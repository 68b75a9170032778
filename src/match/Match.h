#pragma once
// One match of a level scene: what a match is, apart from the objects that play it. Made where
// the level scene is assembled and handed to the controllers that play it (shared: it lives as
// long as its last holder); views read it and listen to its signals.
//
// - The level's waves and the wave reached. The level data is read on first use and kept for the
//   whole match (LevelHelpers), so a win that raises the stored level does not change it. Once
//   every wave has been released the last wave stays current.
// - The pause flag: while set, monsters stand, sweeps stop, the spawner, strikes and burns skip
//   their steps; game time runs on. GameManager applies it to the scene's objects.
// - The monsters left: a wave's monsters are counted when it starts (survivors of earlier waves
//   stay counted), and every monster that leaves the field, killed or torn down, takes one off.
// - The result: Finish settles the match (SettlementRules, on the profile as read then), sets the
//   game state to WIN or LOSE, writes the whole change set in one store transaction, reports the
//   end of the game to the publisher kit and then tells the listeners. It does nothing while the
//   game state already is that result (a second win, a second defeat).
#include <cstdint>
#include <memory>
#include <optional>

#include "data/Settlement.h"
#include "match/DataLevel.h"
#include "platform/core/Signal.h"

struct MatchResult {
    bool won = false;
    Settlement settlement;
};

class Match {
public:
    std::shared_ptr<const DataLevel> GetDataLevel();
    const Wave& GetCurrentWave();
    int GetWavesCount();
    std::int32_t waveIndex() const { return _waveIndex; }
    // Counts the first wave's monsters and tells the listeners; once per match.
    void StartFirstWave();
    // The next wave becomes current; its monsters join those still on the field.
    void GoToNextWave();

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

    int monstersRemaining() const { return _monstersRemaining; }
    // A monster left the field (killed, or torn down with the scene), giving `experience`.
    void MonsterGone(float experience);

    // The last result settled, if any.
    const std::optional<MatchResult>& result() const { return _result; }
    // Settles the match as won or lost; false (and nothing changes) when the state already is that result.
    bool Finish(bool won);

    // The wave that became current (the first one included).
    platform::Signal<const Wave&> onWaveStarted;
    // A monster left the field, with the experience it gives; monstersRemaining() already counts it out.
    platform::Signal<float> onMonsterGone;
    platform::Signal<const MatchResult&> onResult;

private:
    std::shared_ptr<const DataLevel> _dataLevel;
    std::int32_t _waveIndex = 0;
    bool _isPaused = false;
    bool _firstWaveStarted = false;
    int _monstersRemaining = 0;
    std::optional<MatchResult> _result;
};
