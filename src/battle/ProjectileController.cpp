/*
 * Carries a shot from its making to its last hit. Awake gathers the components; SetData then works
 * out the damage, adds the trail, applies the abilities that change the shot itself and throws it.
 * A trigger contact passes through OnTriggerEnter to Hit, which deals the damage, runs the
 * abilities on the monster and then decides whether the shot ends. Explosions and lightning call
 * ApplyAllEffectsToMonster again for the monsters they reach, handing on one affected list that
 * grows with each of them, so the nesting comes to an end.
 */
#include "battle/ProjectileController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BurnEffect.h"
#include "battle/ElectricalArc.h"
#include "battle/GameManager.h"
#include "battle/HealthBarController.h"
#include "battle/HeroController.h"
#include "battle/MonsterController.h"
#include "battle/PhysicsLayers.h"
#include "data/AbilityHelpers.h"
#include "data/ProfileDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/ScratchLists.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "sound/GameSounds.h"

using platform::Vector3;

namespace {

constexpr float kSoldierCritChance = 0.3f;
constexpr float kVikingPierceChance = 0.2f;
constexpr float kMageBonusPerAbility = 0.2f;
// Explosive, bouncing and electric shots trade damage for reach: an initial 18 becomes 12.
constexpr float kSpreadDamageDivisor = 1.5f;
// Taken from the shot's damage for each monster the effect runs on, so a shot that spreads heals
// more than once.
constexpr float kLifestealShare = 0.25f;

// The effect templates a shot shows, their paths made once: shots hit many times a frame.
const std::string kRedTrail = "Prefabs/ParticleSystem/RedTrailParticle";
const std::string kBlueTrail = "Prefabs/ParticleSystem/BlueTrailParticle";
const std::string kGreenTrail = "Prefabs/ParticleSystem/GreenTrailParticle";
const std::string kHitBounce = "Prefabs/ParticleSystem/HitBounce";
const std::string kDoubleDamage = "Prefabs/ParticleSystem/DoubleDamage";
const std::string kFrostEffect = "Prefabs/ParticleSystem/FrostEffect";
const std::string kLifeSteal = "Prefabs/ParticleSystem/LifeSteal";
const std::string kLifeStealOnMonster = "Prefabs/ParticleSystem/LifeSteal2";
const std::string kExplosiveEffect = "Prefabs/ParticleSystem/ExplosiveEffect";
const std::string kZapImpact = "Prefabs/ParticleSystem/ZapImpact";

// Lists a hit works with, kept between hits (a hit's effects may set off nested ones).
platform::ScratchLists<const MonsterController*> g_monsterLists;
platform::ScratchLists<platform::Collider*> g_colliderLists;

bool Contains(const ProjectileController::Affected& affected, const MonsterController* m) {
    return std::find(affected.begin(), affected.end(), m) != affected.end();
}

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

// The test keeps glm::normalize from dividing by a zero length; a vector of no length comes back
// as zero, and callers check for that before they derive a rotation.
Vector3 NormalizedOrZero(const Vector3& v) { return glm::length(v) > 0 ? glm::normalize(v) : Vector3(0.f); }

}  // namespace

// --- creation and throw ----------------------------------------------------------------------------

const AbilityListPtr& ProjectileController::NoAbilities() {
    // Made at the first call and then shared, so nothing may be pushed into it; SetData replaces
    // it before the viking's trait can add to a list.
    static const AbilityListPtr none = std::make_shared<AbilityList>();
    return none;
}

// Must run before SetData, which needs the body for the throw and the sprite as the trail's
// parent. The renderers may be missing, so later uses test their handles.
void ProjectileController::Awake() {
    auto* body = gameObject()->GetComponent<platform::Rigidbody>();
    if (!body) body = &gameObject()->AddComponent<platform::Rigidbody>();
    body->isKinematic = false;
    _rigidbody = body;
    _spriteRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    _trailRenderer = gameObject()->GetComponentInChildren<platform::TrailRenderer>(true);
}

