/*
 * Keeps the running state of one match and announces changes through signals. Starting or
 * advancing a wave adds its size to the monster count, and MonsterGone takes one off. Experience
 * builds up until GainExperience calls LevelUp, while match money lives in ProfileDatabase rather
 * than in the object. Finish settles and stores the outcome, after which GoToNextWave does
 * nothing. State changes before its signal is invoked, so listeners read the new values.
 */
#include "match/Match.h"

#include "data/AbilityHelpers.h"
#include "data/ProfileDatabase.h"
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
    // With 3 waves, indices 0 to 2 pick their own wave and 3 or more gives the last. An empty list
    // has no last element, so callers must test GetWavesCount() first.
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
    if (_result) return;  // an ended match moves on no more
    _waveIndex += 1;
    if (GetWavesCount() == 0) return;
    const Wave& wave = GetCurrentWave();
    _monstersRemaining += WaveSize(wave);
    onWaveStarted.Invoke(wave);
}

void Match::PauseGame() {
    _isPaused = true;
    onPaused.Invoke();
}

void Match::ResumeGame() {
    _isPaused = false;
    onResumed.Invoke();
}

void Match::MonsterGone(float experience) {
    _monstersRemaining -= 1;
    onMonsterGone.Invoke(experience);
}

void Match::SetChosenAbility(const AbilityPtr& chosen) {
    if (!chosen) return;
    std::erase_if(_chosenAbilities, [&](const AbilityPtr& a) { return a->abilityType == chosen->abilityType; });
    _chosenAbilities.push_back(chosen);
}

void Match::ChooseOffer(const AbilityPtr& placed) {
    SetChosenAbility(placed);
    onOfferChosen.Invoke(placed);
}

void Match::AddMoney(std::int32_t amount) {
    ProfileDatabase::AddMoneyInGame(amount);
    onMoneyChanged.Invoke();
}

bool Match::SpendMoney(std::int32_t price) {
    const std::int32_t money = ProfileDatabase::GetMoneyInGameCount();
    if (money < price) return false;
    ProfileDatabase::SetMoneyInGameCount(money - price);
    onMoneyChanged.Invoke();
    return true;
}

float Match::experienceToNextLevel() const {
    return BASE_EXPERIENCE + EXPERIENCE_INCREASE_PER_LEVEL * float(_experienceLevel - 1);
}

void Match::GainExperience(float step) {
    _experience += step;
    // At level 1 with 70 experience, a step of 10 reaches 80, past the 75 needed: experience
    // becomes 0, the extra 5 is dropped, and LevelUp moves to level 2.
    if (_experience < experienceToNextLevel()) return;
    _experience = 0.f;
    LevelUp();
}

void Match::LevelUp() {
    _experienceLevel += 1;
    onLevelUp.Invoke(_experienceLevel);
}

bool Match::Finish(bool won) {
    const GameState state = won ? GameState::WIN : GameState::LOSE;
    if (DataState::gameState == state) return false;
    DataState::gameState = state;
    // The wave's own index is used because _waveIndex may have run past the last wave; a level
    // without waves gives 0.
    const MatchOutcome outcome{won, GetWavesCount(), GetWavesCount() > 0 ? GetCurrentWave().index : 0};
    Settlement settlement = SettlementRules::Settle(ProfileSnapshot::Read(), outcome);
    platform::KeyValueStore::Current().Apply(settlement.changes);
    platform::PublisherKit::Current().GameFinished(settlement.completed, settlement.score, settlement.level);
    // The settlement is moved only after the publisher call has read it, and stored before
    // onResult so that listeners find it in result().
    _result = MatchResult{won, std::move(settlement)};
    onResult.Invoke(*_result);
    return true;
}
