#include "battle/PoisonEffect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/MonsterController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {
platform::GameObject* OnMonster(const char* path, platform::Transform& monster) {
    platform::GameObject* effect = platform::Resources::Instantiate(path, &monster);
    if (effect) effect->transform().SetPosition(monster.position() + platform::Vector3(0, 0.5f, 0));
    return effect;
}
}  // namespace

void PoisonEffect::Awake() { _monsterController = gameObject()->GetComponent<MonsterController>(); }

void PoisonEffect::Start() {
    platform::Destroy(this, duration);
    _endTime = platform::Time::time() + duration;
    _currentPoisonParticle = OnMonster("Prefabs/ParticleSystem/PoisonEffectStatic", transform());
}

void PoisonEffect::Update() {
    if (_isFirstExecution) {
        _period = platform::Time::time();
        _isFirstExecution = false;
        return;
    }
    if (platform::Time::time() - _period > _delay) {
        ApplyPoison();
        _period = platform::Time::time();
    }
}

void PoisonEffect::ApplyPoison() {
    if (MonsterController* monster = _monsterController.get()) monster->TakeDamage(float(damage));
    OnMonster("Prefabs/ParticleSystem/PoisonEffect", transform());
}

void PoisonEffect::OnDestroy() {
    if (platform::GameObject* bubbles = _currentPoisonParticle.get()) platform::Destroy(bubbles);
}

float PoisonEffect::TimeLeft() const {
    return _endTime < 0 ? duration : std::max(0.f, _endTime - platform::Time::time());
}

void PoisonEffect::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["damage"] = damage;
    out["timeLeft"] = TimeLeft();
}