// Damage starts as the attack upgrade less 3, plus the hero's damage, plus 3 for each level of the
// first ability. Upgrade 5, hero damage 10 and a first ability at level 2 give 5 - 3 + 10 + 6 =
// 18. The sum is done in 64 bits and turned into a float at the end.
void ProjectileController::SetData(const AbilityListPtr& abilities, const Vector3& direction, HeroController* hero) {
    _heroController = hero;
    _abilities = abilities ? abilities : std::make_shared<AbilityList>();

    const Ability* first = FirstAbility();
    std::int64_t base = std::int64_t(ProfileDatabase::GetUpgradeAttackDamage()) - 3;
    if (hero) base += hero->GetCurrentHero().damage;
    if (first) base += 3 * std::int64_t(first->upgradeLevel);
    _damage = _initialDamage = float(base);
    // AddPreEffect multiplies this kept speed, not the running one, so a repeated rapid fire entry
    // would not compound.
    _initialSpeed = _speed;

    // A shot without a hero counts as an archer's, which has no trait here.
    switch (hero ? hero->GetCurrentHero().heroType : HeroType::ARCHER) {
        case HeroType::SOLDIER:
            if (platform::Random::value() < kSoldierCritChance) _damage *= 2;
            break;
        case HeroType::VIKING:
            if (platform::Random::value() < kVikingPierceChance) {
                _piercingCount = 1;
                // Hit asks the list, not the count, whether the shot pierces, so the count alone
                // would not carry it through. An entry already there keeps its own level, which
                // AddPreEffect then writes over the 1 set above.
                if (!HasAbility(AbilityType::PIERCING))
                    _abilities->push_back(AbilityHelpers::GetAbilityData(AbilityType::PIERCING, 1));
            }
            break;
        case HeroType::MAGE:
            // Each entry of the list adds a fifth of the base: base 10 with three abilities gives
            // 16.
            _damage = float(base) * (1.f + kMageBonusPerAbility * float(_abilities->size()));
            break;
        default:
            break;
    }

    AddTrailEffect();
    AddPreEffect();
    // Comes after AddPreEffect because Throw reads the speed that rapid fire may have raised. The
    // height is dropped so the shot leaves level.
    Throw({direction.x, 0.f, direction.z});
    _bouncedMonsters.clear();
}

// Sets the velocity and the facing, and starts the clock that ends the shot. Any length of
// direction will do, as only its heading is used.
void ProjectileController::Throw(Vector3 direction) {
    direction = NormalizedOrZero(direction);
    // An infinite direction turns into NaN when normalized; stopping here keeps such values out of
    // the body and the transform.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.z) || !std::isfinite(_speed)) {
        platform::Debug::Log("Erreur lors de l'arrow");
        platform::Destroy(gameObject());
        return;
    }
    if (auto* body = _rigidbody.get()) body->velocity = direction * _speed;
    // A zero direction has no heading to look along: the shot keeps its rotation, has no velocity
    // and goes when its lifetime ends.
    if (glm::length(direction) > 0) transform().SetRotation(platform::math::LookRotation(direction));
    platform::Destroy(gameObject(), _lifetime);
}

// The first ability of the list picks the colour, whatever follows it; a category other than blue
// or green gets the red trail. The trail hangs under the sprite, so without a sprite there is
// none.
void ProjectileController::AddTrailEffect() {
    const Ability* first = FirstAbility();
    if (!first || !_spriteRenderer) return;
    const std::string& trail = first->abilityCategory == AbilityCategory::BLUE    ? kBlueTrail
                               : first->abilityCategory == AbilityCategory::GREEN ? kGreenTrail
                                                                                  : kRedTrail;
    platform::GameObject* effect = platform::Resources::Instantiate(trail, &_spriteRenderer->transform());
    HeroController* hero = _heroController.get();
    const HeroType type = hero ? hero->GetCurrentHero().heroType : HeroType::ARCHER;
    // These two heroes' trails are centred on the sprite; the others stay where Instantiate placed
    // them.
    if (effect && (type == HeroType::ASSASSIN || type == HeroType::VIKING))
        effect->transform().SetLocalPosition(Vector3(0.f));
}

