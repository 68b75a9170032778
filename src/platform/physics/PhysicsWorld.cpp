#include "platform/physics/PhysicsWorld.h"

// Sections: registry, placing, motion, pair finding, delivery, queries.
#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <cassert>
#include <functional>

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

bool BoundsOverlap(Vector2 loA, Vector2 hiA, Vector2 loB, Vector2 hiB) {
    return loA.x <= hiB.x + kTouchTolerance && loB.x <= hiA.x + kTouchTolerance && loA.y <= hiB.y + kTouchTolerance &&
           loB.y <= hiA.y + kTouchTolerance;
}

// Does `a`, moved by `offset` relative to `b`, overlap `b`? With `swept`, anywhere along that
// motion: GJK then runs on the point cloud of a's outline at both ends, whose convex hull is
// exactly the area a passes over.
bool Overlaps(const ColliderShape& a, Vector2 offset, bool swept, const ColliderShape& b) {
    if (a.count == 1 && b.count == 1) {
        // Two circles (most of a battle: shots and monsters): the distance from b's centre to the
        // segment a's centre travels, against the sum of the radii.
        const Vector2 from = swept ? a.points[0] : a.points[0] + offset;
        const Vector2 along = swept ? offset : Vector2(0.f);
        const float length2 = glm::dot(along, along);
        const float t = length2 > 0.f ? glm::clamp(glm::dot(b.points[0] - from, along) / length2, 0.f, 1.f) : 0.f;
        const float reach = a.radius + b.radius + kTouchTolerance;
        const Vector2 gap = from + t * along - b.points[0];
        return glm::dot(gap, gap) <= reach * reach;
    }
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
    target.ForEachComponent<Behaviour>([&](Behaviour& b) {
        if (b.enabled && b.hasStarted()) b.OnTriggerEnter(other);
    });
}
}  // namespace

struct PhysicsWorld::Layer {
    explicit Layer(std::uint32_t c) : category(c) {}
    std::uint32_t category;
    b2DynamicTree tree;
    // This step's: colliders in the world, those with a body, and the layer's place in the order
    // that decides which side of a two-body pair between layers looks for it (fewer searchers first).
    int members = 0, searchers = 0, rank = 0;
    // For overlap queries: the layer's colliders in the world by the near edge of their placed
    // bounds along z (the lane's length), made again at the first query after any placement.
    struct Entry {
        Vector2 lower, upper;
        Collider* collider;
    };
    std::vector<Entry> byZ;
    float deepest = 0;  // the largest extent along z of one entry's bounds
    std::uint64_t indexedAt = ~std::uint64_t{0};
};

struct PhysicsWorld::Enter {
    PairKey key;
    bool overlapsAtEnd;
    Handle<Collider> first, second;  // first: the earlier registered
    float contact;  // how far into the step the two sides met, estimated from their centres (0..)
};

// ---- registry ----

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders of scenes torn down at exit still unregister from it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

namespace {
// The transform hook: every collider on the object (a transform is watched once it carries one).
void MarkCollidersOf(Transform& t) {
    GameObject* go = t.gameObject();
    if (!go) return;
    for (const auto& component : go->components())
        if (component->is(ComponentKind::Collider)) PhysicsWorld::Instance().MarkChanged(static_cast<Collider&>(*component));
}
}  // namespace

PhysicsWorld::PhysicsWorld() { Transform::SetChangeHook(&MarkCollidersOf); }
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& c) {
    c._serial = _nextSerial++;
    c._listed = true;
    _colliders.push_back(&c);  // serials rise, so the list stays in registration order
    MarkChanged(c);
}

void PhysicsWorld::MarkChanged(Collider& c) {
    if (c._changed || !c._listed) return;
    c._changed = true;
    _marked.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c._listed) return;
    Unplace(c);
    if (c._changed) std::erase(_marked, &c);
    if (c._switchedOff) std::erase(_switchedOff, &c);
    c._listed = false;
    auto it = std::lower_bound(_colliders.begin(), _colliders.end(), c._serial,
                               [](const Collider* x, std::uint64_t s) { return x->_serial < s; });
    if (it != _colliders.end() && *it == &c) _colliders.erase(it);
}

void PhysicsWorld::Add(Rigidbody& b) { _bodies.push_back(&b); }

void PhysicsWorld::Remove(Rigidbody& b) { std::erase(_bodies, &b); }

// The body that moves a collider: on its object or the nearest one above it, the first attached
// there, as Collider::attachedRigidbody finds it, told by the components' kind flags instead of a
// cast of every component on the way.
Rigidbody* PhysicsWorld::BodyOf(const Collider& c) {
    for (const GameObject* o = c.gameObject(); o; o = o->parentObject())
        for (const auto& component : o->components())
            if (component->is(ComponentKind::Rigidbody)) return static_cast<Rigidbody*>(component.get());
    return nullptr;
}

