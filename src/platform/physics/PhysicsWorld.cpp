#include "platform/physics/PhysicsWorld.h"

// Sections: registry, sync and motion, pair finding, delivery, queries.
#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
// Shapes closer than this count as touching: world coordinates carry float noise of this order.
constexpr float kTouchTolerance = 1e-4f;

b2Vec2 V(Vector2 v) { return {v.x, v.y}; }

b2AABB Box(Vector2 lo, Vector2 hi) {
    b2AABB box;
    box.lowerBound = V(lo);
    box.upperBound = V(hi);
    return box;
}

// Does `a`, moved by `offset` relative to `b`, overlap `b`? With `swept`, anywhere along that
// motion: GJK then runs on the point cloud of a's outline at both ends, whose convex hull is
// exactly the area a passes over.
bool Overlaps(const ColliderShape& a, Vector2 offset, bool swept, const ColliderShape& b) {
    b2Vec2 cloudA[2 * ColliderShape::kMaxPoints];
    b2Vec2 cloudB[ColliderShape::kMaxPoints];
    int n = 0;
    if (swept)
        for (int i = 0; i < a.count; ++i) cloudA[n++] = V(a.points[i]);
    for (int i = 0; i < a.count; ++i) cloudA[n++] = V(a.points[i] + offset);
    for (int i = 0; i < b.count; ++i) cloudB[i] = V(b.points[i]);

    b2DistanceInput input;
    input.proxyA.Set(cloudA, n, a.radius);
    input.proxyB.Set(cloudB, b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= kTouchTolerance;
}

bool LiveInActiveScene(const GameObject* go) {
    if (!go || &go->scene() != Scene::Active()) return false;
    for (const GameObject* o = go; o; o = o->parentObject())
        if (!o->activeSelf() || o->isDestroying()) return false;
    return true;
}

void Send(GameObject& target, Collider& other) {
    for (Behaviour* b : target.GetComponents<Behaviour>())
        if (b->enabled) b->OnTriggerEnter(other);
}
}  // namespace

struct PhysicsWorld::Tree {
    b2DynamicTree tree;
    std::vector<Collider*> found;
    bool QueryCallback(int32 proxyId) {
        found.push_back(static_cast<Collider*>(tree.GetUserData(proxyId)));
        return true;
    }
    void Query(Vector2 lo, Vector2 hi) {
        found.clear();
        tree.Query(this, Box(lo, hi));
    }
};

struct PhysicsWorld::Enter {
    PairKey key;
    bool overlapsAtEnd;
    Handle<Collider> first, second;  // first: the earlier registered
};

// ---- registry ----

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders of scenes torn down at exit still unregister from it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : _tree(std::make_unique<Tree>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& c) {
    c._serial = _nextSerial++;
    c._listed = true;
    _colliders.push_back(&c);  // serials rise, so the list stays in registration order
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c._listed) return;
    if (c._proxy >= 0) _tree->tree.DestroyProxy(c._proxy);
    c._proxy = -1;
    c._listed = false;
    auto it = std::lower_bound(_colliders.begin(), _colliders.end(), c._serial,
                               [](const Collider* x, std::uint64_t s) { return x->_serial < s; });
    if (it != _colliders.end() && *it == &c) _colliders.erase(it);
}

void PhysicsWorld::Add(Rigidbody& b) { _bodies.push_back(&b); }

void PhysicsWorld::Remove(Rigidbody& b) { std::erase(_bodies, &b); }

void PhysicsWorld::Reset() { _touching.clear(); }

// ---- sync and motion ----

void PhysicsWorld::Sync() {
    for (Collider* c : _colliders) {
        bool in = c->inWorld();
        ColliderShape shape;
        if (in) {
            shape = c->WorldShape();
            if (!shape.finite()) {
                if (!c->_warnedNonFinite)
                    Debug::LogWarning("Collider on '" + c->gameObject()->path() +
                                      "' has a transform that is not a number; it stays out of the physics world");
                c->_warnedNonFinite = true;
                in = false;
            }
        }
        if (!in) {
            if (c->_proxy >= 0) _tree->tree.DestroyProxy(c->_proxy);
            c->_proxy = -1;
            continue;
        }
        c->_shape = shape;
        c->_motion = Vector2(0.f);
        c->_sweptLower = shape.lowerBound();
        c->_sweptUpper = shape.upperBound();
        const b2AABB box = Box(c->_sweptLower, c->_sweptUpper);
        if (c->_proxy < 0)
            c->_proxy = _tree->tree.CreateProxy(box, c);
        else
            _tree->tree.MoveProxy(c->_proxy, box, b2Vec2(0.f, 0.f));
    }
}

