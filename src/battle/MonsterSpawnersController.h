#pragma once
// The level scene's wave spawner. While a match runs it releases the current wave's monsters one
// by one at the wave's pace, moves on to the next wave 1.5 s after a wave is exhausted (the
// previous wave's survivors stay on the field and in the match's count: waves overlap), moves
// the match from wave to wave, and declares the match won once the last wave has been
// released and no monster object is left. A guided match may hold a spawn back (the match's
// onSpawnAttempt). It also carries the switch that freezes and releases every monster.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameManager;
struct Wave;

class MonsterSpawnersController : public platform::Behaviour {
public:
    static constexpr float SPAWN_SPREAD = 13.f;       // random offset along x, either side
    static constexpr float NEXT_WAVE_DELAY = 1.5f;
    static constexpr float FIRST_WIN_CHECK = 1.f;
    static constexpr float WIN_CHECK_INTERVAL = 0.5f;
    static constexpr int FIRST_ORDER_LAYER = 5000;    // each monster of a wave draws beneath the earlier ones
    static constexpr int ORDER_LAYER_STEP = 4;
    static constexpr float BOSS_SCALE = 2.f;
    static constexpr float BOSS_HEALTH_FACTOR = 6.f;

    // Spawning runs only while set; knockback, slow and speed-up of monsters too. The scene sets
    // its starting value; the HUD sets it when the camera move that opens a match ends.
    bool canSpawn = false;

    void Awake() override;
    void Start() override;
    // Only in IN_GAME, not paused, with canSpawn: one spawn attempt once more than the current
    // wave's delay has passed since the last attempt.
    void Update() override;

    void Spawn();
    platform::Routine CheckForWinConditionRepeated();
    platform::Routine DelayTask(float delay, std::function<void()> onEnd);
    // canSpawn off; every active monster's routines stopped and its speed (and run animation) at 0.
    void PauseSpawn();
    // canSpawn on; with resetPeriod the next monster comes one full delay later; every active
    // monster back at its initial speed.
    void ResumeSpawn(bool resetPeriod);

    void Describe(nlohmann::json& out) const override;

private:
    GameManager* FindGameManager();
    bool HeldBack(GameManager& gameManager);
    void ReleaseMonster(const Wave& wave);
    void NextWave();

    float _periodSpawn = 0.f;
    std::int32_t _monsterIndex = 0;
    std::int32_t _indexForTutorial = 0;
    platform::Handle<GameManager> _gameManager;
    bool _isWaveStarting = false;
};
