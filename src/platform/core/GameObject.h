#pragma once
// A scene object: a name, a tag, an active flag, a transform, components and children (which it
// owns). Create objects through Scene::CreateGameObject or platform::CreateGameObject; free them
// with platform::Destroy (deferred to the end of the frame).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string_view name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Marked by Destroy; still usable until the end of the frame.
    bool isDestroying() const { return _destroyQueued; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Calls fn(T&) on each component of type T not marked for destroy, as the list stands at the
    // call: components that fn adds are not visited, and the walk survives fn adding components
    // or calling back into another walk. Allocates nothing once warm (event delivery uses it on
    // every trigger enter and pointer event).
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        static std::vector<T*> stack;  // one scratch stack per type; nested walks push above
        struct Unwind {
            std::size_t base;
            ~Unwind() { stack.resize(base); }
        } unwind{stack.size()};
        for (auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) stack.push_back(t);
        const std::size_t end = stack.size();
        for (std::size_t i = unwind.base; i < end; ++i) fn(*stack[i]);
    }
    // Self first, then the children depth-first; inactive children are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    using ComponentList = PooledVector<std::unique_ptr<Component>>;
    using ChildList = PooledVector<std::unique_ptr<GameObject>>;
    const ComponentList& components() const { return _components; }
    const ChildList& children() const { return _children; }
    GameObject* parentObject() const { return _parent; }
    // The topmost object above this one (itself for a root object).
    GameObject& rootObject();
    // The tree's revision, counted on its root object: it rises at every change to the shape of
    // the tree below the root (objects added, removed, moved or reordered, switched on or off;
    // components added or marked for destroy) and whenever a subsystem reports a change through
    // NoteTreeChange. A system that derives something from a whole tree (the UI layout) keeps the
    // revision it saw and redoes its work only when it differs.
    std::uint64_t treeRevision() { return rootObject()._treeRevision; }
    void NoteTreeChange() { ++rootObject()._treeRevision; }
    // Names from the root down, separated by '/'.
    std::string path() const;

private:
    friend class Scene;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (!c->_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);

    Scene* _scene;
    Transform* _transform;
    ComponentList _components;  // [0] is the transform
    GameObject* _parent = nullptr;
    ChildList _children;
    bool _activeSelf = true;
    bool _destroyQueued = false;
    // Hierarchy order, kept by Scene: the scene's objects form one list in depth-first order, and
    // _orderKey rises along it (see Scene.cpp, "hierarchy order").
    std::uint64_t _orderKey = 0;
    GameObject* _prevInOrder = nullptr;
    GameObject* _nextInOrder = nullptr;
    std::uint32_t _nextComponentSeq = 0;  // attach order of the next component
    std::uint8_t _freeMark = 0;           // Scene's destroy pass: 1 queued, 2 freed as the top of a subtree
    bool _hasDoomedChildren = false;      // Scene's destroy pass
    std::uint64_t _treeRevision = 0;      // meaningful on a root object only
};

}  // namespace platform
