/*
 * Builds a box's outline on the plane by putting its eight corners through the object's transform,
 * projecting them and taking their hull.
 */
#include "platform/physics/BoxCollider.h"

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace platform {

ColliderShape BoxCollider::WorldShape() const {
    // Half extents, because corners lie either side of the centre: size 4 spans -2 to 2.
    const Vector3 h = size.value() * 0.5f, c = center;
    std::array<Vector2, 8> corners;
    int n = 0;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f})
                corners[n++] = ToPlane(transform().TransformPoint(c + Vector3(sx * h.x, sy * h.y, sz * h.z)));
    return ColliderShape::Hull(corners, ToPlane(transform().TransformPoint(c)));
}

void BoxCollider::Describe(nlohmann::json& out) const {
    Collider::Describe(out);
    const Vector3 s = size, c = center;
    out["size"] = nlohmann::json::array({s.x, s.y, s.z});
    out["center"] = nlohmann::json::array({c.x, c.y, c.z});
}

}  // namespace platform
