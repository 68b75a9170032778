#pragma once
// A sphere (a circle on the battlefield plane): centre in local units, placed by the object's
// transform; the radius is scaled by the largest axis of the object's lossy scale.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    OutlineSetting<float> radius{this, 0.5f};
    OutlineSetting<Vector3> center{this, Vector3(0.f)};

    ColliderShape WorldShape() const override;
    void Describe(nlohmann::json& out) const override;

protected:
    OutlineSettings outlineSettings() const override {
        const Vector3 c = center;
        return {radius, c.x, c.y, c.z, 0.f, 0.f, 0.f, 0.f};
    }
};

// The same collider under its flat name.
using CircleCollider = SphereCollider;

}  // namespace platform
