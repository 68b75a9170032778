#pragma once
// One monster: walks toward the cart along -z, stops 5 units in front of the cart's trigger point
// and strikes the nearest hero once a second until it dies. It carries a health bar (the live
// health), flashes when hit, can be slowed, sped up and knocked back, and plays looping run and
// idle animations and a short death animation. When its object is destroyed (killed, or torn
// down with the scene) it lowers the HUD's monster counter and gives its experience.
//
// Sections of the .cpp: creation and first frame, the per-frame walk and strike, speed changes,
// damage and death, animations, destruction.
#include <cstdint>
#include <memory>
#include <vector>

#include "match/MonsterType.h"
#include "platform/core/Component.h"
#include "platform/core/InlineFunction.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Scene;
class SpriteRenderer;
class Collider;
}  // namespace platform
class CartController;
class GameManager;
class HealthBarController;

class MonsterController : public platform::Behaviour {
public:
    // Tuning shared by every monster.
    static constexpr float STOP_DISTANCE = 5.f;  // beyond the cart's trigger point, along z
    static constexpr float KNOCKBACK_DURATION = 0.25f;

    // Health before the monster enters play (the template's value; six times it for a boss, set by
    // the spawner). From the first frame on, the live health is held by the health bar.
    float health = 0;
    float xpValue = 0;  // experience given when the object is destroyed
    platform::Handle<platform::SpriteRenderer> icon;  // the figure; every animation moves this transform
    platform::Handle<platform::SpriteRenderer> iconShadow;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // _monsterType = monsterType; _initialHealth = health.
    void SetData(MonsterType monsterType);
    MonsterType GetMonsterType() const { return _monsterType; }
    float GetInitialHealth() const { return _initialHealth; }
    float GetInitialSpeed() const { return _initialSpeed; }
    float GetSpeed() const { return _speed; }
    bool IsDie() const { return _isDie; }
    // The boss flag is kept for the dump only; the spawner applies the boss's size and health.
    void SetBoss(bool isBoss) { _isBoss = isBoss; }
    bool IsBoss() const { return _isBoss; }

    // icon at orderLayer + 1, iconShadow at orderLayer, the health bar's sprites shifted by orderLayer.
    void SetOrderLayer(int orderLayer);
    // The running animation's time scale follows speed / initial speed.
    void SetSpeed(float s);
    void StopMove() { _speed = 0; }
    // The three changes act only while the scene's spawner has canSpawn set; each schedules its own
    // reset to the initial speed, and the first reset to fire restores full speed.
    void SpeedDown(float duration);  // half speed
    void SpeedUp(float duration);    // one and a half times the speed
    // Speed becomes -(level + 2.5) times the current speed for 0.25 s: a standing monster is not moved.
    void KnockBack(int level);
    // Routine: after delay seconds, unless the battle is paused, back to the initial speed.
    platform::Routine ResetSpeedAfterDelay(float delay);

    // Hit particle, hit flash, damage through the health bar; at zero health the death animation,
    // then the object is destroyed. A dying monster still flashes, but dies only once.
    void TakeDamage(float damage);
    // One strike at the hero nearest to this monster, unless the battle is paused.
    void Attack();

    void RunAnimation();
    void IdleAnimation();
    // Runs once: a second call returns without calling onEnd. If the animation cannot be built,
    // the object is destroyed at once.
    void DieAnimation(platform::Callback onEnd);
    void AttackAnimation() {}

    void Describe(nlohmann::json& out) const override;

    // The active monster of the scene nearest to `from` (dying ones included), leaving out those in
    // `except`; the first met on a tie; null when there is none.
    static MonsterController* Nearest(platform::Scene& scene, const platform::Vector3& from,
                                      const std::vector<const MonsterController*>& except = {});

private:
    GameManager* FindGameManager();
    bool SpeedChangesAllowed();
    void SetRunTimeScale(float timeScale);
    void EndHitFlash();

    float _speed = 5.f;
    float _damage = 10.f;
    float _delayAttack = 1.f;
    float _periodAttack = 0.f;
    float _initialHealth = 0.f;
    MonsterType _monsterType = MonsterType::MONSTER_1;
    platform::Vector3 _direction{0, 0, -1};
    platform::Handle<CartController> _cartController;
    platform::Handle<GameManager> _gameManager;
    platform::Sequence _idleSequence;
    platform::Sequence _runSequence;
    platform::Sequence _dieSequence;
    platform::Handle<platform::Collider> _collider;
    platform::Handle<HealthBarController> _healthBarController;
    platform::SpritePtr _hitIconSprite;
    platform::SpritePtr _iconSprite;
    float _initialSpeed = 0.f;
    bool _isScaleAnim = false;
    bool _isDie = false;
    bool _isBoss = false;
};