// Applies the abilities that change the shot itself, before it flies. Each case assigns from the
// initial damage or speed instead of multiplying the current value, so when several set the same
// field the last one in the list decides.
void ProjectileController::AddPreEffect() {
    for (const AbilityPtr& ability : *_abilities) {
        if (!ability) continue;
        const int level = ability->upgradeLevel;
        switch (ability->abilityType) {
            case AbilityType::EXPLOSIVE:
                _damage = _initialDamage / kSpreadDamageDivisor;
                break;
            case AbilityType::PIERCING:
                _piercingCount = level;
                break;
            case AbilityType::DOUBLE_DAMAGE:
                // Level 2 gives 2.2 times the initial damage: 10 becomes 22.
                _damage = _initialDamage * (2.f + 0.1f * float(level));
                break;
            case AbilityType::BOUNCING:
                _damage = _initialDamage / kSpreadDamageDivisor;
                _bouncingCount = level;
                break;
            case AbilityType::ELECTRIC:
                _damage = _initialDamage / kSpreadDamageDivisor;
                if (_trailRenderer) _trailRenderer->gameObject()->SetActive(false);
                break;
            case AbilityType::RAPID_FIRE:
                // Level 1 gives 1.6 times the speed: 75 becomes 120.
                _speed = _initialSpeed * (1.5f + 0.1f * float(level));
                break;
            default:
                break;
        }
    }
}

// --- hits ------------------------------------------------------------------------------------------

void ProjectileController::OnTriggerEnter(platform::Collider& other) {
    if (gameObject()->isDestroying()) return;  // ended by an earlier hit of this step
    if (other.gameObject()->tag != "Monster") return;
    if (auto* monster = other.gameObject()->GetComponent<MonsterController>()) Hit(*monster);
}

// The damage and effects come before the decision to end, so the last hit of a shot applies its
// abilities in full. Both counts drop at every hit, whichever abilities the shot has; they are
// only looked at when the matching ability is in the list.
void ProjectileController::Hit(MonsterController& monster) {
    GameSounds::Play(SoundId::MONSTER_HIT);
    monster.TakeDamage(_damage);
    if (GameManager* gm = gameObject()->scene().FindObjectOfType<GameManager>(true))
        gm->PlayHaptic(platform::HapticTypes::LightImpact);
    AddPostEffect(monster);

    const bool pierce = HasAbility(AbilityType::PIERCING);
    const bool bounce = HasAbility(AbilityType::BOUNCING);
    // The counts are tested before they drop. Piercing at level 1: the first hit sees 1 and flies
    // on, the second sees 0 and ends the shot, so two monsters are struck.
    if ((pierce && _piercingCount <= 0) || (bounce && _bouncingCount <= 0) || (!pierce && !bounce))
        platform::Destroy(gameObject());
    // Saturating: a count already at its floor stays there.
    if (_piercingCount > std::numeric_limits<std::int32_t>::min()) _piercingCount -= 1;
    if (_bouncingCount > std::numeric_limits<std::int32_t>::min()) _bouncingCount -= 1;
}

void ProjectileController::AddPostEffect(MonsterController& monster) {
    auto affected = g_monsterLists.Take();
    // The struck monster has taken its damage in Hit; listing it first keeps a blast or a
    // lightning chain from damaging it again.
    affected->push_back(&monster);
    ApplyAllEffectsToMonster(monster, *affected, true);
}

