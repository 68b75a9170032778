#include "match/Match.h"

#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "platform/services/PublisherKit.h"
#include "platform/store/KeyValueStore.h"

namespace {
int WaveSize(const Wave& wave) { return static_cast<int>(wave.waveElements.size()); }
}  // namespace

std::shared_ptr<const DataLevel> Match::GetDataLevel() {
    if (!_dataLevel) _dataLevel = LevelHelpers::GetDataLevel();
    return _dataLevel;
}

const Wave& Match::GetCurrentWave() {
    const auto& waves = GetDataLevel()->waves;
    return _waveIndex < static_cast<std::int32_t>(waves.size()) ? waves[static_cast<std::size_t>(_waveIndex)]
                                                                : waves.back();
}

int Match::GetWavesCount() { return static_cast<int>(GetDataLevel()->waves.size()); }

void Match::StartFirstWave() {
    if (_firstWaveStarted || GetWavesCount() == 0) return;
    _firstWaveStarted = true;
    const Wave& wave = GetCurrentWave();
    _monstersRemaining = WaveSize(wave);
    onWaveStarted.Invoke(wave);
}

void Match::GoToNextWave() {
    _waveIndex += 1;
    if (GetWavesCount() == 0) return;
    const Wave& wave = GetCurrentWave();
    _monstersRemaining += WaveSize(wave);
    onWaveStarted.Invoke(wave);
}

void Match::MonsterGone(float experience) {
    _monstersRemaining -= 1;
    onMonsterGone.Invoke(experience);
}

bool Match::Finish(bool won) {
    const GameState state = won ? GameState::WIN : GameState::LOSE;
    if (DataState::gameState == state) return false;
    DataState::gameState = state;
    const MatchOutcome outcome{won, GetWavesCount(), GetWavesCount() > 0 ? GetCurrentWave().index : 0};
    Settlement settlement = SettlementRules::Settle(ProfileSnapshot::Read(), outcome);
    platform::KeyValueStore::Current().Apply(settlement.changes);
    platform::PublisherKit::Current().GameFinished(settlement.completed, settlement.score, settlement.level);
    _result = MatchResult{won, std::move(settlement)};
    onResult.Invoke(*_result);
    return true;
}
