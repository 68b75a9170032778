#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/ScratchLists.h"

namespace platform {

namespace {

// A name too long for a string's own storage ("archer-projectile", "RedTrailParticle") keeps its
// buffer for the next such object when its object is freed: a battle names hundreds a second.
constexpr std::size_t kSpareNames = 256;
const std::size_t kShortName = std::string().capacity();

std::vector<std::string>& SpareNames() {
    static auto* spare = [] {
        auto* names = new std::vector<std::string>();  // never destroyed: objects are freed at exit too
        names->reserve(kSpareNames);
        return names;
    }();
    return *spare;
}

std::string NameOf(std::string_view name) {
    std::vector<std::string>& spare = SpareNames();
    if (name.size() <= kShortName || spare.empty()) return std::string(name);
    std::string reused = std::move(spare.back());
    spare.pop_back();
    reused.assign(name);
    return reused;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string_view objectName, std::unique_ptr<Transform> transform)
    : name(NameOf(objectName)), _scene(&scene), _transform(transform.get()) {
    _transform->_gameObject = this;
    _transform->_attachSeq = _nextComponentSeq++;
    _components.reserve(4);  // most objects carry a few components: one allocation, not three
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse attach order; the scene has already called
    // OnDestroy and unregistered everything.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
    if (name.capacity() > kShortName && SpareNames().size() < kSpareNames) SpareNames().push_back(std::move(name));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

GameObject& GameObject::rootObject() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    NoteTreeChange();
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    const bool isActive = activeInHierarchy();
    if (wasActive && !isActive) {
        // As on every platform we ship on: deactivating an object ends the routines below it.
        // (A shot switches its trail off as it flies: the list is a kept one.)
        static ScratchLists<Behaviour*> lists;
        auto below = lists.Take();
        CollectInChildren<Behaviour>(*below, true);
        for (Behaviour* b : *below) b->StopAllRoutines();
    }
    if (wasActive != isActive) _transform->ReportSubtree();
    if (!wasActive && isActive) _scene->ObjectActivated(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_attachSeq = _nextComponentSeq++;
    _components.push_back(std::move(component));
    NoteTreeChange();
    _scene->Register(c);
}

std::string GameObject::path() const {
    return _parent ? _parent->path() + "/" + name : name;
}

}  // namespace platform
