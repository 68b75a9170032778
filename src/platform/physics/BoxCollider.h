#pragma once
// A box in the object's local space (size and centre in local units), turned, scaled and placed
// by the object's full transform, then seen from above: its outline is the box's shadow on the
// x-z plane. So an upright box of size (4, 1, 4) and a box of size (4, 4, 0) on an object laid
// flat (turned (90, 0, 0), as sprites are) both cover 4 x 4 units of the battlefield.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 size{1.f, 1.f, 1.f};
    Vector3 center{0.f};

    ColliderShape WorldShape() const override;
    void Describe(nlohmann::json& out) const override;

protected:
    OutlineSettings outlineSettings() const override {
        return {size.x, size.y, size.z, center.x, center.y, center.z, 0.f, 0.f};
    }
};

}  // namespace platform
