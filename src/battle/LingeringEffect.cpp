/*
 * Times a passing effect on a monster and leaves what a tick does to the subclass. Start() fixes
 * the end and attaches the particle object, Update() calls Tick() when the interval is over, and
 * OnDestroy() removes the particles. The interval is measured from the last tick, so a late frame
 * moves the following ticks back too.
 */
#include "battle/LingeringEffect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/MonsterController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

void LingeringEffect::Awake() { _monsterController = gameObject()->GetComponent<MonsterController>(); }

void LingeringEffect::Start() {
    // The target is this component, not gameObject(): the monster outlives the effect.
    platform::Destroy(this, duration);
    _endTime = platform::Time::time() + duration;
    _shown = ShowOnMonster(_shownPath);
}

void LingeringEffect::Update() {
    if (IsHeld()) return;
    if (_isFirstExecution) {
        _period = platform::Time::time();
        _isFirstExecution = false;
        return;
    }
    // _period holds the time of the last tick. After a hold longer than the interval, the first
    // free frame ticks once, not once per missed interval.
    if (platform::Time::time() - _period > _delay) {
        Tick();
        _period = platform::Time::time();
    }
}

void LingeringEffect::OnDestroy() {
    // The particle object may be gone already; the handle then yields null.
    if (platform::GameObject* shown = _shown.get()) platform::Destroy(shown);
}

platform::GameObject* LingeringEffect::ShowOnMonster(const char* path) {
    platform::GameObject* effect = platform::Resources::Instantiate(path, &transform());
    if (effect) effect->transform().SetPosition(transform().position() + platform::Vector3(0, 0.5f, 0));
    return effect;
}

float LingeringEffect::TimeLeft() const {
    // _endTime is -1 until Start() has run.
    return _endTime < 0 ? duration : std::max(0.f, _endTime - platform::Time::time());
}

void LingeringEffect::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["damage"] = damage;
    out["timeLeft"] = TimeLeft();
}
