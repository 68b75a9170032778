/*
 * Keeps each collider registered with the physics world from construction to destruction, and
 * works out from the object hierarchy which body it belongs to and whether it currently takes
 * part.
 */
#include "platform/physics/Collider.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() {
    AddKind(ComponentKind::Collider);
    PhysicsWorld::Instance().Add(*this);
}

void MarkColliderChanged(Collider& collider) { PhysicsWorld::Instance().MarkChanged(collider); }

Collider::~Collider() { PhysicsWorld::Instance().Remove(*this); }

Rigidbody* Collider::attachedRigidbody() const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInParent<Rigidbody>(true) : nullptr;
}

bool Collider::inWorld() const {
    const GameObject* go = gameObject();
    if (!enabled || !go || &go->scene() != Scene::Active()) return false;
    // One inactive or dying ancestor is enough to take the collider out, so the walk runs up to
    // the root instead of testing its own object alone.
    for (const GameObject* o = go; o; o = o->parentObject())
        if (!o->activeSelf() || o->isDestroying()) return false;
    return true;
}

void Collider::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["isTrigger"] = isTrigger;
    out["categoryBits"] = categoryBits.value();
    out["maskBits"] = maskBits;
}

}  // namespace platform
