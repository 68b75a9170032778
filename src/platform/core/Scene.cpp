#include "platform/core/Scene.h"

// Sections: lifetime, hierarchy order, registry and finds, building, destroying, frame steps.
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// A chain of Starts that each make a new object is cut after this many rounds per start point.
constexpr int kMaxStartRounds = 32;
// Order keys live in [1, kKeyEnd); 0 stands for "before the first object".
constexpr std::uint64_t kKeyEnd = std::uint64_t{1} << 63;
// Gap left after an object appended at the end of the order: appends never renumber.
constexpr std::uint64_t kAppendStep = std::uint64_t{1} << 32;

bool EntryLess(std::uint64_t keyA, std::uint32_t seqA, std::uint64_t keyB, std::uint32_t seqB) {
    return keyA != keyB ? keyA < keyB : seqA < seqB;
}
}  // namespace

// ---- lifetime ----

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    _unloading = true;
    // Every OnDestroy runs while the whole scene still exists, so partners can still be found.
    for (auto& root : GetRootGameObjects()) CallOnDestroy(*root);
    _matches.clear();
    _bucketsWithHoles.clear();
    _byType.clear();
    _behaviours.clear();
    _updaters.clear();
    _routineHolders.clear();
    _roots.clear();
    if (_active == this) _active = nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

GameObject::ChildList& Scene::SiblingsOf(GameObject* parent) {
    return parent ? parent->_children : _roots;
}

// ---- hierarchy order ----
//
// The scene's objects form one doubly linked list in depth-first order (an object, then its
// children's subtrees in sibling order), and each carries an order key that rises along that list.
// Adding an object splices it in after the last object of its parent's subtree; freeing or moving
// an object unlinks the contiguous run of its subtree. Keys are chosen in the gap between the
// neighbours; when a gap is used up, an aligned block of key space around the spot is renumbered
// evenly, the smallest block whose density is below a threshold that falls as blocks grow (order
// maintenance after Bender et al.), so renumbering costs O(log n) per insertion, amortised.
// Appends at the end leave a wide gap and never renumber.
//
// Registry buckets store each entry's key as last read and are kept sorted by it. A renumbering
// keeps the relative order, a move changes it; both raise the order epoch, and a bucket refreshes
// its keys (and re-sorts if the order changed) the next time it is used. Creating and destroying
// objects never sorts anything.

GameObject* Scene::LastInSubtree(GameObject* object) {
    while (!object->_children.empty()) object = object->_children.back().get();
    return object;
}

GameObject* Scene::PreorderBefore(GameObject* parent, std::size_t index) {
    if (index == 0) return parent;  // null: the front of the scene
    return LastInSubtree(SiblingsOf(parent)[index - 1].get());
}

void Scene::Link(GameObject* first, GameObject* last, GameObject* after) {
    GameObject* next = after ? after->_nextInOrder : _firstInOrder;
    first->_prevInOrder = after;
    last->_nextInOrder = next;
    if (after)
        after->_nextInOrder = first;
    else
        _firstInOrder = first;
    if (next) next->_prevInOrder = last;
}

void Scene::Unlink(GameObject* first, GameObject* last) {
    GameObject* prev = first->_prevInOrder;
    GameObject* next = last->_nextInOrder;
    if (prev)
        prev->_nextInOrder = next;
    else
        _firstInOrder = next;
    if (next) next->_prevInOrder = prev;
    first->_prevInOrder = nullptr;
    last->_nextInOrder = nullptr;
}

void Scene::Number(GameObject* first, GameObject* last, std::uint64_t count) {
    const std::uint64_t lo = first->_prevInOrder ? first->_prevInOrder->_orderKey : 0;
    const std::uint64_t hi = last->_nextInOrder ? last->_nextInOrder->_orderKey : kKeyEnd;
    const std::uint64_t room = hi - lo;
    if (room <= count) {
        Relabel(first, last, count);
        return;
    }
    std::uint64_t step = room / (count + 1);
    if (!last->_nextInOrder) step = std::min(step, kAppendStep);
    std::uint64_t key = lo;
    for (GameObject* o = first;; o = o->_nextInOrder) {
        key += step;
        o->_orderKey = key;
        if (o == last) break;
    }
}

