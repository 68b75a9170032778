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
//
// Category and mask: a collider belongs to the layers set in categoryBits and is willing to meet
// the layers set in maskBits (as Box2D's filter). Two colliders can enter only when each one's
// category is in the other's mask; a query finds a collider only when its category is in the
// query's mask. The engine names no layer: the game defines its own bits. A change of either
// takes effect at the next step or query.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/OutlineSetting.h"

namespace platform {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports enters (OnTriggerEnter) with every collider it meets; see Physics.h.
    bool isTrigger = false;

    OutlineSetting<std::uint32_t> categoryBits{this, 0x0001};
    std::uint32_t maskBits = 0xFFFFFFFF;
    // Whether this pair may meet at all (categories and masks, both ways).
    bool AcceptsPairWith(const Collider& other) const {
        return (categoryBits & other.maskBits) != 0 && (other.categoryBits & maskBits) != 0;
    }

    // The rigid body that moves this collider: on its object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;

    // The collider's outline now, from its transform (world units, plane coordinates).
    virtual ColliderShape WorldShape() const = 0;

    // In the physics world now (see above).
    bool inWorld() const;

    void Describe(nlohmann::json& out) const override;

protected:
    Collider();
    // The collider's own settings that, with its transform, make its outline (size, radius,
    // centre...). The world compares them with those it placed the outline from, so changing one
    // between steps is seen like a move.
    using OutlineSettings = std::array<float, 8>;
    virtual OutlineSettings outlineSettings() const = 0;

private:
    friend class PhysicsWorld;
    // Kept by PhysicsWorld (see PhysicsWorld.cpp, "placing").
    std::uint64_t _serial = 0;
    int _proxy = -1;   // node in the broad-phase tree of its layer, -1 while out of the world
    int _layer = -1;   // which tree holds the node
    bool _listed = false;
    bool _warnedNonFinite = false;
    bool _changed = false;      // on the world's list of colliders to re-place
    bool _switchedOff = false;  // out of the world by its own switch alone, on the world's watch list
    Rigidbody* _body = nullptr;  // the simulated rigid body moving it this step, if any
    ColliderShape _shape;        // outline as last placed: at the end of the last step, or later
    Matrix4 _placedMatrix{0.f};  // the transform and settings _shape was made from
    OutlineSettings _placedSettings{};
    Vector2 _placedLower{0.f}, _placedUpper{0.f};  // bounds of _shape
    Vector2 _motion{0.f};        // plane displacement during the current step
    Vector2 _sweptLower{0.f}, _sweptUpper{0.f};
};

}  // namespace platform
