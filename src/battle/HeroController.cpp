/*
 * Each frame of play, Update turns the weapon toward the last target, places the indicator and
 * lights the slot its edge has reached. The lit slot calls back into OnSlotLit, which hands its
 * combo list on to ThrowProjectile, and that picks the nearest monster and spawns the shots. The
 * sweep's position is computed from the clock and _periodAction, so SetData and ResumeCooldown
 * restart the cycle just by resetting that time. Health is kept in the health bar, whose death
 * callback leads to the hero's removal from the cart.
 */
#include "battle/HeroController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/DragSlotController.h"
#include "battle/HealthBarController.h"
#include "battle/MonsterController.h"
#include "battle/ProjectileController.h"
#include "battle/SlotController.h"
#include "battle/UpIconController.h"
#include "data/AbilityHelpers.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "sound/GameSounds.h"

using platform::Vector3;

// --- creation --------------------------------------------------------------------------------------

void HeroController::Awake() {
    // These lookups come before Start, whose RefreshHealth does nothing unless the bar has been
    // found.
    _cartController = gameObject()->GetComponentInParent<CartController>(true);
    RefreshSlotControllers();
    _healthBarController = gameObject()->GetComponentInChildren<HealthBarController>(true);
}

void HeroController::Start() { RefreshHealth(); }

void HeroController::SetData(const Hero& hero) {
    _currentHero = hero;
    _projectilePath = "Prefabs/Projectile/" + hero.GetHeroName() + "-projectile";
    // The upgrade is read only here, so stages bought later count from the next SetData on.
    _cooldown = SweepCycle(hero.cooldown, ProfileDatabase::GetUpgradeAttackSpeed());
    // Starts the new cycle at 0 rather than somewhere inside the new cooldown.
    _periodAction = platform::Time::time();
}

// A cooldown of 2 s with 10 stages gives 2 / 1.2, about 1.67 s. Raising negative stages to 0 keeps
// the divisor at 1 or more.
float HeroController::SweepCycle(float cooldown, std::int32_t attackSpeedStages) {
    return cooldown / (1.f + ATTACK_SPEED_PER_STAGE * float(std::max(attackSpeedStages, 0)));
}

// Writes the maximum and the current health together, so each call also heals the hero fully: an
// upgrade of 30 gives 130 of 130.
void HeroController::RefreshHealth() {
    HealthBarController* bar = _healthBarController.get();
    if (!bar) return;
    const std::int32_t health = HealthBarController::TruncateHealth(_health + float(ProfileDatabase::GetUpgradeHealth()));
    bar->_healthMax = health;
    bar->_currentHealth = health;
    bar->RefreshUI();
}

// --- the sweep -------------------------------------------------------------------------------------

float HeroController::SweepProgress() const {
    // Written as a negated comparison so that a NaN cooldown also ends here, along with 0, for
    // which fmod would return NaN.
    if (!(_cooldown > 0)) return 0.f;
    // With a cycle begun at 10 s and a cooldown of 4 s, time 17 gives fmod(7, 4) / 4 = 0.75. The
    // clock runs on while the cooldown is paused, which is why ResumeCooldown has to set a new
    // start.
    const float a = std::fmod(platform::Time::time() - _periodAction, _cooldown) / _cooldown;
    return std::clamp(a, 0.f, 1.f);
}

void HeroController::Update() {
    if (DataState::gameState != GameState::IN_GAME) return;
    if (platform::Transform* target = _target.get(); target && weapon) {
        const Vector3 toTarget = target->position() - transform().position();
        // A zero vector has no direction to look along.
        if (glm::length(toTarget) > 0) {
            // The share of the remaining turn made this frame: 0.25 at 60 frames per second. The
            // cap at 1 stops a long frame from turning past the target.
            const float t = std::min(1.f, platform::Time::deltaTime() * AIM_RATE);
            weapon->SetRotation(platform::math::Slerp(weapon->rotation(), platform::math::LookRotation(toTarget), t));
        }
    }
    // Tested after the aiming, so the weapon keeps following its target during a cooldown pause.
    if (_cooldownPaused) return;

    const float a = SweepProgress();
    if (platform::Transform* fade = fadeModel.get()) {
        Vector3 scale = fade->localScale();
        // Halfway through the cycle the length is 12.5 and z is 16 * 0.5 - 34 = -26; at the end
        // they reach 25 and -18.
        scale.y = FADE_LENGTH * a;
        fade->SetLocalScale(scale);
        Vector3 p = fade->localPosition();
        p.z = FADE_TRAVEL * a + FADE_START_Z;
        fade->SetLocalPosition(p);
    }
    if (!triggerFade) return;
    // The edge and the slots are compared in world z, whereas the indicator above is placed in
    // local z.
    const float edge = triggerFade->position().z + TRIGGER_MARGIN;
    for (const auto& handle : _slotControllers) {
        SlotController* slot = handle.get();
        // The row runs from the highest index down, so the first slot that passes this test is the
        // highest-indexed one reached. With slots at 0, -5 and -10 in that order and the edge at
        // -4, the slot at -5 is chosen.
        if (!slot || slot->transform().position().z > edge) continue;
        // The chosen slot is spared because this runs every frame: switching it off and on again
        // would make it fire each time.
        DisableAllSlots(slot);
        // The callback keeps a handle instead of the raw pointer, so it can check that the slot
        // still exists when it runs.
        platform::Handle<SlotController> lit = slot;
        slot->EnableSlot([this, lit] {
            if (SlotController* s = lit.get()) OnSlotLit(*s);
        });
        // Without this, the slots the edge has already passed would light up as well.
        break;
    }
}

