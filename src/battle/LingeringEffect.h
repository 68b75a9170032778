#pragma once
// What burns and poisons share: an effect on a monster's object that ticks every `interval`
// seconds from its first frame and removes itself `duration` seconds after that frame (the end is
// fixed then: later changes to `duration` do not move it), showing a particle effect on the
// monster meanwhile. The first frame only starts the clock; a tick comes once more than the
// interval has passed since the last.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MonsterController;

class LingeringEffect : public platform::Behaviour {
public:
    std::int32_t damage = 0;
    float duration = 3.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Seconds until the effect ends; its full duration before the first frame.
    float TimeLeft() const;
    void Describe(nlohmann::json& out) const override;

protected:
    LingeringEffect(float interval, const char* shownWhileActive) : _delay(interval), _shownPath(shownWhileActive) {}
    virtual void Tick() = 0;
    // True while ticks wait (the clock and the end run on).
    virtual bool IsHeld() const { return false; }
    MonsterController* monster() const { return _monsterController.get(); }
    // A particle effect from the template at path, on the monster and half a unit above it.
    platform::GameObject* ShowOnMonster(const char* path);

private:
    float _delay;
    float _period = 0.f;
    bool _isFirstExecution = true;
    float _endTime = -1.f;
    const char* _shownPath;
    platform::Handle<MonsterController> _monsterController;
    platform::Handle<platform::GameObject> _shown;
};
