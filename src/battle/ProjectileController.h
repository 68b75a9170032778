#pragma once
// One shot of a hero's volley. It works out its damage and speed from the hero's card, the bought
// attack upgrade, the hero's trait and the volley's abilities, flies level in a straight line and
// is gone two seconds after it was thrown unless a hit ends it first. On a hit it damages the
// monster and applies every ability of the volley's list: burns, slows, knocks back, explodes onto
// the monsters around, chains lightning, heals the hero, or turns toward the next monster.
//
// Contracts:
//  - The list is the firing slot's own combo list object, shared by the whole volley (the viking's
//    added piercing stays on it until the slot's combo list is rebuilt).
//  - A plain shot stops at its first hit; piercing at level L passes through L monsters; bouncing
//    at level L turns L times; with both, the first to run out stops it. A shot that is ending
//    takes no further hit in the same step.
//  - The physics hands over a step's hits in the order they happened, so whatever the frame rate
//    a fast shot takes the first monster in its way, not the one behind it.
//  - Spreading effects never reach a monster twice for one hit (the affected set), and an
//    explosion does not explode again.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Ability.h"
#include "platform/core/BlockPool.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform
class HeroController;
class MonsterController;

class ProjectileController : public platform::Behaviour {
public:
    // The monsters one hit has reached, in the order reached (a hit reaches a handful).
    using Affected = std::vector<const MonsterController*>;

    static constexpr float INITIAL_SPEED = 75.f;
    static constexpr float LIFETIME = 2.f;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void SetData(const AbilityListPtr& abilities, const platform::Vector3& direction, HeroController* heroController);
    void Throw(platform::Vector3 direction);
    void AddTrailEffect();
    void AddPreEffect();
    void AddPostEffect(MonsterController& monster);
    void ApplyAllEffectsToMonster(MonsterController& monster, Affected& affected, bool includeExplosive);
    void HandleExplosion(int abilityLevel, MonsterController& source, Affected& affected);
    void HandleElectric(MonsterController& source, int chainCount, Affected& affected);
    void HandleBounce(MonsterController& lastHit);
    // The active monster nearest to the shot (dying ones included) outside the given ones; the
    // first met on a tie.
    MonsterController* GetClosestMonsterController(const std::vector<const MonsterController*>& exceptMonsters) const;

    float GetDamage() const { return _damage; }
    float GetInitialDamage() const { return _initialDamage; }
    float GetSpeed() const { return _speed; }
    std::int32_t GetPiercingCount() const { return _piercingCount; }
    std::int32_t GetBouncingCount() const { return _bouncingCount; }
    const AbilityListPtr& GetAbilities() const { return _abilities; }

    void Describe(nlohmann::json& out) const override;

private:
    // Before SetData: one empty list that every shot shares and none writes (SetData gives a shot
    // given no abilities a list of its own).
    static const AbilityListPtr& NoAbilities();

    void Hit(MonsterController& monster);
    bool HasAbility(AbilityType type) const;
    const Ability* FirstAbility() const;
    void Effect(const std::string& path, const platform::Vector3& at, const platform::Vector3& euler);

    float _damage = 0.f;
    float _initialDamage = 0.f;
    platform::Handle<platform::Rigidbody> _rigidbody;
    platform::Handle<platform::SpriteRenderer> _spriteRenderer;
    platform::Handle<platform::TrailRenderer> _trailRenderer;
    platform::Handle<HeroController> _heroController;
    float _speed = INITIAL_SPEED;
    float _initialSpeed = INITIAL_SPEED;
    float _lifetime = LIFETIME;
    AbilityListPtr _abilities = NoAbilities();  // the volley's, from SetData
    std::int32_t _piercingCount = 0;
    std::int32_t _bouncingCount = 0;
    // The monsters this shot bounced off, in creation order without repeats (a few at most: a
    // sorted list, not a tree of nodes made at every bounce).
    platform::PooledVector<platform::Handle<MonsterController>> _bouncedMonsters;
    void NoteBounced(MonsterController* monster);
};
