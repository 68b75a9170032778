#pragma once
// A scene: its root objects, the registry of its components by type, the queues of pending
// awakes, starts and destroys, and the per-frame steps the main loop calls (FrameLoop.h).
//
// Walks over objects work on snapshots; objects created during a walk join the next one, and
// objects destroyed during a walk stay valid until ProcessDestroyQueue at the end of the frame.
#include <algorithm>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();  // every object is destroyed, with OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }

    // The scene that game code means by "the scene": the one the scene manager has loaded.
    static Scene* Active() { return _active; }
    static void SetActive(Scene* scene) { _active = scene; }

    template <class TTransform = Transform>
    GameObject* CreateGameObject(std::string objectName, Transform* parent = nullptr) {
        return AddObject(std::make_unique<GameObject>(*this, std::move(objectName), std::make_unique<TTransform>()),
                         parent);
    }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Results in hierarchy order (depth-first, siblings in order; components in attach order).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<Component*> found;
        for (auto& [type, bucket] : _byType) {
            if (bucket.empty() || !IsA<T>(type, bucket.front())) continue;
            for (Component* c : bucket)
                if (includeInactive || c->gameObject()->activeInHierarchy()) found.push_back(c);
        }
        SortByHierarchy(found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        Component* best = nullptr;
        for (auto& [type, bucket] : _byType) {
            if (bucket.empty() || !IsA<T>(type, bucket.front())) continue;
            for (Component* c : bucket)
                if ((includeInactive || c->gameObject()->activeInHierarchy()) && (!best || HierarchyLess(c, best)))
                    best = c;
        }
        return best ? dynamic_cast<T*>(best) : nullptr;
    }
    // Registration order, no sorting: for engine systems that visit every component of a kind.
    template <class T>
    std::vector<T*> ComponentsOfType() {
        std::vector<T*> out;
        for (auto& [type, bucket] : _byType) {
            if (bucket.empty() || !IsA<T>(type, bucket.front())) continue;
            for (Component* c : bucket) out.push_back(dynamic_cast<T*>(c));
        }
        return out;
    }
    // "Root/Child/Leaf", inactive objects included.
    GameObject* FindByPath(std::string_view path) const;
    // First object with that name in hierarchy order (active ones only, unless asked).
    GameObject* FindByName(std::string_view objectName, bool includeInactive = false) const;

    // Building: while at least one construction scope is open, awakes wait until the outermost
    // one closes, so that a scene or template sees all of its parts from its first Awake.
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();
    struct ConstructionScope {
        explicit ConstructionScope(Scene& s) : scene(s) { scene.BeginConstruction(); }
        ~ConstructionScope() { scene.EndConstruction(); }
        Scene& scene;
    };

    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);

    // Frame steps, in the order the main loop calls them.
    void RunStarts();                   // due delayed destroys are queued, then pending Starts run
    void RunUpdates();
    void RunRoutines(bool endOfFrame);  // resume routines whose wait is over
    void ProcessDestroyQueue();         // OnDestroy, then free

    int objectCount() const { return _objectCount; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    GameObject* AddObject(std::unique_ptr<GameObject> object, Transform* parent);
    void Register(Component* c);
    void Unregister(Component* c);
    void ObjectActivated(GameObject& object);
    void AwakeNow(Behaviour& b);
    void HierarchyChanged() { _orderDirty = true; }
    void EnsureOrder();
    bool HierarchyLess(Component* a, Component* b);
    void SortByHierarchy(std::vector<Component*>& list);
    void CallOnDestroy(GameObject& object);
    void FreeObject(GameObject* object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* parent);

    template <class T>
    static bool IsA(std::type_index type, Component* sample) {
        static std::unordered_map<std::type_index, bool> cache;
        auto it = cache.find(type);
        if (it == cache.end()) it = cache.emplace(type, dynamic_cast<T*>(sample) != nullptr).first;
        return it->second;
    }

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unordered_map<std::type_index, std::vector<Component*>> _byType;
    std::vector<Behaviour*> _behaviours;  // attach order; nulls are compacted at the end of the frame
    bool _behavioursHaveHoles = false;
    std::vector<Handle<Behaviour>> _pendingAwake;
    std::vector<Handle<Behaviour>> _pendingStart;
    std::vector<Handle<GameObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    struct Delayed {
        double at;
        Handle<GameObject> object;
        Handle<Component> component;
    };
    std::vector<Delayed> _delayed;
    int _constructionDepth = 0;
    bool _orderDirty = true;
    bool _unloading = false;
    int _objectCount = 0;
    static inline Scene* _active = nullptr;
};

// The active scene's versions, for game code.
inline Scene& ActiveScene() {
    assert(Scene::Active() && "no scene is loaded");
    return *Scene::Active();
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return ActiveScene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return ActiveScene().FindObjectsOfType<T>(includeInactive);
}
// Under parent (in parent's scene), or at the root of the active scene.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);

}  // namespace platform
