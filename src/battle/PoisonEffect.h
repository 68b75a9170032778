#pragma once
// A poison on a monster, carried by object templates that want one (no ability adds it): a tick of
// `damage` every second, pause or not, for `duration` seconds from its first frame, with bubbles
// shown on the monster meanwhile and a puff at every tick.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MonsterController;

class PoisonEffect : public platform::Behaviour {
public:
    static constexpr float POISON_SECONDS = 3.f;
    static constexpr float TICK_SECONDS = 1.f;

    std::int32_t damage = 0;
    float duration = POISON_SECONDS;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ApplyPoison();
    // Seconds until the burn ends; its full duration before the first frame.
    float TimeLeft() const;

    void Describe(nlohmann::json& out) const override;

private:
    float _delay = TICK_SECONDS;
    float _period = 0.f;
    bool _isFirstExecution = true;
    float _endTime = -1.f;
    platform::Handle<MonsterController> _monsterController;
    platform::Handle<platform::GameObject> _currentPoisonParticle;
};
