#include "platform/core/Scene.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    _unloading = true;
    // Every OnDestroy runs while the whole scene still exists, so partners can still be found.
    for (auto& root : GetRootGameObjects()) CallOnDestroy(*root);
    _byType.clear();
    _behaviours.clear();
    _roots.clear();
    if (_active == this) _active = nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
    return parent ? parent->_children : _roots;
}

GameObject* Scene::AddObject(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* go = object.get();
    GameObject* p = parent ? parent->gameObject() : nullptr;
    assert((!p || &p->scene() == this) && "CreateGameObject: parent is in another scene");
    go->_parent = p;
    SiblingsOf(p).push_back(std::move(object));
    ++_objectCount;
    HierarchyChanged();
    Register(go->_transform);
    return go;
}

void Scene::Register(Component* c) {
    _byType[std::type_index(typeid(*c))].push_back(c);
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    _behaviours.push_back(b);
    if (_constructionDepth > 0)
        _pendingAwake.emplace_back(b);
    else if (c->gameObject()->activeInHierarchy())
        AwakeNow(*b);
}

void Scene::Unregister(Component* c) {
    auto it = _byType.find(std::type_index(typeid(*c)));
    if (it != _byType.end()) std::erase(it->second, c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        auto pos = std::find(_behaviours.begin(), _behaviours.end(), b);
        if (pos != _behaviours.end()) {
            *pos = nullptr;
            _behavioursHaveHoles = true;
        }
    }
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
    std::vector<Handle<Behaviour>> pending;
    pending.swap(_pendingAwake);
    for (auto& h : pending)
        if (Behaviour* b = h.get(); b && b->gameObject()->activeInHierarchy()) AwakeNow(*b);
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

void Scene::EnsureOrder() {
    if (!_orderDirty) return;
    int next = 0;
    std::vector<GameObject*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_order = next++;
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    _orderDirty = false;
}

namespace {
int IndexInObject(Component* c) {
    auto& list = c->gameObject()->components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) return static_cast<int>(i);
    return 0;
}
}  // namespace

bool Scene::HierarchyLess(Component* a, Component* b) {
    EnsureOrder();
    const int oa = a->gameObject()->_order, ob = b->gameObject()->_order;
    if (oa != ob) return oa < ob;
    return IndexInObject(a) < IndexInObject(b);
}

void Scene::SortByHierarchy(std::vector<Component*>& list) {
    EnsureOrder();
    std::stable_sort(list.begin(), list.end(), [this](Component* a, Component* b) { return HierarchyLess(a, b); });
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
    std::vector<GameObject*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->_activeSelf) continue;
        if (o->name == objectName) return o;
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        _delayed.push_back({Time::timeAsDouble() + delay, object, {}});
        return;
    }
    if (object->_destroyQueued) return;
    object->_destroyQueued = true;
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
    _destroyComponents.emplace_back(component);
}

void Scene::RunStarts() {
    if (!_delayed.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<Delayed> due;
        std::erase_if(_delayed, [&](const Delayed& d) {
            if (d.at - 1e-6 > now) return false;  // same slack as routine waits
            due.push_back(d);
            return true;
        });
        for (auto& d : due) {
            if (GameObject* o = d.object.get()) Destroy(o);
            if (Component* c = d.component.get()) Destroy(c);
        }
    }
    std::vector<Handle<Behaviour>> pending;
    pending.swap(_pendingStart);
    for (auto& h : pending) {
        Behaviour* b = h.get();
        if (!b || b->_started || b->_onDestroyDone) continue;
        if (b->enabled && b->gameObject()->activeInHierarchy()) {
            b->_started = true;
            b->Start();
        } else {
            _pendingStart.push_back(h);  // starts once it is enabled and active
        }
    }
}

void Scene::RunUpdates() {
    const std::vector<Behaviour*> snapshot = _behaviours;
    for (Behaviour* b : snapshot) {
        if (!b || !b->_started || !b->enabled || b->_destroyQueued) continue;
        GameObject* go = b->gameObject();
        if (go->_destroyQueued || !go->activeInHierarchy()) continue;
        b->Update();
    }
}

void Scene::RunRoutines(bool endOfFrame) {
    const std::vector<Behaviour*> snapshot = _behaviours;
    for (Behaviour* b : snapshot) {
        if (!b || b->_routines.empty() || b->_onDestroyDone) continue;
        if (!b->gameObject()->activeInHierarchy()) continue;
        b->ResumeRoutines(endOfFrame);
    }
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

void Scene::FreeObject(GameObject* object) {
    std::vector<GameObject*> stack{object};
    int count = 0;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (auto& c : o->_components) Unregister(c.get());
        for (auto& child : o->_children) stack.push_back(child.get());
    }
    _objectCount -= count;
    auto& siblings = SiblingsOf(object->_parent);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& o) { return o.get() == object; });
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
    HierarchyChanged();
    doomed.reset();
}

void Scene::ProcessDestroyQueue() {
    // OnDestroy may destroy more; a few rounds settle any chain.
    for (int round = 0; round < 16 && (!_destroyComponents.empty() || !_destroyObjects.empty()); ++round) {
        std::vector<Handle<Component>> components;
        components.swap(_destroyComponents);
        for (auto& h : components) {
            Component* c = h.get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->_awoken && !b->_onDestroyDone) {
                b->_onDestroyDone = true;
                b->StopAllRoutines();
                b->OnDestroy();
            }
        }
        for (auto& h : components) {
            Component* c = h.get();
            if (!c) continue;
            Unregister(c);
            auto& list = c->gameObject()->_components;
            std::erase_if(list, [&](auto& owned) { return owned.get() == c; });
        }

        std::vector<Handle<GameObject>> objects;
        objects.swap(_destroyObjects);
        for (auto& h : objects)
            if (GameObject* o = h.get()) CallOnDestroy(*o);
        for (auto& h : objects)
            if (GameObject* o = h.get()) FreeObject(o);  // a child queued with its parent is gone already
    }
    if (!_destroyComponents.empty() || !_destroyObjects.empty())
        Debug::LogWarning("Destroy chain did not settle within one frame");
    if (_behavioursHaveHoles) {
        std::erase(_behaviours, nullptr);
        _behavioursHaveHoles = false;
    }
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject()->scene() : ActiveScene();
    return scene.CreateGameObject(std::move(name), parent);
}

void Destroy(GameObject* object, float delay) {
    if (object) object->scene().Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) component->gameObject()->scene().Destroy(component, delay);
}

}  // namespace platform
