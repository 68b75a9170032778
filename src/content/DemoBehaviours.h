#pragma once
// Small behaviours of the engine gallery scene "Demo": something that spins, something that
// circles (to pull a trail), and a button counter.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

namespace content {

class DemoSpinner : public platform::Behaviour {
public:
    float degreesPerSecond = 90.f;
    void Update() override;
};

class DemoOrbit : public platform::Behaviour {
public:
    platform::Vector3 center{0.f};
    float radius = 10.f;
    float turnsPerSecond = 0.25f;
    void Update() override;
};

class DemoCounter : public platform::Behaviour {
public:
    platform::Handle<platform::Text> label;
    int clicks = 0;
    void Count();
    void Describe(nlohmann::json& out) const override;
};

}  // namespace content