void Scene::Relabel(GameObject* first, GameObject* last, std::uint64_t count) {
    // The run [first, last] is linked in but has no valid keys yet; its neighbours have.
    const std::uint64_t base = first->_prevInOrder ? first->_prevInOrder->_orderKey : 0;
    GameObject* lo = first;
    GameObject* hi = last;
    std::uint64_t n = count;
    double density = 1.0;
    for (int bits = 1; bits <= 63; ++bits) {
        const std::uint64_t size = std::uint64_t{1} << bits;
        const std::uint64_t blockLo = base & ~(size - 1);
        const std::uint64_t blockHi = blockLo + size;
        while (lo->_prevInOrder && lo->_prevInOrder->_orderKey >= blockLo) {
            lo = lo->_prevInOrder;
            ++n;
        }
        while (hi->_nextInOrder && hi->_nextInOrder->_orderKey < blockHi) {
            hi = hi->_nextInOrder;
            ++n;
        }
        density *= 1.5;
        if (bits < 63 && static_cast<double>(n) * density > static_cast<double>(size)) continue;
        // Every object of the block gets an even share of it (the last round takes the whole key space).
        const std::uint64_t spacing = size / (n + 1);
        std::uint64_t key = blockLo;
        for (GameObject* o = lo;; o = o->_nextInOrder) {
            key += spacing;
            o->_orderKey = key;
            if (o == hi) break;
        }
        break;
    }
    ++_orderEpoch;
}

void Scene::Reposition(GameObject* object, GameObject* parent, std::size_t index) {
    object->NoteTreeChange();  // the tree it leaves
    GameObject* last = LastInSubtree(object);
    Unlink(object, last);
    auto& from = SiblingsOf(object->_parent);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& o) { return o.get() == object; });
    assert(it != from.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    object->_parent = parent;
    auto& to = SiblingsOf(parent);
    index = std::min(index, to.size());
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    Link(object, last, PreorderBefore(parent, index));
    std::uint64_t count = 0;
    for (GameObject* o = object;; o = o->_nextInOrder) {
        ++count;
        if (o == last) break;
    }
    Number(object, last, count);
    object->NoteTreeChange();  // the tree it joins
    ++_orderEpoch;  // the moved objects' components changed places in their buckets
}

// ---- registry and finds ----

namespace {
std::vector<bool (*)(Component*)>& TypeTests() {
    static auto* tests = new std::vector<bool (*)(Component*)>();  // never destroyed, like the types
    return *tests;
}
}  // namespace

int Scene::AddTypeQuery(TypeTest test) {
    TypeTests().push_back(test);
    return static_cast<int>(TypeTests().size()) - 1;
}

void Scene::Decide(Bucket& bucket, Component* member) {
    for (std::size_t q = 0; q < bucket.verdicts.size(); ++q) {
        if (bucket.verdicts[q] >= 0) continue;
        const bool match = TypeTests()[q](member);
        bucket.verdicts[q] = match ? 1 : 0;
        if (match) _matches[q].push_back(&bucket);
    }
    bucket.undecided = 0;
}

const std::vector<Scene::Bucket*>& Scene::Matching(int query) {
    const int known = static_cast<int>(TypeTests().size());
    if (_queriesSeen < known) {
        _matches.resize(static_cast<std::size_t>(known));
        for (auto& [type, bucket] : _byType) {
            Component* sample = nullptr;
            for (const Entry& e : bucket.entries)
                if (e.component) {
                    sample = e.component;
                    break;
                }
            bucket.verdicts.resize(static_cast<std::size_t>(known), -1);
            bucket.undecided += known - _queriesSeen;
            if (sample) Decide(bucket, sample);
        }
        _queriesSeen = known;
    }
    return _matches[static_cast<std::size_t>(query)];
}

void Scene::Prepare(Bucket& bucket) {
    if (bucket.epoch == _orderEpoch) return;
    bucket.epoch = _orderEpoch;
    std::erase_if(bucket.entries, [](const Entry& e) { return e.component == nullptr; });
    bucket.holes = false;
    for (Entry& e : bucket.entries) e.key = e.component->gameObject()->_orderKey;
    auto less = [](const Entry& a, const Entry& b) { return EntryLess(a.key, a.seq, b.key, b.seq); };
    if (!std::is_sorted(bucket.entries.begin(), bucket.entries.end(), less))
        std::sort(bucket.entries.begin(), bucket.entries.end(), less);
}