void PhysicsWorld::Reset() { _touching.clear(); }

// ---- placing ----
// Invariant between steps: a collider in the world has a node in the tree of its category, whose
// box contains its outline `_shape`, made from the transform matrix and settings kept beside it.
// If those still match, the outline is still right and nothing is rebuilt.

int PhysicsWorld::LayerIndex(std::uint32_t category) {
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i]->category == category) return static_cast<int>(i);
    _layers.push_back(std::make_unique<Layer>(category));
    return static_cast<int>(_layers.size()) - 1;
}

void PhysicsWorld::Unplace(Collider& c) {
    if (c._proxy >= 0) {
        _layers[static_cast<std::size_t>(c._layer)]->tree.DestroyProxy(c._proxy);
        ++_placementCount;
    }
    c._proxy = -1;
}

bool PhysicsWorld::Place(Collider& c) {
    if (GameObject* go = c.gameObject()) go->transform().Watch();
    if (!c.inWorld()) {
        Unplace(c);
        if (!c.enabled && !c._switchedOff) {
            c._switchedOff = true;
            _switchedOff.push_back(&c);
        }
        return false;
    }
    const Matrix4& matrix = c.transform().localToWorldMatrix();
    const Collider::OutlineSettings settings = c.outlineSettings();
    const bool sameLayer = c._proxy >= 0 && _layers[static_cast<std::size_t>(c._layer)]->category == c.categoryBits;
    if (sameLayer && matrix == c._placedMatrix && settings == c._placedSettings) return true;

    const ColliderShape shape = c.WorldShape();
    if (!shape.finite()) {
        if (!c._warnedNonFinite)
            Debug::LogWarning("Collider on '" + c.gameObject()->path() +
                              "' has a transform that is not a number; it stays out of the physics world");
        c._warnedNonFinite = true;
        Unplace(c);
        return false;
    }
    const Vector2 lo = shape.lowerBound(), hi = shape.upperBound();
    if (!sameLayer) {
        Unplace(c);
        c._layer = LayerIndex(c.categoryBits);
        c._proxy = _layers[static_cast<std::size_t>(c._layer)]->tree.CreateProxy(Box(lo, hi), &c);
    } else {
        // A walk of a few units leans the fattened box ahead; a jump (a teleport) does not, or
        // the box would stretch over the whole jump.
        Vector2 lean = shape.center - c._shape.center;
        if (glm::length(lean) > glm::length(hi - lo)) lean = Vector2(0.f);
        _layers[static_cast<std::size_t>(c._layer)]->tree.MoveProxy(c._proxy, Box(lo, hi), V(lean));
    }
    c._shape = shape;
    c._placedMatrix = matrix;
    c._placedSettings = settings;
    c._placedLower = lo;
    c._placedUpper = hi;
    ++_placementCount;
    return true;
}

void PhysicsWorld::Refresh() {
    for (Collider* c : _colliders) {
        const bool marked = c->_changed;
        c->_changed = false;
        // An unmarked collider kept its transform and settings: only its membership may differ.
        if (marked || (c->_proxy >= 0) != c->inWorld()) Place(*c);
    }
    _marked.clear();
    std::erase_if(_switchedOff, [](Collider* c) {
        if (!c->enabled) return false;
        c->_switchedOff = false;
        return true;
    });
    _refreshedScene = Scene::Active();
}

void PhysicsWorld::RefreshMarked() {
    if (Scene::Active() != _refreshedScene) return Refresh();
    std::erase_if(_switchedOff, [this](Collider* c) {
        if (!c->enabled) return false;
        c->_switchedOff = false;
        MarkChanged(*c);
        return true;
    });
    if (_marked.empty()) return;
    // In registration order, as the whole Refresh places them.
    _placing.swap(_marked);
    std::sort(_placing.begin(), _placing.end(), [](const Collider* x, const Collider* y) { return x->_serial < y->_serial; });
    for (Collider* c : _placing) {
        c->_changed = false;
        Place(*c);
    }
    _placing.clear();
}

// ---- motion ----

void PhysicsWorld::MoveBodies(float dt) {
    for (Rigidbody* rb : _bodies) {
        if (rb->isKinematic || !rb->enabled || !LiveInActiveScene(rb->gameObject())) continue;
        if (const float w = glm::length(rb->angularVelocity); w > 0.f)
            rb->transform().SetRotation(glm::angleAxis(w * dt, rb->angularVelocity / w) * rb->transform().rotation());
        if (rb->velocity.x == 0.f && rb->velocity.z == 0.f) continue;
        Vector3 p = rb->transform().position();
        p.x += rb->velocity.x * dt;
        p.z += rb->velocity.z * dt;
        rb->transform().SetPosition(p);
    }
}