// Runs the list in order on one monster: the one struck, or one that a blast or lightning reached.
// A blast passes false for includeExplosive so that its victims do not each set off their own;
// lightning passes true. The caller must have put the monster in affected already.
void ProjectileController::ApplyAllEffectsToMonster(MonsterController& monster, Affected& affected,
                                                    bool includeExplosive) {
    // Effects can add to the list (none does today); walk it by index so that stays safe.
    for (std::size_t i = 0; i < _abilities->size(); ++i) {
        // Copying the pointer keeps the ability alive through its effect, even if the list's
        // storage moves meanwhile.
        const AbilityPtr ability = (*_abilities)[i];
        if (!ability) continue;
        const int level = ability->upgradeLevel;
        const Vector3 at = monster.transform().position();
        switch (ability->abilityType) {
            case AbilityType::FIRE: {
                BurnEffect* burn = monster.gameObject()->GetComponent<BurnEffect>();
                // A monster keeps one live burn: a further fire hit rewrites its damage and
                // duration instead of stacking. A burn that is already ending cannot be reused, so
                // a new one is added.
                if (!burn || burn->isDestroying()) burn = &monster.gameObject()->AddComponent<BurnEffect>();
                // Level 1 gives 5 and level 2 gives 8.
                burn->damage = 3 * level + 2;
                burn->duration = BurnEffect::BURN_SECONDS;
                break;
            }
            case AbilityType::EXPLOSIVE:
                if (includeExplosive) HandleExplosion(level, monster, affected);
                break;
            case AbilityType::PIERCING:
                Effect(kHitBounce, at, {0, 0, 90});
                break;
            case AbilityType::DOUBLE_DAMAGE:
                Effect(kDoubleDamage, at, {90, 0, 0});
                break;
            case AbilityType::FROST:
                Effect(kFrostEffect, at, {0, 0, 0});
                // Level 1 passes 2 and level 3 passes 2.5.
                monster.SpeedDown(2.f + 0.25f * float(level - 1));
                break;
            case AbilityType::BOUNCING:
                HandleBounce(monster);
                break;
            case AbilityType::KNOCKBACK:
                monster.KnockBack(level);
                break;
            case AbilityType::ELECTRIC:
                HandleElectric(monster, level, affected);
                break;
            case AbilityType::LIFESTEAL:
                Effect(kLifeStealOnMonster, at, {90, 0, 0});
                // The hero may be absent, in which case only the effect on the monster shows. With
                // a damage of 20 the bar is healed by 5.
                if (HeroController* hero = _heroController.get()) {
                    Effect(kLifeSteal, hero->transform().position(), {90, 0, 0});
                    if (HealthBarController* bar = hero->GetHealthBarController()) bar->Heal(_damage * kLifestealShare);
                }
                break;
            default:
                break;
        }
    }
}

// Deals the shot's full current damage to each monster in the radius that this hit has not reached
// yet, then runs the other abilities on it. Distance from the centre makes no difference.
void ProjectileController::HandleExplosion(int level, MonsterController& source, Affected& affected) {
    const Vector3 at = source.transform().position();
    if (platform::GameObject* blast =
            platform::Resources::Instantiate(kExplosiveEffect, at, platform::math::Euler(45, 0, 0)))
        blast->transform().SetLocalScale(Vector3(5.f + 0.5f * float(level - 1)));

    // Level 1 reaches 12 units and level 3 reaches 15. The scale set above only sizes the picture.
    const float radius = 12.f + 1.5f * float(level - 1);
    auto reached = g_colliderLists.Take();
    platform::Physics::OverlapSphere(at, radius, *reached, Layers::Monster);
    for (platform::Collider* collider : *reached) {
        auto* monster = collider->gameObject()->GetComponentInParent<MonsterController>();
        // A monster with several colliders can turn up more than once in the overlap; the affected
        // check lets it through the first time only.
        if (!monster || Contains(affected, monster)) continue;
        // Listed before its effects run, so that lightning starting from this monster cannot come
        // back to it.
        affected.push_back(monster);
        monster->TakeDamage(_damage);
        ApplyAllEffectsToMonster(*monster, affected, false);
    }
}