const std::vector<Component*>& Scene::Gather(int query, bool includeInactive) {
    _found.clear();
    const std::vector<Bucket*>& buckets = Matching(query);
    auto wanted = [&](const Entry& e) {
        return e.component && (includeInactive || e.component->gameObject()->activeInHierarchy());
    };
    if (buckets.size() == 1) {
        Bucket& b = *buckets.front();
        Prepare(b);
        for (const Entry& e : b.entries)
            if (wanted(e)) _found.push_back(e.component);
        return _found;
    }
    // Several types (a base class and its subclasses): merge the buckets, each already in order.
    auto less = [](const Entry& a, const Entry& b) { return EntryLess(a.key, a.seq, b.key, b.seq); };
    _mergeA.clear();
    for (Bucket* b : buckets) {
        Prepare(*b);
        _mergeIn.clear();
        for (const Entry& e : b->entries)
            if (wanted(e)) _mergeIn.push_back(e);
        if (_mergeIn.empty()) continue;
        _mergeB.clear();
        std::merge(_mergeA.begin(), _mergeA.end(), _mergeIn.begin(), _mergeIn.end(), std::back_inserter(_mergeB), less);
        _mergeA.swap(_mergeB);
    }
    for (const Entry& e : _mergeA) _found.push_back(e.component);
    return _found;
}

Component* Scene::First(int query, bool includeInactive) {
    const Entry* best = nullptr;
    for (Bucket* b : Matching(query)) {
        Prepare(*b);
        for (const Entry& e : b->entries) {
            if (!e.component || (!includeInactive && !e.component->gameObject()->activeInHierarchy())) continue;
            if (!best || EntryLess(e.key, e.seq, best->key, best->seq)) best = &e;
            break;
        }
    }
    return best ? best->component : nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view objectName, bool includeInactive) const {
    for (GameObject* o = _firstInOrder; o;) {
        if (!includeInactive && !o->_activeSelf) {
            o = LastInSubtree(o)->_nextInOrder;  // the whole subtree is inactive
            continue;
        }
        if (o->name == objectName) return o;
        o = o->_nextInOrder;
    }
    return nullptr;
}

void Scene::Register(Component* c) {
    auto [it, added] = _byType.try_emplace(std::type_index(typeid(*c)));
    Bucket& bucket = it->second;
    if (added) {
        bucket.epoch = _orderEpoch;
        bucket.verdicts.assign(static_cast<std::size_t>(_queriesSeen), -1);
        bucket.undecided = _queriesSeen;
    }
    if (bucket.undecided > 0) Decide(bucket, c);
    Prepare(bucket);
    const Entry entry{c->gameObject()->_orderKey, c->_attachSeq, c};
    auto& list = bucket.entries;
    if (list.empty() || EntryLess(list.back().key, list.back().seq, entry.key, entry.seq)) {
        list.push_back(entry);
    } else {
        auto pos = std::upper_bound(list.begin(), list.end(), entry, [](const Entry& a, const Entry& b) {
            return EntryLess(a.key, a.seq, b.key, b.seq);
        });
        list.insert(pos, entry);
    }

    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    b->_registryIndex = _behaviours.size();
    _behaviours.push_back(b);
    b->_updaterIndex = _updaters.size();
    _updaters.push_back(b);
    if (_constructionDepth > 0)
        _pendingAwake.emplace_back(b);
    else if (c->gameObject()->activeInHierarchy())
        AwakeNow(*b);
}

