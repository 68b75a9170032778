/*
 * Forwards the static physics calls to the one PhysicsWorld, dropping the height of world
 * positions on the way. It keeps no state of its own.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// The frame's delta time is read here and handed over as the length of the step.
void Physics::Step() { PhysicsWorld::Instance().Step(Time::deltaTime()); }

void Physics::Reset() { PhysicsWorld::Instance().Reset(); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t mask) {
    std::vector<Collider*> out;
    PhysicsWorld::Instance().OverlapCircle(ToPlane(center), radius, mask, out);
    return out;
}

void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, std::uint32_t mask) {
    PhysicsWorld::Instance().OverlapCircle(ToPlane(center), radius, mask, results);
}

std::vector<Collider*> Physics::OverlapPoint(const Vector3& point, std::uint32_t mask) {
    std::vector<Collider*> out;
    // A point query is a circle query of radius 0, so it follows the same mask and ordering rules
    // as OverlapSphere.
    PhysicsWorld::Instance().OverlapCircle(ToPlane(point), 0.f, mask, out);
    return out;
}

int Physics::colliderCount() { return PhysicsWorld::Instance().colliderCount(); }

const PhysicsStepStats& Physics::lastStepStats() { return PhysicsWorld::Instance().stats(); }

}  // namespace platform
