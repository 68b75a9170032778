#pragma once
// A burn on a monster, added by the fire ability: a tick of `damage` through the monster's full
// damage path every half second while the battle runs, for `duration` seconds from its first
// frame, with flames shown above the monster meanwhile. The end is fixed on the first frame: a
// later fire hit changes the damage per tick but does not make the burn last longer. A pause stops
// the ticks, not the end.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameManager;
class MonsterController;

class BurnEffect : public platform::Behaviour {
public:
    static constexpr float BURN_SECONDS = 3.f;
    static constexpr float TICK_SECONDS = 0.5f;

    std::int32_t damage = 0;
    float duration = BURN_SECONDS;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ApplyBurn();
    // Seconds until the burn ends; its full duration before the first frame.
    float TimeLeft() const;

    void Describe(nlohmann::json& out) const override;

private:
    float _delay = TICK_SECONDS;
    float _period = 0.f;
    bool _isFirstExecution = true;
    float _endTime = -1.f;
    platform::Handle<MonsterController> _monsterController;
    platform::Handle<platform::GameObject> _currentBurnParticle;
    platform::Handle<GameManager> _gameManager;
};
