#pragma once
// A hero riding the cart. Its attack is a repeating sweep: over one cooldown the indicator (the
// fade model) grows along the hero's row of slots, and each time its leading edge reaches a slot,
// that slot lights up and fires one volley of its combo list at the monster nearest to the hero
// (fanned out by multishot). The hero has a health bar, takes the monsters' strikes, and leaves the
// cart at zero health.
//
// Contracts:
//  - The sweep runs only while the game state is IN_GAME and the cooldown is not paused; each slot
//    fires once each time it becomes the lit one (switching on a lit slot does nothing).
//  - After ResumeCooldown the cycle starts from its beginning: no slot fires before the edge
//    reaches it again.
//  - Health is 100 plus the bought health upgrade; the card's own health is not used in battle.
//  - The bought attack-speed stages shorten the sweep: one cycle lasts the card's cooldown divided
//    by (1 + 0.02 per stage), read when the hero is set up (14 stages make it 28 % faster).
#include <functional>
#include <string>
#include <vector>

#include "data/Ability.h"
#include "data/Hero.h"
#include "data/HeroHelpers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class CartController;
class HealthBarController;
class MonsterController;
class SlotController;

class HeroController : public platform::Behaviour {
public:
    static constexpr float ATTACK_SPEED_PER_STAGE = 0.02f;
    // The sweep's cycle for a card cooldown and a number of attack-speed stages (0 below 0).
    static float SweepCycle(float cooldown, std::int32_t attackSpeedStages);

    // The indicator's sweep, in the hero's local z: it starts at FADE_START_Z and moves FADE_TRAVEL
    // over a cycle while its length grows to FADE_LENGTH.
    static constexpr float FADE_START_Z = -34.f;
    static constexpr float FADE_TRAVEL = 16.f;
    static constexpr float FADE_LENGTH = 25.f;
    static constexpr float FADE_RESUME_Z = -15.f;
    static constexpr float TRIGGER_MARGIN = 3.f;  // a slot lights when the edge is this close
    static constexpr float AIM_RATE = 15.f;
    static constexpr float BASE_HEALTH = 100.f;
    static constexpr float VOLLEY_SPACING = 1.5f;
    static constexpr float VOLLEY_SPREAD = 0.1f;
    static constexpr int MAX_VOLLEY = 6;

    platform::Handle<platform::Transform> weapon;
    platform::Handle<platform::Transform> projectileStartPoint;
    platform::Handle<platform::Transform> fadeModel;
    platform::Handle<platform::Transform> triggerFade;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetData(const Hero& hero);
    const Hero& GetCurrentHero() const { return _currentHero; }
    HealthBarController* GetHealthBarController() const { return _healthBarController.get(); }
    CartController* GetCartController() const { return _cartController.get(); }
    void RefreshHealth();
    void TakeDamage(float damage);
    // One volley at the monster nearest to the hero; nothing (and no new aim) without a monster.
    void ThrowProjectile(const AbilityListPtr& abilities);
    MonsterController* GetClosestMonsterController() const;
    void DieAnimation(const std::function<void()>& onEnd);
    void PauseCooldown();
    void ResumeCooldown();
    bool IsCooldownPaused() const { return _cooldownPaused; }
    void SetFadeModelXScale(float xValue);
    void OnSelectedAbility(const AbilityListPtr& abilities);
    // The sweep's position in the current cycle, 0 to 1.
    float SweepProgress() const;
    platform::Transform* GetTarget() const { return _target.get(); }

    // The row, highest index first.
    void RefreshSlotControllers();
    const std::vector<platform::Handle<SlotController>>& GetSlotControllers() const { return _slotControllers; }
    SlotController* GetSlotControllerToLevelUp(const Ability& ability) const;
    void DisableAllSlots(const SlotController* exceptSlotController);
    void ShowAddIcons();
    void HideAddIcons();
    void HideLevelUpIcon();
    void EnableAllSlotsCollider();
    // Every slot whose index differs from exceptIndex (-1 spares none).
    void DisableAllSlotsCollider(int exceptIndex);
    // A drag behaviour on every slot of the row that has none; RemoveDragsSlotController destroys
    // each one (at the end of the frame, so a fresh one may be attached in the same frame).
    void AddDragsSlotController();
    void RemoveDragsSlotController();

    void Describe(nlohmann::json& out) const override;

private:
    void OnSlotLit(SlotController& slot);

    platform::Handle<HealthBarController> _healthBarController;
    float _health = BASE_HEALTH;
    Hero _currentHero = HeroHelpers::GetHeroData(HeroType::ARCHER, 1);  // until SetData
    std::string _projectilePath = "Prefabs/Projectile/archer-projectile";  // the current hero's shot template
    platform::Handle<platform::Transform> _target;
    platform::Handle<CartController> _cartController;
    std::vector<platform::Handle<SlotController>> _slotControllers;
    float _periodAction = 0.f;
    float _cooldown = 1.f;
    bool _cooldownPaused = false;
    bool _isDead = false;
};