// An assassin's slot 3 first throws an extra level 1 rapid-fire volley, even when it holds no
// ability. If it holds one, its own combo volley follows in the same call.
void HeroController::OnSlotLit(SlotController& slot) {
    if (_currentHero.heroType == HeroType::ASSASSIN && slot.index == 3)
        ThrowProjectile(std::make_shared<AbilityList>(AbilityList{AbilityHelpers::GetAbilityData(AbilityType::RAPID_FIRE, 1)}));
    if (slot.GetCurrentAbility()) OnSelectedAbility(slot.GetComboAbilities());
}

// Stops an empty list here, since ThrowProjectile would fire a single shot for it.
void HeroController::OnSelectedAbility(const AbilityListPtr& abilities) {
    if (abilities && !abilities->empty()) ThrowProjectile(abilities);
}

// --- volleys ---------------------------------------------------------------------------------------

void HeroController::ThrowProjectile(const AbilityListPtr& abilities) {
    MonsterController* target = GetClosestMonsterController();
    if (!target || !abilities) return;
    // Remembered for Update, which turns the weapon toward this monster until another volley picks
    // a new one.
    _target = &target->transform();
    GameSounds::PlayShot(_currentHero.heroType);

    // One shot without multishot. The first multishot in the list decides: level 1 gives 2 shots,
    // and level 5 or more gives 6.
    int n = 1;
    for (const auto& ability : *abilities)
        if (ability && ability->abilityType == AbilityType::MULTISHOT) {
            n = std::clamp(ability->upgradeLevel + 1, 1, MAX_VOLLEY);
            break;
        }

    const Vector3 start = projectileStartPoint ? projectileStartPoint->position() : transform().position();
    Vector3 dir = target->transform().position() - start;
    // A monster exactly at the starting point leaves a zero direction, because normalizing a zero
    // vector would yield NaN. The shots then get the identity rotation.
    dir = glm::length(dir) > 0 ? glm::normalize(dir) : Vector3(0.f);
    // Horizontal and at right angles to the flight, so the volley fans out sideways.
    const Vector3 side = glm::cross(Vector3(0, 1, 0), dir);
    for (int k = 0; k < n; ++k) {
        const int e = k - n / 2;
        // Centres the volley on the aim line. Three shots get offsets -1.5, 0 and 1.5; four get
        // -2.25, -0.75, 0.75 and 2.25, where the half step makes up for the missing middle shot.
        const float f = VOLLEY_SPACING * float(e) + (n % 2 == 0 ? VOLLEY_SPACING / 2 : 0.f);
        // The offset moves the starting point and, at a tenth of its size, also tilts the
        // direction, so outer shots drift further apart in flight.
        Vector3 direction = dir + side * f * VOLLEY_SPREAD;
        direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vector3(0.f);
        const platform::Quaternion rotation =
            glm::length(direction) > 0 ? platform::math::LookRotation(direction) : platform::Quaternion(1, 0, 0, 0);
        platform::GameObject* shot = platform::Resources::Instantiate(_projectilePath, start + side * f, rotation);
        if (!shot) continue;
        // All shots of a volley receive the same ability list.
        if (auto* projectile = shot->GetComponent<ProjectileController>()) projectile->SetData(abilities, direction, this);
    }
}

MonsterController* HeroController::GetClosestMonsterController() const {
    return MonsterController::Nearest(gameObject()->scene(), transform().position());
}

// --- damage and death ------------------------------------------------------------------------------

