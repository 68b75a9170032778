#pragma once
// A body moved by its velocity. Each physics step moves the object by velocity x and z times the
// frame time (game time: a time scale of 0 holds it still) and writes the position back to its
// transform; y of the velocity is not used and there is no gravity, drag or collision response.
// A kinematic body is not moved by physics: it follows its transform like a collider without a body.
//
// The body makes the colliders on its object and below it "moving" colliders: trigger enters are
// reported only for pairs in which at least one collider has a body (see Physics.h). The body acts
// while it is enabled and its object active.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity{0.f};
    // Radians per second about each world axis; each step turns the object by it. There is no
    // inertia tensor (a torque adds to it directly) and no friction or contact to slow it.
    Vector3 angularVelocity{0.f};
    void AddTorque(const Vector3& torque) { angularVelocity += torque; }
    bool isKinematic = false;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
