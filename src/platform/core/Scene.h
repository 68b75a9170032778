#pragma once
// A scene: its root objects, the registry of its components by type, the queues of pending
// awakes, starts and destroys, and the per-frame steps the main loop calls (FrameLoop.h).
//
// Walks over objects see the objects that existed when they began; objects created during a walk
// join the next one, and objects destroyed during a walk stay valid until ProcessDestroyQueue at
// the end of the frame. The frame steps walk the scene's own lists in place (no copy per frame),
// and in a steady frame (no object made or freed) they allocate nothing.
#include <algorithm>
#include <cstdint>
#include <memory>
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
    GameObject* CreateGameObject(std::string_view objectName, Transform* parent = nullptr) {
        return AddObject(std::make_unique<GameObject>(*this, objectName, std::make_unique<TTransform>()), parent);
    }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Results in hierarchy order (depth-first, siblings in order; components in attach order).
    // Cost: linear in the components of the matching types, however many objects were created or
    // destroyed since the last search: the order is kept up to date as the hierarchy changes
    // (Scene.cpp), never re-walked or sorted per call. Only after a subtree moved (SetParent, a
    // sibling index) does the next search re-sort the buckets of the types it reads, once.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        FindObjectsOfType<T>(out, includeInactive);
        return out;
    }
    // The same into the caller's list (cleared first): a search made every frame keeps its storage.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        for (Component* c : Gather(QueryOf<T>(), includeInactive)) out.push_back(dynamic_cast<T*>(c));
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        Component* c = First(QueryOf<T>(), includeInactive);
        return c ? dynamic_cast<T*>(c) : nullptr;
    }
    // Every component of a kind, inactive ones included, in hierarchy order (engine systems).
    template <class T>
    std::vector<T*> ComponentsOfType() {
        std::vector<T*> out;
        for (Component* c : Gather(QueryOf<T>(), true)) out.push_back(dynamic_cast<T*>(c));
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

    // Frame steps, called by the main loop in the order of FrameLoop.h.
    // Pending Starts run, in Awake order; Starts that make objects are followed at once (a chain
    // is cut after a few rounds, with a warning). Safe to call at any quiet point of a frame.
    void RunStarts();
    void QueueDueDestroys();            // delayed destroys whose time has come are queued
    void RunUpdates();
    void RunRoutines(bool endOfFrame);  // resume routines whose wait is over
    void ProcessDestroyQueue();         // OnDestroy, then free

    int objectCount() const { return _objectCount; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    // One registry bucket per concrete component type, its entries kept in hierarchy order.
    struct Entry {
        std::uint64_t key;     // the object's order key when last refreshed
        std::uint32_t seq;     // attach order within the object
        Component* component;  // null: freed this frame, swept at its end
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::uint64_t epoch = 0;  // the scene's order epoch the keys were read at
        bool holes = false;
        // Per type query (QueryOf): 1 its results include this type, 0 not, -1 not known yet
        // (decided from the first member that registers).
        std::vector<signed char> verdicts;
        int undecided = 0;
    };
    using TypeTest = bool (*)(Component*);
    static int AddTypeQuery(TypeTest test);
    template <class T>
    static int QueryOf() {
        static const int id = AddTypeQuery([](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        return id;
    }
    const std::vector<Bucket*>& Matching(int query);
    void Decide(Bucket& bucket, Component* member);
    void Prepare(Bucket& bucket);
    const std::vector<Component*>& Gather(int query, bool includeInactive);
    Component* First(int query, bool includeInactive);

    GameObject* AddObject(std::unique_ptr<GameObject> object, Transform* parent);
    void Register(Component* c);
    void Unregister(Component* c);
    void ObjectActivated(GameObject& object);
    void AwakeNow(Behaviour& b);
    // Hierarchy order (Scene.cpp): the list of objects in depth-first order and its keys.
    static GameObject* LastInSubtree(GameObject* object);
    GameObject* PreorderBefore(GameObject* parent, std::size_t index);
    void Link(GameObject* first, GameObject* last, GameObject* after);
    void Unlink(GameObject* first, GameObject* last);
    void Number(GameObject* first, GameObject* last, std::uint64_t count);
    void Relabel(GameObject* first, GameObject* last, std::uint64_t count);
    // Moves an object (with everything below it) to `index` among `parent`'s children (roots when
    // null); an index past the end appends.
    void Reposition(GameObject* object, GameObject* parent, std::size_t index);
    void CallOnDestroy(GameObject& object);
    void FreeObjects(std::vector<Handle<GameObject>>& queued);
    void SweepHoles();
    GameObject::ChildList& SiblingsOf(GameObject* parent);

    std::string _name;
    GameObject::ChildList _roots;
    GameObject* _firstInOrder = nullptr;
    std::uint64_t _orderEpoch = 1;  // rises whenever keys are renumbered or a subtree moves
    std::unordered_map<std::type_index, Bucket> _byType;
    std::vector<std::vector<Bucket*>> _matches;  // per type query
    int _queriesSeen = 0;                        // type queries already decided for every bucket
    std::vector<Bucket*> _bucketsWithHoles;
    std::vector<Component*> _found;  // Gather's result, reused
    std::vector<Entry> _mergeA, _mergeB, _mergeIn;
    std::vector<Behaviour*> _behaviours;  // attach order; nulls are compacted at the end of the frame
    bool _behavioursHaveHoles = false;
    // The frame's walks visit only the behaviours they concern, in attach order: those that may
    // have an Update, and those that have (or lately had) routines. Both keep their holes (null)
    // until the end of the frame.
    std::vector<Behaviour*> _updaters;
    bool _updatersHaveHoles = false;
    struct RoutineHolder {
        std::size_t order;  // the behaviour's place in _behaviours (renumbered with it)
        Behaviour* behaviour;
    };
    std::vector<RoutineHolder> _routineHolders;
    bool _routineHoldersStale = false;  // holes, or holders whose routines are over
    std::size_t _routineWalkAt = 0;     // RunRoutines' place, moved on by holders listed before it
    bool _inRoutineWalk = false;
    void ListRoutineHolder(Behaviour& b);
    std::vector<Handle<Behaviour>> _pendingAwake;
    std::vector<Handle<Behaviour>> _pendingStart;  // awoken since the last start point
    std::vector<Handle<Behaviour>> _waitingStart;  // awoken but disabled or inactive at a start point
    std::vector<Handle<Behaviour>> _startBatch;
    std::vector<Handle<GameObject>> _destroyObjects, _objectBatch;
    std::vector<Handle<Component>> _destroyComponents, _componentBatch;
    std::vector<GameObject*> _doomedTops, _doomedParents;
    std::vector<std::unique_ptr<GameObject>> _doomed;
    struct Delayed {
        double at;
        Handle<GameObject> object;
        Handle<Component> component;
    };
    std::vector<Delayed> _delayed;
    int _constructionDepth = 0;
    bool _unloading = false;
    bool _inStarts = false;
    bool _inDestroyQueue = false;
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
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    ActiveScene().FindObjectsOfType<T>(out, includeInactive);
}
// Under parent (in parent's scene), or at the root of the active scene.
GameObject* CreateGameObject(std::string_view name, Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);

}  // namespace platform
