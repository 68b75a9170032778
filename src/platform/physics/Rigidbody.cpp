/*
 * Keeps a body registered with the PhysicsWorld singleton from construction to destruction,
 * whether or not it is enabled, and adds its velocity and kinematic flag to the JSON description.
 */
#include "platform/physics/Rigidbody.h"

#include <nlohmann/json.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

Rigidbody::Rigidbody() {
    AddKind(ComponentKind::Rigidbody);
    PhysicsWorld::Instance().Add(*this);
}

Rigidbody::~Rigidbody() { PhysicsWorld::Instance().Remove(*this); }

void Rigidbody::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["velocity"] = nlohmann::json::array({velocity.x, velocity.y, velocity.z});
    out["isKinematic"] = isKinematic;
}

}  // namespace platform
