/*
 * Shows, hides and mirrors the tutorial's hand and reports its state as JSON; being shown is
 * simply the object's own active flag, with no second copy to keep in step.
 */
#include "tutorial/HandTutorialPointerController.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace {
// Shares of the screen beyond which the hand would leave it.
constexpr float RIGHT_EDGE = 0.8f;
constexpr float BOTTOM_EDGE = 0.15f;
}  // namespace

bool HandTutorialPointerController::IsShown() const { return gameObject()->activeSelf(); }
void HandTutorialPointerController::Show() { gameObject()->SetActive(true); }
void HandTutorialPointerController::Hide() { gameObject()->SetActive(false); }

void HandTutorialPointerController::FacePoint(const platform::Vector3& screenPoint) {
    // On a 1000 by 2000 screen the limits are x 800 and y 300: a fingertip at (850, 200) gives the
    // scale (-1, -1), one at (500, 1000) gives (1, 1).
    const float x = screenPoint.x > platform::Screen::width() * RIGHT_EDGE ? -1.f : 1.f;
    const float y = screenPoint.y < platform::Screen::height() * BOTTOM_EDGE ? -1.f : 1.f;
    transform().SetLocalScale({x, y, 1.f});
}

void HandTutorialPointerController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["shown"] = IsShown();
    const platform::Vector3 p = transform().position();
    out["screenPosition"] = {p.x, p.y};
}
