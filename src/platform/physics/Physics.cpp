#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Physics::Step() { PhysicsWorld::Instance().Step(Time::deltaTime()); }

void Physics::Reset() { PhysicsWorld::Instance().Reset(); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius) {
    return PhysicsWorld::Instance().OverlapCircle(ToPlane(center), radius);
}

std::vector<Collider*> Physics::OverlapPoint(const Vector3& point) {
    return PhysicsWorld::Instance().OverlapCircle(ToPlane(point), 0.f);
}

int Physics::colliderCount() { return PhysicsWorld::Instance().colliderCount(); }

}  // namespace platform