void HeroController::TakeDamage(float damage) {
    GameSounds::Play(SoundId::HERO_HIT);
    // Scatters the hit effect by up to 3 units in x and z, so successive strikes show at different
    // spots.
    Vector3 at = transform().position();
    at.x += platform::Random::Range(-3.f, 3.f);
    at.z += platform::Random::Range(-3.f, 3.f);
    platform::Resources::Instantiate("Prefabs/ParticleSystem/HitHero", at, platform::math::Euler(-90, 0, 0));
    HealthBarController* bar = _healthBarController.get();
    if (!bar) return;
    bar->TakeDamage(damage, [this] {
        // The bar reports every hit that leaves it at 0; this flag limits the death sound, the
        // effect and the removal to the first.
        if (_isDead) return;
        _isDead = true;
        GameSounds::Play(SoundId::HERO_DEATH);
        DieAnimation([this] {
            if (CartController* cart = _cartController.get()) cart->RemoveHero(this);
        });
    });
}

// onEnd runs within this call, without waiting for the particles, so the hero is taken off the
// cart as the effect begins.
void HeroController::DieAnimation(const std::function<void()>& onEnd) {
    platform::Resources::Instantiate("Prefabs/ParticleSystem/HeroDieParticle", transform().position(),
                                     platform::Quaternion(1, 0, 0, 0));
    if (onEnd) onEnd();
}

// --- pause and the indicator -----------------------------------------------------------------------

void HeroController::PauseCooldown() {
    _cooldownPaused = true;
    if (fadeModel) fadeModel->gameObject()->SetActive(false);
    // Null spares no slot. With all of them dark, the slot that was lit can fire again after the
    // resume.
    DisableAllSlots(nullptr);
}

void HeroController::ResumeCooldown() {
    _periodAction = platform::Time::time();
    // Shrinks the indicator to nothing before showing it, otherwise it would reappear at its
    // length from before the pause. The next running Update places it by the sweep again.
    if (platform::Transform* fade = fadeModel.get()) {
        Vector3 scale = fade->localScale();
        scale.y = 0;
        fade->SetLocalScale(scale);
        Vector3 p = fade->localPosition();
        p.z = FADE_RESUME_Z;
        fade->SetLocalPosition(p);
        fade->gameObject()->SetActive(true);
    }
    _cooldownPaused = false;
}

void HeroController::SetFadeModelXScale(float xValue) {
    if (platform::Transform* fade = fadeModel.get()) {
        Vector3 scale = fade->localScale();
        scale.x = xValue;
        fade->SetLocalScale(scale);
    }
}

// --- the row of slots ------------------------------------------------------------------------------

void HeroController::RefreshSlotControllers() {
    _slotControllers.clear();
    std::vector<SlotController*> slots = gameObject()->GetComponentsInChildren<SlotController>();
    // Update depends on this descending order to find the foremost slot reached. Slots with equal
    // indices keep the order in which they were found.
    std::stable_sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->index > b->index; });
    for (SlotController* slot : slots) {
        slot->SetHeroController(this);
        _slotControllers.emplace_back(slot);
    }
}

// Compares only the ability type, not its level. If several slots match, the one with the highest
// index is returned; if none does, null.
SlotController* HeroController::GetSlotControllerToLevelUp(const Ability& ability) const {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get())
            if (slot->GetCurrentAbility() && slot->GetCurrentAbility()->abilityType == ability.abilityType) return slot;
    return nullptr;
}

void HeroController::DisableAllSlots(const SlotController* exceptSlotController) {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get(); slot && slot != exceptSlotController) slot->DisableSlot();
}

void HeroController::ShowAddIcons() {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get()) slot->ShowAddIcon();
}

void HeroController::HideAddIcons() {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get()) slot->HideAddIcon();
}

void HeroController::HideLevelUpIcon() {
    if (auto* icon = gameObject()->GetComponentInChildren<UpIconController>(true)) platform::Destroy(icon->gameObject());
}

void HeroController::EnableAllSlotsCollider() {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get()) slot->EnableCollider();
}

void HeroController::DisableAllSlotsCollider(int exceptIndex) {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get(); slot && slot->index != exceptIndex) slot->DisableCollider();
}

// The check for an existing drag behaviour lets this be called repeatedly without stacking several
// on one slot.
void HeroController::AddDragsSlotController() {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get(); slot && !slot->gameObject()->GetComponent<DragSlotController>())
            slot->gameObject()->AddComponent<DragSlotController>();
}

void HeroController::RemoveDragsSlotController() {
    for (const auto& handle : _slotControllers)
        if (SlotController* slot = handle.get())
            if (auto* drag = slot->gameObject()->GetComponent<DragSlotController>()) platform::Destroy(drag);
}

// Health is written as current, then maximum, and left out when there is no bar.
void HeroController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["heroType"] = _currentHero.GetHeroName();
    if (HealthBarController* bar = _healthBarController.get())
        out["health"] = {bar->GetCurrentHealth(), bar->GetHealthMax()};
    out["cooldown"] = _cooldown;
    out["sweep"] = SweepProgress();
    out["paused"] = _cooldownPaused;
}
