#pragma once
// Base of everything that lives in a scene (objects and components), and Handle<T>, the only
// way to keep a reference to one across frames.
//
// Contract: a Handle resolves to its object until the scene frees it (at the end of the frame in
// which it was destroyed, or when its scene unloads), then to nullptr, forever. Raw pointers to
// scene objects are valid within one call only.
#include <cassert>
#include <memory>

namespace platform {

class Object {
public:
    Object() : _alive(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<void> liveness() const { return _alive; }

private:
    std::shared_ptr<char> _alive;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _ptr(object) {
        if (object) _token = object->liveness();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return _token.expired() ? nullptr : _ptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Handle used after its object was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Handle(); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<void> _token;
};

}  // namespace platform
