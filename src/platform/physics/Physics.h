#pragma once
// The physics of the battlefield: trigger enters and overlap queries on the world x-z plane.
//
// Step (frame step 6, after updates, routines and tweens; it uses Time::deltaTime()):
//   1. the world is synchronised with the scene, once: every collider's membership (Collider.h)
//      and outline are read from its object (colliders without a body simply follow their
//      transforms; game code may move anything between steps);
//   2. every simulated rigid body (Rigidbody.h) moves its object by its velocity;
//   3. trigger enters are found: a pair enters when it starts to overlap, or when the motion of
//      this step sweeps one through the other (a fast shot cannot pass through a monster
//      between two frames, whatever the frame rate). A pair reports only if at least one of the
//      two is a trigger, at least one has a rigid body (two colliders that merely stand in the
//      scene never report), their categories and masks accept each other both ways
//      (Collider::AcceptsPairWith), and never within one object or one body. Colliders whose
//      layers refuse each other are never even looked at together, so the cost of this part
//      grows with the pairs that can meet (shots near monsters), not with the crowd;
//   4. after the step, each enter is delivered once, in the order the pairs met within the step
//      (estimated from where their centres stood at its start; registration order of the pair
//      on a tie), the earlier-registered collider's side first, to every enabled, started behaviour of both
//      objects (and of the body's object when that is an ancestor): OnTriggerEnter(the other
//      collider). A behaviour added during the delivery hears from the next step on.
//      An enter whose collider was switched off, deactivated or destroyed by an earlier delivery
//      of the same step is dropped. A pair that stays overlapping does not enter again; once it
//      has separated (or either side has left the world) it can enter again. A pair that swept
//      through each other within one step counts as separated after it.
// There is no collision response: non-trigger colliders do not push each other.
//
// Queries never rebuild the world. The broad phase keeps each collider's box as last placed (at
// the step, fattened a little); a query first re-places only the colliders marked since: those
// whose transform moved (itself or above it), whose outline settings or layer changed, whose
// object or an ancestor was switched active or inactive, whose switch came back on, and those
// created since (PhysicsWorld.h, "change tracking": the cost does not grow with colliders that
// stand still); it then searches the trees of the layers in its mask and tests the outlines
// exactly, leaving out any collider that has left the world since it was placed. So queries are exact at the moment of the
// call, from anywhere: from Update, from a routine, from inside a trigger callback (which sees
// the objects where the step left them, and any move made by earlier callbacks). Results are raw
// pointers, valid within the caller's frame step.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;

// What the last step did, for benchmarks and the headless dump.
struct PhysicsStepStats {
    int searchers = 0;       // colliders with a body that looked for partners
    int candidatePairs = 0;  // broad-phase hits in the layers a searcher accepts
    int pairsTested = 0;     // pairs that reached the exact (distance) test
    int enters = 0;          // new enters found, before delivery dropped any
};

class Physics {
public:
    // Every layer: the default mask of queries.
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFF;

    // Frame step 6.
    static void Step();
    // Forgets which pairs overlap (tests, a fresh run); colliders keep their place in the world.
    static void Reset();

    // Colliders in the world whose category is in `mask` that touch the circle of `radius`
    // around `center` (its y is ignored), in registration order. Touching the rim counts.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t mask = AllLayers);
    // The same into a list the caller keeps (cleared first): no allocation once it has grown.
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                              std::uint32_t mask = AllLayers);
    // Colliders in the world under a point (its y is ignored), in registration order.
    static std::vector<Collider*> OverlapPoint(const Vector3& point, std::uint32_t mask = AllLayers);

    // Collider components alive in any scene (in the world or not).
    static int colliderCount();
    static const PhysicsStepStats& lastStepStats();
};

}  // namespace platform
