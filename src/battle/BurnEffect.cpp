#include "battle/BurnEffect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/MonsterController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

void BurnEffect::Awake() {
    _monsterController = gameObject()->GetComponent<MonsterController>();
    _gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true);
}

void BurnEffect::Start() {
    platform::Destroy(this, duration);
    _endTime = platform::Time::time() + duration;
    if (platform::GameObject* flames = platform::Resources::Instantiate("Prefabs/ParticleSystem/BurnEffect", &transform())) {
        flames->transform().SetPosition(transform().position() + platform::Vector3(0, 0.5f, 0));
        _currentBurnParticle = flames;
    }
}

void BurnEffect::Update() {
    if (GameManager* gm = _gameManager.get(); gm && gm->IsGamePaused()) return;
    if (_isFirstExecution) {
        _period = platform::Time::time();
        _isFirstExecution = false;
        return;
    }
    if (platform::Time::time() - _period > _delay) {
        ApplyBurn();
        _period = platform::Time::time();
    }
}

void BurnEffect::ApplyBurn() {
    if (MonsterController* monster = _monsterController.get()) monster->TakeDamage(float(damage));
}

void BurnEffect::OnDestroy() {
    if (platform::GameObject* flames = _currentBurnParticle.get()) platform::Destroy(flames);
}

float BurnEffect::TimeLeft() const {
    return _endTime < 0 ? duration : std::max(0.f, _endTime - platform::Time::time());
}

void BurnEffect::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["damage"] = damage;
    out["timeLeft"] = TimeLeft();
}
