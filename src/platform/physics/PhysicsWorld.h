#pragma once
// Engine internal: the one physics world behind Physics.h, and the registry that colliders and
// rigid bodies join at construction and leave at destruction. Game code uses Physics.h.
//
// Built on Box2D's dynamic AABB tree (broad phase) and its GJK distance (exact overlap of convex
// outlines, and of outlines swept along their motion). Box2D's own solver is not used: it clamps
// any body to 2 units of travel per step and skips continuous collision for sensors, while shots
// here fly at up to 150 units per second and the game needs only triggers and queries.
//
// One tree per category value ("layer"): a collider searches only the trees its mask accepts, so
// colliders that may never meet (monsters among monsters) cost nothing, however tightly packed.
// Overlap queries read a layer's colliders sorted along z instead (Index): a short run of
// neighbouring entries rather than a walk over the tree's nodes.
// The step reuses its lists; once they have grown to the battle's size it allocates nothing.
//
// Change tracking: a collider is re-placed only when something marked it: its transform's change
// mark (a move of it or above it, an active switch of its object or above), a change of its
// outline settings (OutlineSetting.h), its registration, or its own switch turned back on (the
// colliders switched off are watched). A query re-places the marked colliders alone, so it costs
// the same with a hundred or two thousand colliders standing still; the step looks at every
// collider's membership once, as its sweep visits them all anyway.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& c);
    void Remove(Collider& c);
    // The collider's transform, settings or membership may have changed since it was placed.
    void MarkChanged(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

    void Step(float dt);
    void Reset();
    // Appends to `out` (cleared first) the colliders whose category is in `mask` touching the
    // circle, in registration order.
    void OverlapCircle(Vector2 center, float radius, std::uint32_t mask, std::vector<Collider*>& out);
    int colliderCount() const { return static_cast<int>(_colliders.size()); }
    const PhysicsStepStats& stats() const { return _stats; }

private:
    PhysicsWorld();
    ~PhysicsWorld();
    struct Layer;
    struct Enter;
    struct PairSearch;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // Brings every collider's membership and outline up to date with the scene: every collider's
    // membership is checked, outlines are rebuilt only for the marked ones.
    void Refresh();
    // The same for the marked colliders only (queries); the whole of Refresh after a scene change.
    void RefreshMarked();
    // One collider; true if it is in the world afterwards.
    bool Place(Collider& c);
    void Unplace(Collider& c);
    int LayerIndex(std::uint32_t category);

    Rigidbody* BodyOf(const Collider& c);
    void Index(Layer& layer, int layerIndex);
    void MoveBodies(float dt);
    void Sweep();
    void FindEnters();
    void Deliver();

    std::vector<std::unique_ptr<Layer>> _layers;  // in order of first use
    std::vector<Collider*> _colliders;            // registration order
    std::vector<Rigidbody*> _bodies;              // registration order
    std::vector<Collider*> _marked;               // to re-place, see "change tracking" above
    std::vector<Collider*> _placing;              // RefreshMarked's copy of _marked (kept: no allocation)
    std::vector<Collider*> _switchedOff;          // out of the world with `enabled` false
    const Scene* _refreshedScene = nullptr;       // the active scene of the last full Refresh
    // Pairs overlapping after the last step, sorted; the step rebuilds it by merging the pairs
    // still touching (already in order) with the new enters (the only list it sorts).
    std::vector<PairKey> _touching;
    std::vector<PairKey> _nextTouching;
    std::vector<char> _stillTouching;  // parallel to _touching, during pair finding
    std::vector<Enter> _enters;        // this step's, in key order after FindEnters
    std::vector<Enter> _delivery;      // the same, in the order they are delivered (kept: no allocation)
    PhysicsStepStats _stats;
    std::uint64_t _nextSerial = 1;
    bool _stepping = false;
    // Rises whenever a collider enters, leaves or moves in the world: a layer's query index
    // (Index) is made again at the first query after it rose.
    std::uint64_t _placementCount = 0;
};

}  // namespace platform
