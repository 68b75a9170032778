/*
 * Projects a box onto the battlefield plane as a convex outline, and writes its settings out as
 * JSON.
 */
#include "platform/physics/BoxCollider.h"

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace platform {

ColliderShape BoxCollider::WorldShape() const {
    const Vector3 h = size * 0.5f;
    // Eight corners just fit ColliderShape::kMaxPoints. For an unrotated box, top and bottom
    // corners fall on the same plane points and Hull merges them into four.
    std::array<Vector2, 8> corners;
    int n = 0;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f})
                corners[n++] = ToPlane(transform().TransformPoint(center + Vector3(sx * h.x, sy * h.y, sz * h.z)));
    return ColliderShape::Hull(corners, ToPlane(transform().TransformPoint(center)));
}

void BoxCollider::Describe(nlohmann::json& out) const {
    Collider::Describe(out);
    out["size"] = nlohmann::json::array({size.x, size.y, size.z});
    out["center"] = nlohmann::json::array({center.x, center.y, center.z});
}

}  // namespace platform
