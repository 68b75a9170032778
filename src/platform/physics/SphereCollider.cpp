/*
 * Supplies the collider's world-space circle, computed afresh from the transform on each call, and
 * its JSON description.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace platform {

ColliderShape SphereCollider::WorldShape() const {
    // Absolute values keep the radius positive under mirroring: scale (-3, 1, 2) with radius 0.5
    // gives 1.5.
    const Vector3 s = glm::abs(transform().lossyScale());
    return ColliderShape::Circle(ToPlane(transform().TransformPoint(center)), radius.value() * std::max({s.x, s.y, s.z}));
}

void SphereCollider::Describe(nlohmann::json& out) const {
    Collider::Describe(out);
    const Vector3 c = center;
    out["radius"] = radius.value();
    out["center"] = nlohmann::json::array({c.x, c.y, c.z});
}

}  // namespace platform