// Every collider's step data is reset here; those moved by a simulated body are re-placed at the
// end of their motion, with a box that covers the whole of it (so the tree finds swept pairs).
void PhysicsWorld::Sweep() {
    for (auto& layer : _layers) layer->members = layer->searchers = 0;
    for (Collider* c : _colliders) {
        c->_body = nullptr;
        if (c->_proxy < 0) continue;
        c->_motion = Vector2(0.f);
        c->_sweptLower = c->_placedLower;
        c->_sweptUpper = c->_placedUpper;
        Rigidbody* rb = BodyOf(*c);
        c->_body = rb && rb->enabled ? rb : nullptr;
        Layer& layer = *_layers[static_cast<std::size_t>(c->_layer)];
        ++layer.members;
        if (c->_body) ++layer.searchers;
        if (!c->_body || c->_body->isKinematic) continue;  // nothing but a simulated body moves during the step
        const ColliderShape end = c->WorldShape();
        if (!end.finite()) continue;
        c->_motion = end.center - c->_shape.center;
        c->_shape = end;
        c->_placedMatrix = c->transform().localToWorldMatrix();
        c->_placedLower = end.lowerBound();
        c->_placedUpper = end.upperBound();
        ++_placementCount;
        c->_sweptLower = glm::min(c->_sweptLower, c->_placedLower);
        c->_sweptUpper = glm::max(c->_sweptUpper, c->_placedUpper);
        _layers[static_cast<std::size_t>(c->_layer)]->tree.MoveProxy(c->_proxy, Box(c->_sweptLower, c->_sweptUpper),
                                                                    V(c->_motion));
    }
}

// ---- pair finding ----
// Each searcher (a collider with a body) asks the trees of the layers in its mask for what its
// swept box meets. A pair is found once: by its body side; when both have bodies, by the side
// whose layer ranks first (fewer searchers), or within one layer by the earlier registered. So a
// crowd of monsters does not look for the shots among it when the shots look for them, and a
// layer made only of searchers that rank first is not searched at all. Outlines are at the end
// of the step; the motion relative to the other side is swept backwards from there.

struct PhysicsWorld::PairSearch {
    PhysicsWorld& world;
    Collider* a;
    const b2DynamicTree* tree;

    // For a pair of two searchers: does `x` look for it rather than `y`?
    bool FoundBy(const Collider& x, const Collider& y) const {
        if (x._layer == y._layer) return x._serial < y._serial;
        return world._layers[static_cast<std::size_t>(x._layer)]->rank <
               world._layers[static_cast<std::size_t>(y._layer)]->rank;
    }

    bool QueryCallback(int32 proxyId) {
        Collider* b = static_cast<Collider*>(tree->GetUserData(proxyId));
        if (b == a || (b->maskBits & a->categoryBits) == 0) return true;
        ++world._stats.candidatePairs;
        if (b->_body && FoundBy(*b, *a)) return true;  // that pair is b's to find
        if (!a->isTrigger && !b->isTrigger) return true;
        if (a->gameObject() == b->gameObject() || a->_body == b->_body) return true;
        if (!BoundsOverlap(a->_sweptLower, a->_sweptUpper, b->_sweptLower, b->_sweptUpper)) return true;
        ++world._stats.pairsTested;
        const Vector2 relative = a->_motion - b->_motion;
        const bool still = relative.x == 0.f && relative.y == 0.f;
        if (!Overlaps(a->_shape, -relative, !still, b->_shape)) return true;
        // A pair swept through each other within the step has entered, but is apart at its end.
        const bool atEnd = still || Overlaps(a->_shape, Vector2(0.f), false, b->_shape);
        Collider* first = a->_serial < b->_serial ? a : b;
        Collider* second = first == a ? b : a;
        const PairKey key{first->_serial, second->_serial};
        auto it = std::lower_bound(world._touching.begin(), world._touching.end(), key);
        if (it != world._touching.end() && *it == key) {
            if (atEnd) world._stillTouching[static_cast<std::size_t>(it - world._touching.begin())] = 1;
        } else {
            // Centres apart at the step's start, over the distance they closed: a fast shot that
            // crosses two monsters in one step meets the nearer one first.
            const Vector2 apart = (a->_shape.center - relative) - b->_shape.center;
            const float closed = glm::length(relative);
            const float contact = closed > 0.f ? glm::length(apart) / closed : 0.f;
            world._enters.push_back({key, atEnd, first, second, contact});
        }
        return true;
    }
};