void Scene::Unregister(Component* c) {
    auto it = _byType.find(std::type_index(typeid(*c)));
    if (it != _byType.end()) {
        Bucket& bucket = it->second;
        Prepare(bucket);
        const std::uint64_t key = c->gameObject()->_orderKey;
        auto pos = std::lower_bound(bucket.entries.begin(), bucket.entries.end(), c, [&](const Entry& e, Component*) {
            return EntryLess(e.key, e.seq, key, c->_attachSeq);
        });
        if (pos != bucket.entries.end() && pos->component == c) {
            pos->component = nullptr;  // keys stay, so the bucket stays sorted; swept at the end of the frame
            if (!bucket.holes) {
                bucket.holes = true;
                _bucketsWithHoles.push_back(&bucket);
            }
        }
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->_registryIndex < _behaviours.size() && _behaviours[b->_registryIndex] == b) {
            _behaviours[b->_registryIndex] = nullptr;
            _behavioursHaveHoles = true;
        }
        if (b->_updaterIndex < _updaters.size() && _updaters[b->_updaterIndex] == b) {
            _updaters[b->_updaterIndex] = nullptr;
            _updatersHaveHoles = true;
        }
        if (b->_routineHolder) {
            auto it = std::lower_bound(_routineHolders.begin(), _routineHolders.end(), b->_registryIndex,
                                       [](const RoutineHolder& h, std::size_t order) { return h.order < order; });
            if (it != _routineHolders.end() && it->behaviour == b) it->behaviour = nullptr;
            b->_routineHolder = false;
            _routineHoldersStale = true;
        }
    }
}

void Scene::SweepHoles() {
    for (Bucket* b : _bucketsWithHoles) {
        if (!b->holes) continue;
        std::erase_if(b->entries, [](const Entry& e) { return e.component == nullptr; });
        b->holes = false;
    }
    _bucketsWithHoles.clear();
    // Drops a list's holes, keeping the order, and tells each behaviour its new place in it.
    auto compact = [](std::vector<Behaviour*>& list, bool& holes, std::size_t Behaviour::*place) {
        if (!holes) return;
        std::size_t kept = 0;
        for (Behaviour* b : list)
            if (b) {
                b->*place = kept;
                list[kept++] = b;
            }
        list.resize(kept);
        holes = false;
    };
    const bool renumbered = _behavioursHaveHoles;
    compact(_behaviours, _behavioursHaveHoles, &Behaviour::_registryIndex);
    compact(_updaters, _updatersHaveHoles, &Behaviour::_updaterIndex);
    if (_routineHoldersStale) {
        std::erase_if(_routineHolders, [](const RoutineHolder& h) {
            if (h.behaviour && h.behaviour->_routines.empty()) h.behaviour->_routineHolder = false;
            return !h.behaviour || !h.behaviour->_routineHolder;
        });
        _routineHoldersStale = false;
    }
    if (renumbered)
        for (RoutineHolder& h : _routineHolders) h.order = h.behaviour->_registryIndex;
}

void Scene::ListRoutineHolder(Behaviour& b) {
    if (b._routineHolder || b._registryIndex >= _behaviours.size() || _behaviours[b._registryIndex] != &b) return;
    b._routineHolder = true;
    auto it = std::lower_bound(_routineHolders.begin(), _routineHolders.end(), b._registryIndex,
                               [](const RoutineHolder& h, std::size_t order) { return h.order < order; });
    const auto at = static_cast<std::size_t>(it - _routineHolders.begin());
    _routineHolders.insert(it, RoutineHolder{b._registryIndex, &b});
    if (_inRoutineWalk && at <= _routineWalkAt) ++_routineWalkAt;  // the walk is past it
}

// ---- building ----

GameObject* Scene::AddObject(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* go = object.get();
    GameObject* p = parent ? parent->gameObject() : nullptr;
    assert((!p || &p->scene() == this) && "CreateGameObject: parent is in another scene");
    go->_parent = p;
    auto& siblings = SiblingsOf(p);
    siblings.push_back(std::move(object));
    Link(go, go, PreorderBefore(p, siblings.size() - 1));
    Number(go, go, 1);
    go->NoteTreeChange();
    ++_objectCount;
    Register(go->_transform);
    return go;
}

void Scene::AwakeNow(Behaviour& b) {
    if (b._awoken || b._onDestroyDone || b._destroyQueued || b.gameObject()->_destroyQueued) return;
    b._awoken = true;
    b.Awake();
    _pendingStart.emplace_back(&b);
}

