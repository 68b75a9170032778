#pragma once
// Engine internal: the one physics world behind Physics.h, and the registry that colliders and
// rigid bodies join at construction and leave at destruction. Game code uses Physics.h.
//
// Built on Box2D's dynamic AABB tree (broad phase) and its GJK distance (exact overlap of convex
// outlines, and of outlines swept along their motion). Box2D's own solver is not used: it clamps
// any body to 2 units of travel per step and skips continuous collision for sensors, while shots
// here fly at up to 150 units per second and the game needs only triggers and queries.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

    void Step(float dt);
    void Reset();
    std::vector<Collider*> OverlapCircle(Vector2 center, float radius);
    int colliderCount() const { return static_cast<int>(_colliders.size()); }

private:
    PhysicsWorld();
    ~PhysicsWorld();
    struct Tree;
    struct Enter;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // Brings every collider's membership and outline up to date with the scene.
    void Sync();
    void MoveBodies(float dt);
    void Sweep();
    std::vector<Enter> FindEnters();
    void Deliver(const std::vector<Enter>& enters);

    std::unique_ptr<Tree> _tree;
    std::vector<Collider*> _colliders;  // registration order
    std::vector<Rigidbody*> _bodies;    // registration order
    std::vector<PairKey> _touching;     // sorted: pairs overlapping after the last step
    std::uint64_t _nextSerial = 1;
    bool _stepping = false;
};

}  // namespace platform