// Adds up to chainCount monsters, one per level. Each link takes the monster nearest to the shot,
// not to the previous link, and the chain stops when there is none or when the nearest one was
// already reached by this hit.
void ProjectileController::HandleElectric(MonsterController& source, int chainCount, Affected& affected) {
    auto except = g_monsterLists.Take();
    except->push_back(&source);
    for (int link = 0; link < chainCount; ++link) {
        MonsterController* next = GetClosestMonsterController(*except);
        if (!next || Contains(affected, next)) break;
        Effect(kZapImpact, source.transform().position(), {0, 0, 0});
        Effect(kZapImpact, next->transform().position(), {0, 0, 0});
        // The two lists do different work: except moves this chain's search on to another monster,
        // while affected tells the whole hit, nested chains included, that this one is done.
        except->push_back(next);
        affected.push_back(next);

        platform::GameObject* arc = platform::CreateGameObject("ElectricArc");
        // The arc starts at the shot and ends at the new monster, even for later links.
        arc->transform().SetPosition(transform().position());
        arc->AddComponent<ElectricalArc>().SetTarget(&next->transform());
        next->TakeDamage(_damage);
        ApplyAllEffectsToMonster(*next, affected, true);
    }
}

void ProjectileController::NoteBounced(MonsterController* monster) {
    // Kept as a handle because monsters can be gone by the next bounce; HandleBounce tests each
    // one before using it.
    const platform::Handle<MonsterController> handle(monster);
    // The binary search needs the list sorted, so entries must only be added here.
    const auto at = std::lower_bound(_bouncedMonsters.begin(), _bouncedMonsters.end(), handle);
    if (at == _bouncedMonsters.end() || *at != handle) _bouncedMonsters.insert(at, handle);
}

// Turns the shot toward the nearest monster it has not bounced to or from. The speed stays the
// same; only the direction changes.
void ProjectileController::HandleBounce(MonsterController& lastHit) {
    // Noted before the search, or the monster just hit would be the nearest one and the shot would
    // turn back to it.
    NoteBounced(&lastHit);
    auto except = g_monsterLists.Take();
    for (const auto& handle : _bouncedMonsters)
        if (handle) except->push_back(handle.get());
    MonsterController* next = GetClosestMonsterController(*except);
    // With nobody left to turn to, the shot ends here even if it has bounces to spare.
    if (!next) {
        platform::Destroy(gameObject());
        return;
    }
    // The target is used up once aimed at: if another monster gets in the way, later bounces will
    // not choose this one again.
    NoteBounced(next);
    // The full direction, height included, drives the velocity, while the rotation below uses the
    // flat part only.
    const Vector3 d = NormalizedOrZero(next->transform().position() - transform().position());
    const float degrees = glm::degrees(std::atan2(d.y, d.x));
    Effect(kHitBounce, lastHit.transform().position(), {0, 0, degrees});
    if (auto* body = _rigidbody.get()) body->velocity = d * _speed;
    // A target straight above or below, or at the same spot, gives no flat heading, so the
    // rotation is left alone.
    if (glm::length(Flat(d)) > 0) transform().SetRotation(platform::math::LookRotation(Flat(d)));
}

MonsterController* ProjectileController::GetClosestMonsterController(
    const std::vector<const MonsterController*>& exceptMonsters) const {
    return MonsterController::Nearest(gameObject()->scene(), transform().position(), exceptMonsters);
}

// --- helpers ---------------------------------------------------------------------------------------

bool ProjectileController::HasAbility(AbilityType type) const {
    return std::any_of(_abilities->begin(), _abilities->end(), [type](const AbilityPtr& a) { return a && a->abilityType == type; });
}

// Null for an empty list and also when the first entry is null, so callers must test it.
const Ability* ProjectileController::FirstAbility() const {
    return _abilities->empty() ? nullptr : _abilities->front().get();
}

void ProjectileController::Effect(const std::string& path, const Vector3& at, const Vector3& euler) {
    platform::Resources::Instantiate(path, at, platform::math::Euler(euler));
}

// Reports the live values, so after hits the counts can be below the ability's level and even
// negative. Null entries are left out.
void ProjectileController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["damage"] = _damage;
    out["speed"] = _speed;
    out["pierce"] = _piercingCount;
    out["bounce"] = _bouncingCount;
    nlohmann::json abilities = nlohmann::json::array();
    for (const auto& a : *_abilities)
        if (a) abilities.push_back({{"type", a->name}, {"level", a->upgradeLevel}});
    out["abilities"] = abilities;
}