void Scene::EndConstruction() {
    assert(_constructionDepth > 0);
    if (--_constructionDepth > 0) return;
    // A local list: an Awake may build a template, which ends a construction of its own.
    std::vector<Handle<Behaviour>> pending;
    pending.swap(_pendingAwake);
    for (auto& h : pending)
        if (Behaviour* b = h.get(); b && b->gameObject()->activeInHierarchy()) AwakeNow(*b);
    if (_pendingAwake.empty()) {
        pending.clear();
        _pendingAwake.swap(pending);  // keep the storage for the next build
    }
}

void Scene::ObjectActivated(GameObject& object) {
    for (Behaviour* b : object.GetComponentsInChildren<Behaviour>(false)) {
        if (b->_awoken) continue;
        if (_constructionDepth > 0)
            _pendingAwake.emplace_back(b);
        else
            AwakeNow(*b);
    }
}

// ---- destroying ----

void Scene::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        _delayed.push_back({Time::timeAsDouble() + delay, object, {}});
        return;
    }
    if (object->_destroyQueued) return;
    object->_destroyQueued = true;
    object->NoteTreeChange();
    _destroyObjects.emplace_back(object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component) return;
    assert(component != component->gameObject()->_transform && "a transform is destroyed with its object");
    if (delay > 0) {
        _delayed.push_back({Time::timeAsDouble() + delay, {}, component});
        return;
    }
    if (component->_destroyQueued) return;
    component->_destroyQueued = true;
    component->gameObject()->NoteTreeChange();
    _destroyComponents.emplace_back(component);
}

void Scene::CallOnDestroy(GameObject& object) {
    object._destroyQueued = true;
    for (auto& c : object._components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_awoken && !b->_onDestroyDone) {
            b->_onDestroyDone = true;
            b->StopAllRoutines();
            b->OnDestroy();
        }
    // Index walk: OnDestroy may add children, which are destroyed with the rest.
    for (std::size_t i = 0; i < object._children.size(); ++i) CallOnDestroy(*object._children[i]);
}

void Scene::FreeObjects(std::vector<Handle<GameObject>>& queued) {
    // One pass for the whole batch, linear in the objects freed and the sibling lists they leave.
    for (auto& h : queued)
        if (GameObject* o = h.get()) o->_freeMark = 1;
    _doomedTops.clear();
    for (auto& h : queued) {
        GameObject* o = h.get();
        if (!o || o->_freeMark != 1) continue;
        bool underAnother = false;  // a child queued with its parent goes with the parent
        for (GameObject* a = o->_parent; a && !underAnother; a = a->_parent) underAnother = a->_freeMark != 0;
        if (underAnother) continue;
        o->_freeMark = 2;
        _doomedTops.push_back(o);
    }
    _doomedParents.clear();
    bool rootsTouched = false;
    for (GameObject* top : _doomedTops) {
        GameObject* last = LastInSubtree(top);
        for (GameObject* o = top;; o = o->_nextInOrder) {
            --_objectCount;
            for (auto& c : o->_components) Unregister(c.get());
            if (o == last) break;
        }
        Unlink(top, last);
        if (GameObject* p = top->_parent) {
            if (!p->_hasDoomedChildren) {
                p->_hasDoomedChildren = true;
                _doomedParents.push_back(p);
            }
        } else {
            rootsTouched = true;
        }
    }
    _doomed.clear();
    auto sweep = [this](GameObject::ChildList& list) {
        std::size_t kept = 0;
        for (auto& owned : list) {
            if (owned->_freeMark == 2)
                _doomed.push_back(std::move(owned));
            else
                list[kept++] = std::move(owned);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    };
    if (rootsTouched) sweep(_roots);
    for (GameObject* p : _doomedParents) {
        sweep(p->_children);
        p->NoteTreeChange();
        p->_hasDoomedChildren = false;
    }
    _doomed.clear();  // the objects are freed here, children with their parents
}

void Scene::ProcessDestroyQueue() {
    assert(!_inDestroyQueue && "ProcessDestroyQueue is not reentrant");
    _inDestroyQueue = true;
    // OnDestroy may destroy more; a few rounds settle any chain. The batches swap storage with the
    // queues, so a steady frame allocates nothing.
    for (int round = 0; round < 16 && (!_destroyComponents.empty() || !_destroyObjects.empty()); ++round) {
        _componentBatch.clear();
        _componentBatch.swap(_destroyComponents);
        for (auto& h : _componentBatch) {
            Component* c = h.get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->_awoken && !b->_onDestroyDone) {
                b->_onDestroyDone = true;
                b->StopAllRoutines();
                b->OnDestroy();
            }
        }
        for (auto& h : _componentBatch) {
            Component* c = h.get();
            if (!c) continue;
            Unregister(c);
            auto& list = c->gameObject()->_components;
            std::erase_if(list, [&](auto& owned) { return owned.get() == c; });
        }

        _objectBatch.clear();
        _objectBatch.swap(_destroyObjects);
        for (auto& h : _objectBatch)
            if (GameObject* o = h.get()) CallOnDestroy(*o);
        FreeObjects(_objectBatch);
    }
    if (!_destroyComponents.empty() || !_destroyObjects.empty())
        Debug::LogWarning("Destroy chain did not settle within one frame");
    SweepHoles();
    _inDestroyQueue = false;
}

