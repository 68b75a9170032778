#pragma once
// A world-space health bar that also holds its owner's live health, in whole numbers.
//
// Contract: every damage or heal amount is truncated toward zero before it is applied, and
// 0 <= current health <= maximum after every operation. The front fill jumps to the new value at
// once; the back fill follows 0.25 s later over 0.25 s, leaving a short trailing strip per hit.
// The bar hides itself before its first frame and shows again at the first hit or heal.
//
// Owners (monsters and heroes) set the maximum and the current health directly before their first
// frame, then call RefreshUI(); they are friends for that reason.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/InlineFunction.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {
class SpriteRenderer;
}

class HealthBarController : public platform::Behaviour {
public:
    // Full width of the fill in world units; a fraction f is drawn at scale f with its left edge kept.
    static constexpr float FILL_WIDTH = 1.28f;
    static constexpr float BACK_FILL_DELAY = 0.25f;
    static constexpr float BACK_FILL_DURATION = 0.25f;

    bool canHide = true;
    platform::Handle<platform::Transform> content;
    platform::Handle<platform::SpriteRenderer> fill;      // its parent transform is moved and scaled
    platform::Handle<platform::SpriteRenderer> fillBack;  // its parent transform follows with a delay

    void Start() override;

    // Both do nothing without content; Hide also does nothing while canHide is false.
    void Show();
    void Hide();
    // onDie runs on every hit that leaves the health at 0, so owners guard against dying twice.
    void TakeDamage(float damage, const platform::Callback& onDie = {});
    void Heal(float healAmount);
    // Does nothing while the maximum is 0 or less.
    void RefreshUI();
    float GetHealthMax() const { return static_cast<float>(_healthMax); }
    float GetCurrentHealth() const { return static_cast<float>(_currentHealth); }
    // Without forceFullLife the current health keeps its fraction of the maximum (truncated).
    void SetHealthMax(float h, bool forceFullLife);
    // Shifts the drawing order of every sprite renderer among the bar's active children.
    void SetOrderLayer(int orderLayer);

    // A health amount as the bar applies it: toward zero, within the 32-bit range, NaN as 0.
    static std::int32_t TruncateHealth(float amount);

    void Describe(nlohmann::json& out) const override;

private:
    friend class MonsterController;
    friend class HeroController;

    std::int32_t _healthMax = 0;
    std::int32_t _currentHealth = 0;
};
