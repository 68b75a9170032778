#include "battle/MonsterSpawnersController.h"

// Sections: partners, the per-frame step and one spawn attempt, a tour's hold, the next-wave
// step and the win check, freezing and releasing every monster, the dump.

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/MonsterController.h"
#include "battle/MonsterHelpers.h"
#include "match/DataState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"


namespace {

int WaveSize(const Wave& wave) { return static_cast<int>(wave.waveElements.size()); }

}  // namespace

// --- partners ------------------------------------------------------------------------------------

void MonsterSpawnersController::Awake() { _gameManager = FindGameManager(); }

// Looked up again while missing, so a partner made after the spawner is still found.
GameManager* MonsterSpawnersController::FindGameManager() {
    if (!_gameManager) _gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true);
    return _gameManager.get();
}

void MonsterSpawnersController::Start() {
    if (GameManager* gameManager = FindGameManager()) gameManager->GetMatch().StartFirstWave();
}

// --- the per-frame step and one spawn attempt ---------------------------------------------------

void MonsterSpawnersController::Update() {
    if (DataState::gameState != GameState::IN_GAME || !canSpawn) return;
    GameManager* gameManager = FindGameManager();
    if (!gameManager || gameManager->GetMatch().IsPaused() || gameManager->GetMatch().GetWavesCount() == 0) return;
    // A pause does not move _periodSpawn: the first frame after a long pause makes an attempt at once.
    if (platform::Time::time() - _periodSpawn > gameManager->GetMatch().GetCurrentWave().delay) {
        Spawn();
        _periodSpawn = platform::Time::time();
    }
}

void MonsterSpawnersController::Spawn() {
    GameManager* gameManager = FindGameManager();
    if (!gameManager || gameManager->GetMatch().GetWavesCount() == 0) return;
    const Wave& wave = gameManager->GetMatch().GetCurrentWave();

    if (_monsterIndex >= WaveSize(wave)) {
        // Exhausted: one break (or, after the last wave, one win check) per wave.
        if (_isWaveStarting) return;
        _isWaveStarting = true;
        if (wave.index >= gameManager->GetMatch().GetWavesCount() - 1)
            StartRoutine(CheckForWinConditionRepeated());
        else
            StartRoutine(DelayTask(NEXT_WAVE_DELAY, [this] { NextWave(); }));
        return;
    }
    if (HeldBack(*gameManager)) return;
    ReleaseMonster(wave);
}

void MonsterSpawnersController::ReleaseMonster(const Wave& wave) {
    const WaveElement& element = wave.waveElements[static_cast<std::size_t>(_monsterIndex)];
    const float offset = platform::Random::Range(-SPAWN_SPREAD, SPAWN_SPREAD);
    const platform::Vector3 position = transform().position() + platform::Vector3(offset, 0, 0);
    MonsterController* monster = MonsterHelpers::GetMonsterController(
        element.monsterType, position, platform::Quaternion(1, 0, 0, 0), &transform());
    if (!monster) {
        // Missing content: skip the element rather than retry it every frame, so the match goes on.
        platform::Debug::LogError("MonsterSpawnersController: no monster for " +
                                  MonsterHelpers::GetMonsterName(element.monsterType));
        _monsterIndex += 1;
        return;
    }
    monster->SetOrderLayer(FIRST_ORDER_LAYER - ORDER_LAYER_STEP * _monsterIndex);
    monster->SetData(element.monsterType);
    monster->SetBoss(element.isBoss);
    // The monster reads `health` into its bar before its first frame, so a boss's bar holds six times it.
    if (element.isBoss) {
        monster->transform().SetLocalScale(platform::Vector3(BOSS_SCALE));
        monster->health = BOSS_HEALTH_FACTOR * monster->GetInitialHealth();
    } else {
        monster->transform().SetLocalScale(platform::Vector3(1));
        monster->health = monster->GetInitialHealth();
    }
    _monsterIndex += 1;
}

// --- a tour's hold ---------------------------------------------------------------------------------

// A guided match may hold a monster back (its linking lesson pauses the battle); the monster comes
// with a later attempt.
bool MonsterSpawnersController::HeldBack(GameManager& gameManager) {
    bool hold = false;
    gameManager.GetMatch().onSpawnAttempt.Invoke(hold);
    if (hold) _indexForTutorial += 1;
    return hold;
}

// --- the next-wave step and the win check -------------------------------------------------------

platform::Routine MonsterSpawnersController::DelayTask(float delay, std::function<void()> onEnd) {
    co_await platform::WaitForSeconds{delay};
    if (onEnd) onEnd();
}

void MonsterSpawnersController::NextWave() {
    GameManager* gameManager = FindGameManager();
    if (!gameManager) return;
    gameManager->GetMatch().GoToNextWave();
    _monsterIndex = 0;
    _isWaveStarting = false;
}

platform::Routine MonsterSpawnersController::CheckForWinConditionRepeated() {
    co_await platform::WaitForSeconds{FIRST_WIN_CHECK};
    // A dying monster still counts until its object is destroyed. A match lost meanwhile is over.
    GameManager* gameManager = FindGameManager();
    while (gameManager && !gameManager->GetMatch().result() &&
           gameObject()->scene().FindObjectOfType<MonsterController>() != nullptr) {
        co_await platform::WaitForSeconds{WIN_CHECK_INTERVAL};
        gameManager = FindGameManager();
    }
    if (gameManager && !gameManager->GetMatch().result()) gameManager->Win();
}

// --- freezing and releasing every monster -------------------------------------------------------

void MonsterSpawnersController::PauseSpawn() {
    canSpawn = false;
    for (MonsterController* monster : gameObject()->scene().FindObjectsOfType<MonsterController>()) {
        monster->StopAllRoutines();  // pending speed resets among them
        monster->SetSpeed(0);        // the run animation's time scale follows: 0
    }
}

void MonsterSpawnersController::ResumeSpawn(bool resetPeriod) {
    canSpawn = true;
    if (resetPeriod) _periodSpawn = platform::Time::time();
    for (MonsterController* monster : gameObject()->scene().FindObjectsOfType<MonsterController>())
        monster->SetSpeed(monster->GetInitialSpeed());  // time scale back to 1
}

// --- the dump ------------------------------------------------------------------------------------

void MonsterSpawnersController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["canSpawn"] = canSpawn;
    out["monsterIndex"] = _monsterIndex;
    out["isWaveStarting"] = _isWaveStarting;
    out["periodSpawn"] = _periodSpawn;
    out["indexForTutorial"] = _indexForTutorial;
    if (GameManager* gameManager = _gameManager.get()) {
        out["waveIndex"] = gameManager->GetMatch().waveIndex();
        out["wavesCount"] = gameManager->GetMatch().GetWavesCount();
    }
}