// ---- frame steps ----

void Scene::QueueDueDestroys() {
    if (_delayed.empty()) return;
    const double now = Time::timeAsDouble();
    // Destroy without a delay only queues, so it may run while the list is being swept.
    std::erase_if(_delayed, [&](const Delayed& d) {
        if (d.at - 1e-6 > now) return false;  // same slack as routine waits
        if (GameObject* o = d.object.get()) Destroy(o);
        if (Component* c = d.component.get()) Destroy(c);
        return true;
    });
}

void Scene::RunStarts() {
    assert(!_inStarts && "RunStarts is not reentrant");
    if (_pendingStart.empty() && _waitingStart.empty()) return;
    _inStarts = true;
    for (int round = 0; round < kMaxStartRounds; ++round) {
        _startBatch.clear();
        if (round == 0) _startBatch.swap(_waitingStart);  // those still waiting first, in Awake order
        _startBatch.insert(_startBatch.end(), _pendingStart.begin(), _pendingStart.end());
        _pendingStart.clear();
        for (auto& h : _startBatch) {
            Behaviour* b = h.get();
            if (!b || b->_started || b->_onDestroyDone) continue;
            if (b->enabled && b->gameObject()->activeInHierarchy()) {
                b->_started = true;
                b->Start();
            } else {
                _waitingStart.push_back(h);  // starts once it is enabled and active
            }
        }
        if (_pendingStart.empty()) break;
    }
    if (!_pendingStart.empty())
        Debug::LogWarning("Start chain did not settle: the rest start at the next start point");
    _inStarts = false;
}

void Scene::RunUpdates() {
    // Index walk over the list as it stands: behaviours added during the walk are not started yet,
    // and the list only loses entries at the end of the frame.
    const std::size_t count = _updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _updaters[i];
        if (!b || !b->_started || !b->enabled || b->_destroyQueued) continue;
        GameObject* go = b->gameObject();
        if (go->_destroyQueued || !go->activeInHierarchy()) continue;
        b->Update();
        if (b->_updateIsEmpty && _updaters[i] == b) {
            _updaters[i] = nullptr;
            _updatersHaveHoles = true;
        }
    }
}

void Scene::RunRoutines(bool endOfFrame) {
    // The holders in attach order, as the walk finds them: one listed during the walk is visited
    // if it comes after the walk's place and was in the scene when the walk began.
    assert(!_inRoutineWalk && "RunRoutines is not reentrant");
    const std::size_t count = _behaviours.size();
    _inRoutineWalk = true;
    for (_routineWalkAt = 0; _routineWalkAt < _routineHolders.size(); ++_routineWalkAt) {
        Behaviour* b = _routineHolders[_routineWalkAt].behaviour;
        if (!b || b->_registryIndex >= count || b->_routines.empty() || b->_onDestroyDone) continue;
        if (!b->gameObject()->activeInHierarchy()) continue;
        b->ResumeRoutines(endOfFrame);
    }
    _inRoutineWalk = false;
    _routineHoldersStale = true;  // holders whose routines ended leave at the end of the frame
}

GameObject* CreateGameObject(std::string_view name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject()->scene() : ActiveScene();
    return scene.CreateGameObject(name, parent);
}

void Destroy(GameObject* object, float delay) {
    if (object) object->scene().Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) component->gameObject()->scene().Destroy(component, delay);
}

}  // namespace platform
