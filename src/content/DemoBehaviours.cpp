/*
 * Turns one object by frame time, circles another by total time, and counts clicks when Count is
 * called, writing the result to a label.
 */
#include "content/DemoBehaviours.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace content {

void DemoSpinner::Update() { transform().Rotate({0, 0, degreesPerSecond * platform::Time::deltaTime()}); }

void DemoOrbit::Update() {
    // Taken from total time, not summed per frame: at 0.25 turns per second, 2 s gives pi.
    const float a = platform::Time::time() * turnsPerSecond * 2.f * platform::math::kPi;
    transform().SetPosition(center + platform::Vector3(std::cos(a) * radius, 0, std::sin(a) * radius));
}

void DemoCounter::Count() {
    ++clicks;
    if (platform::Text* t = label.get()) t->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
}

void DemoCounter::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["clicks"] = clicks;
}

}  // namespace content