void PhysicsWorld::FindEnters() {
    _enters.clear();
    _stillTouching.assign(_touching.size(), 0);
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& x = *_layers[i];
        x.rank = 0;
        for (std::size_t j = 0; j < _layers.size(); ++j) {
            const int other = _layers[j]->searchers;
            if (other < x.searchers || (other == x.searchers && j < i)) ++x.rank;
        }
    }
    for (Collider* a : _colliders) {
        if (a->_proxy < 0 || !a->_body) continue;
        ++_stats.searchers;
        const b2AABB box = Box(a->_sweptLower, a->_sweptUpper);
        const int ownRank = _layers[static_cast<std::size_t>(a->_layer)]->rank;
        for (const auto& layer : _layers) {
            if ((layer->category & a->maskBits) == 0 || layer->members == 0) continue;
            if (layer->searchers == layer->members && layer->rank < ownRank) continue;  // they look for a
            PairSearch search{*this, a, &layer->tree};
            layer->tree.Query(&search, box);
        }
    }
    std::sort(_enters.begin(), _enters.end(), [](const Enter& x, const Enter& y) { return x.key < y.key; });
    _stats.enters = static_cast<int>(_enters.size());

    // Both inputs are in order: the pairs still touching, and the new enters that end overlapping.
    _nextTouching.clear();
    std::size_t i = 0, j = 0;
    while (true) {
        while (i < _touching.size() && !_stillTouching[i]) ++i;
        while (j < _enters.size() && !_enters[j].overlapsAtEnd) ++j;
        if (i == _touching.size() && j == _enters.size()) break;
        if (j == _enters.size() || (i < _touching.size() && _touching[i] < _enters[j].key))
            _nextTouching.push_back(_touching[i++]);
        else
            _nextTouching.push_back(_enters[j++].key);
    }
    _touching.swap(_nextTouching);
}

// ---- delivery ----

// Enters go out in the order the pairs met within the step (earliest first, key order on a tie),
// so a behaviour that ends at its first hit (a shot) takes the hit in its way.
void PhysicsWorld::Deliver() {
    auto notify = [](Collider& self, Collider& other) {
        GameObject* go = self.gameObject();
        if (!go->activeInHierarchy()) return;
        Send(*go, other);
        if (self._body && self._body->gameObject() != go) Send(*self._body->gameObject(), other);
    };
    _delivery = _enters;
    // Keys are unique, so this is the stable order by contact without a sort's scratch buffer.
    std::sort(_delivery.begin(), _delivery.end(),
              [](const Enter& x, const Enter& y) { return x.contact != y.contact ? x.contact < y.contact : x.key < y.key; });
    for (const Enter& e : _delivery) {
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
    _stats = PhysicsStepStats{};
    Refresh();
    MoveBodies(dt);
    Sweep();
    FindEnters();
    Deliver();
    _stepping = false;
}

// ---- queries ----

// A query reads a short run of neighbouring index entries, however big the crowd, where a walk of
// the broad-phase tree touched nodes and colliders all over memory. It finds what the tree's
// candidates, filtered by their placed bounds, were: every collider in the world on a matching
// layer whose placed bounds meet the circle's.
void PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::uint32_t mask, std::vector<Collider*>& out) {
    out.clear();
    RefreshMarked();
    const ColliderShape probe = ColliderShape::Circle(center, radius);
    const Vector2 lo = probe.lowerBound(), hi = probe.upperBound();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = *_layers[i];
        if ((layer.category & mask) == 0) continue;
        if (layer.indexedAt != _placementCount) Index(layer, static_cast<int>(i));
        // Entries that start more than the deepest one's extent before the circle cannot reach it
        // (with a hundredth of a unit to spare for rounding: the bounds test below is exact).
        auto it = std::lower_bound(layer.byZ.begin(), layer.byZ.end(), lo.y - layer.deepest - 0.01f,
                                   [](const Layer::Entry& e, float z) { return e.lower.y < z; });
        for (; it != layer.byZ.end() && it->lower.y <= hi.y; ++it)
            if (BoundsOverlap(lo, hi, it->lower, it->upper)) out.push_back(it->collider);
    }
    // A collider switched off, deactivated or destroyed since it was placed is still in its layer.
    std::erase_if(out, [&](const Collider* c) { return !Overlaps(probe, Vector2(0.f), false, c->_shape) || !c->inWorld(); });
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->_serial < y->_serial; });
}

void PhysicsWorld::Index(Layer& layer, int layerIndex) {
    layer.byZ.clear();
    layer.deepest = 0;
    for (Collider* c : _colliders)
        if (c->_proxy >= 0 && c->_layer == layerIndex) {
            layer.byZ.push_back({c->_placedLower, c->_placedUpper, c});
            layer.deepest = std::max(layer.deepest, c->_placedUpper.y - c->_placedLower.y);
        }
    std::sort(layer.byZ.begin(), layer.byZ.end(),
              [](const Layer::Entry& a, const Layer::Entry& b) { return a.lower.y < b.lower.y; });
    layer.indexedAt = _placementCount;
}

}  // namespace platform
