#pragma once
// The physics of the battlefield: trigger enters and overlap queries on the world x-z plane.
//
// Step (frame step 6, after updates, routines and tweens; it uses Time::deltaTime()):
//   1. every collider's outline is read from its transform (colliders without a body simply
//      follow their transforms; game code may move anything between steps);
//   2. every simulated rigid body (Rigidbody.h) moves its object by its velocity;
//   3. trigger enters are found: a pair enters when it starts to overlap, or when the motion of
//      this step sweeps one through the other (a fast shot cannot pass through a monster
//      between two frames, whatever the frame rate). A pair reports only if at least one of the
//      two is a trigger and at least one has a rigid body (two colliders that merely stand in
//      the scene never report), and never within one object or one body;
//   4. after the step, each enter is delivered once, in registration order of the pair (the
//      earlier-registered collider's side first), to every enabled behaviour of both objects
//      (and of the body's object when that is an ancestor): OnTriggerEnter(the other collider).
//      An enter whose collider was switched off, deactivated or destroyed by an earlier delivery
//      of the same step is dropped. A pair that stays overlapping does not enter again; once it
//      has separated (or either side has left the world) it can enter again. A pair that swept
//      through each other within one step counts as separated after it.
// There is no collision response: non-trigger colliders do not push each other.
//
// Queries read the colliders' transforms as they are at the call, so they are exact even in the
// middle of a frame. Results are raw pointers, valid within the caller's frame step.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;

class Physics {
public:
    // Frame step 6.
    static void Step();
    // Forgets which pairs overlap (tests, a fresh run); colliders keep their place in the world.
    static void Reset();

    // Colliders in the world that touch the circle of `radius` around `center` (its y is
    // ignored), in registration order. Touching the rim counts.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius);
    // Colliders in the world under a point (its y is ignored), in registration order.
    static std::vector<Collider*> OverlapPoint(const Vector3& point);

    // Collider components alive in any scene (in the world or not).
    static int colliderCount();
};

}  // namespace platform
