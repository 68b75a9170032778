#pragma once
// Base of the colliders: an outline on the battlefield plane (the world x-z plane; height y is
// ignored) that takes part in trigger enters, overlap queries and pointer picking.
//
// A collider is in the physics world while its object is active in the active scene, not being
// destroyed, and the collider itself is enabled (`enabled` is its on/off switch). Switching it off,
// deactivating or destroying its object takes it out at once: queries stop finding it, pending
// trigger enters involving it are dropped, and it enters again (with a new enter) once it is back.
// Its place in the world dies with the component, so unloading a scene leaves nothing behind.
//
// Colliders are ordered by registration (creation order); every query and every batch of events
// uses that order, which keeps runs deterministic.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports enters (OnTriggerEnter) with every collider it meets; see Physics.h.
    bool isTrigger = false;

    // The rigid body that moves this collider: on its object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;

    // The collider's outline now, from its transform (world units, plane coordinates).
    virtual ColliderShape WorldShape() const = 0;

    // In the physics world now (see above).
    bool inWorld() const;

    void Describe(nlohmann::json& out) const override;

protected:
    Collider();

private:
    friend class PhysicsWorld;
    // Kept by PhysicsWorld between syncs.
    std::uint64_t _serial = 0;
    int _proxy = -1;  // node in the broad-phase tree, -1 while out of the world
    bool _listed = false;
    bool _warnedNonFinite = false;
    Rigidbody* _body = nullptr;  // the simulated rigid body moving it this step, if any
    ColliderShape _shape;        // outline at the start of the step (or at the last query)
    Vector2 _motion{0.f};        // plane displacement during the current step
    Vector2 _sweptLower{0.f}, _sweptUpper{0.f};
};

}  // namespace platform
