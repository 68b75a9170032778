/*
 * Damage, healing and a new maximum all change the two integers first and then end in RefreshUI,
 * which turns them into one position and one scale. The front fill takes both at once, the back
 * fill through delayed tweens. Amounts arrive as floats and pass through TruncateHealth, and
 * ClampHealth then bounds the result by the maximum, so the drawn fraction stays between 0 and 1.
 */
#include "battle/HealthBarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr const char* kRedFillSprite = "Images/health-bar-fill-red";

// Takes 64 bits so that the caller's sum or difference of two 32-bit values cannot wrap before it
// is clamped. A negative maximum counts as 0, because std::clamp needs a lower bound that is not
// above the upper one.
std::int32_t ClampHealth(std::int64_t health, std::int32_t healthMax) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(health, 0, std::max(healthMax, 0)));
}

}  // namespace

// Converting NaN or an out-of-range float to an integer is undefined, so both are dealt with
// before the cast. 7.9 gives 7 and -7.9 gives -7.
std::int32_t HealthBarController::TruncateHealth(float amount) {
    if (std::isnan(amount)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float hi = 2147483520.f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(std::trunc(amount), lo, hi));
}

void HealthBarController::Start() {
    Hide();
    if (platform::SpriteRenderer* front = fill.get()) front->sprite = platform::Resources::LoadSprite(kRedFillSprite);
}

void HealthBarController::Show() {
    if (platform::Transform* c = content.get()) c->gameObject()->SetActive(true);
}

void HealthBarController::Hide() {
    if (!canHide) return;
    if (platform::Transform* c = content.get()) c->gameObject()->SetActive(false);
}

// onDie runs after the health has become 0 but before the fills are redrawn. A hit below 1
// truncates to 0 yet still shows the bar, and on a bar already at 0 it calls onDie again.
void HealthBarController::TakeDamage(float damage, const platform::Callback& onDie) {
    Show();
    _currentHealth = ClampHealth(static_cast<std::int64_t>(_currentHealth) - TruncateHealth(damage), _healthMax);
    if (_currentHealth <= 0) {
        _currentHealth = 0;
        Hide();
        if (onDie) onDie();
    }
    RefreshUI();
}

void HealthBarController::Heal(float healAmount) {
    Show();
    _currentHealth = ClampHealth(static_cast<std::int64_t>(_currentHealth) + TruncateHealth(healAmount), _healthMax);
    RefreshUI();
}

void HealthBarController::RefreshUI() {
    // Keeps the division below from dividing by zero; the fills then stay as they were.
    if (_healthMax <= 0) return;
    const float f = static_cast<float>(_currentHealth) / static_cast<float>(_healthMax);
    // Scaling works about the centre, so the fill also moves left by half of the width it loses.
    // At half health the offset is 0.32 - 0.64 = -0.32 and the width 0.64, which leaves the left
    // edge at -0.64, as on a full bar.
    const platform::Vector3 position(FILL_WIDTH / 2 * f - FILL_WIDTH / 2, 0, 0);
    const platform::Vector3 scale(f, 1, 1);

    if (platform::SpriteRenderer* front = fill.get())
        if (platform::Transform* part = front->transform().parent()) {
            part->SetLocalPosition(position);
            part->SetLocalScale(scale);
        }
    if (platform::SpriteRenderer* back = fillBack.get())
        if (platform::Transform* part = back->transform().parent()) {
            // Each hit schedules its own follow; when two overlap, the later one sets the end value.
            platform::TransformTweens::LocalMove(*part, position, BACK_FILL_DURATION).SetDelay(BACK_FILL_DELAY);
            platform::TransformTweens::Scale(*part, scale, BACK_FILL_DURATION).SetDelay(BACK_FILL_DELAY);
        }
}

// With 50 of 100 and a new maximum of 130, the health becomes 65, or 130 with forceFullLife.
void HealthBarController::SetHealthMax(float h, bool forceFullLife) {
    const std::int32_t newMax = std::max(TruncateHealth(h), 0);
    if (forceFullLife) {
        _currentHealth = newMax;
    } else if (_healthMax > 0) {
        // Integer arithmetic: exactly the truncated fraction, free of float rounding (29/100 of 100 is 29).
        _currentHealth = static_cast<std::int32_t>(static_cast<std::int64_t>(_currentHealth) * newMax / _healthMax);
    } else {
        // No old maximum, so no fraction to keep: the current value stays, within the new range.
        _currentHealth = ClampHealth(_currentHealth, newMax);
    }
    // Replaced only now, because the branches above need the old maximum.
    _healthMax = newMax;
    RefreshUI();
}

// The shift is added to the present order, so repeated calls add up.
void HealthBarController::SetOrderLayer(int orderLayer) {
    for (platform::SpriteRenderer* r : gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(false))
        r->sortingOrder += orderLayer;
}

void HealthBarController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["healthMax"] = _healthMax;
    out["currentHealth"] = _currentHealth;
    out["canHide"] = canHide;
    if (platform::Transform* c = content.get()) out["shown"] = c->gameObject()->activeSelf();
}
