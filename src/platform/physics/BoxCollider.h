#pragma once
// A box in the object's local space (size and centre in local units), turned, scaled and placed
// by the object's full transform, then seen from above: its outline is the box's shadow on the
// x-z plane. So an upright box of size (4, 1, 4) and a box of size (4, 4, 0) on an object laid
// flat (turned (90, 0, 0), as sprites are) both cover 4 x 4 units of the battlefield.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    OutlineSetting<Vector3> size{this, Vector3(1.f)};
    OutlineSetting<Vector3> center{this, Vector3(0.f)};

    ColliderShape WorldShape() const override;
    void Describe(nlohmann::json& out) const override;

protected:
    OutlineSettings outlineSettings() const override {
        const Vector3 s = size, c = center;
        return {s.x, s.y, s.z, c.x, c.y, c.z, 0.f, 0.f};
    }
};

}  // namespace platform