void PhysicsWorld::MoveBodies(float dt) {
    for (Rigidbody* rb : _bodies) {
        if (rb->isKinematic || !rb->enabled || !LiveInActiveScene(rb->gameObject())) continue;
        if (rb->velocity.x == 0.f && rb->velocity.z == 0.f) continue;
        Vector3 p = rb->transform().position();
        p.x += rb->velocity.x * dt;
        p.z += rb->velocity.z * dt;
        rb->transform().SetPosition(p);
    }
}

void PhysicsWorld::Sweep() {
    for (Collider* c : _colliders) {
        if (c->_proxy < 0) continue;
        Rigidbody* rb = c->attachedRigidbody();
        c->_body = rb && rb->enabled ? rb : nullptr;
        if (!c->_body || c->_body->isKinematic) continue;  // nothing but a simulated body moves during the step
        const ColliderShape end = c->WorldShape();
        if (!end.finite()) continue;
        c->_motion = end.center - c->_shape.center;
        c->_sweptLower = glm::min(c->_sweptLower, end.lowerBound());
        c->_sweptUpper = glm::max(c->_sweptUpper, end.upperBound());
        _tree->tree.MoveProxy(c->_proxy, Box(c->_sweptLower, c->_sweptUpper), V(c->_motion));
    }
}

// ---- pair finding ----

std::vector<PhysicsWorld::Enter> PhysicsWorld::FindEnters() {
    std::vector<Enter> hits;
    for (Collider* a : _colliders) {
        if (a->_proxy < 0 || !a->_body) continue;
        _tree->Query(a->_sweptLower, a->_sweptUpper);
        for (Collider* b : _tree->found) {
            if (b == a) continue;
            if (b->_body && b->_serial < a->_serial) continue;  // that pair is b's to find
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject() || a->_body == b->_body) continue;
            const Vector2 relative = a->_motion - b->_motion;
            const bool still = relative.x == 0.f && relative.y == 0.f;
            if (!Overlaps(a->_shape, relative, !still, b->_shape)) continue;
            // A pair swept through each other within the step has entered, but is apart at its end.
            const bool atEnd = still || Overlaps(a->_shape, relative, false, b->_shape);
            Collider* first = a->_serial < b->_serial ? a : b;
            Collider* second = first == a ? b : a;
            hits.push_back({{first->_serial, second->_serial}, atEnd, first, second});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Enter& x, const Enter& y) { return x.key < y.key; });

    std::vector<PairKey> now;
    now.reserve(hits.size());
    std::vector<Enter> enters;
    for (Enter& h : hits) {
        if (h.overlapsAtEnd) now.push_back(h.key);
        if (!std::binary_search(_touching.begin(), _touching.end(), h.key)) enters.push_back(std::move(h));
    }
    _touching = std::move(now);
    return enters;
}

// ---- delivery ----

void PhysicsWorld::Deliver(const std::vector<Enter>& enters) {
    auto notify = [](Collider& self, Collider& other) {
        GameObject* go = self.gameObject();
        if (!go->activeInHierarchy()) return;
        Send(*go, other);
        if (self._body && self._body->gameObject() != go) Send(*self._body->gameObject(), other);
    };
    for (const Enter& e : enters) {
        Collider* a = e.first.get();
        Collider* b = e.second.get();
        if (!a || !b || !a->inWorld() || !b->inWorld()) continue;
        notify(*a, *b);
        notify(*b, *a);
    }
}

void PhysicsWorld::Step(float dt) {
    assert(!_stepping && "Physics::Step called from inside a trigger event");
    _stepping = true;
    Sync();
    for (Collider* c : _colliders) c->_body = nullptr;
    MoveBodies(dt);
    Sweep();
    std::vector<Enter> enters = FindEnters();
    Deliver(enters);
    _stepping = false;
}

// ---- queries ----

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vector2 center, float radius) {
    Sync();
    const ColliderShape probe = ColliderShape::Circle(center, radius);
    _tree->Query(probe.lowerBound(), probe.upperBound());
    std::vector<Collider*> out;
    for (Collider* c : _tree->found)
        if (Overlaps(probe, Vector2(0.f), false, c->_shape)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->_serial < y->_serial; });
    return out;
}

}  // namespace platform
