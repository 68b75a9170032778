#pragma once
// Base of everything that lives in a scene (objects and components), and Handle<T>, the only
// way to keep a reference to one across frames.
//
// Identity: every Object gets a serial number at construction, rising in creation order and
// never reused in the life of the process. An Object also holds a slot in the engine's table of
// live objects; the slot is reused once the object is freed, the serial is not.
//
// Handle<T> contract:
//   - It resolves (get(), ->, bool) to its object until the scene frees it (at the end of the
//     frame in which it was destroyed, or when its scene unloads), then to nullptr, forever.
//   - Its identity is the serial of the object it was made from and never changes, even when the
//     object dies: two handles to the same object are equal whether it lives or not; a handle to
//     a dead object is NOT equal to an empty handle (test `!handle` or `handle.get()` for that),
//     nor to a handle of a later object that took the freed slot.
//   - Ordering (<=>) follows identity: empty first, then creation order. std::hash hashes the
//     identity. So std::set / std::unordered_set / std::map of handles keep their shape while
//     members die; iteration order is creation order, the same in every seeded run.
//   - `handle == pointer` compares what the handle resolves to now (a dead handle == nullptr).
//   - Converting between Handle<T> and Handle<U> keeps the identity (a dead handle converts to a
//     dead handle of the other type, never to an empty one).
// Raw pointers to scene objects are valid within one call only. Objects are made and freed on the
// main thread only.
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"

namespace platform {

namespace object_detail {
// The table of live objects: per slot, the serial of the object that lives there (0 when free).
struct Registry {
    std::vector<std::uint64_t> serials;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t nextSerial = 1;
};
// Never destroyed: objects torn down at exit (a scene still loaded) release their slots here.
inline Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}
inline bool Alive(std::uint32_t slot, std::uint64_t serial) {
    const Registry& r = registry();
    return serial != 0 && slot < r.serials.size() && r.serials[slot] == serial;
}
}  // namespace object_detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Creation order, unique for the life of the process (never 0).
    std::uint64_t serial() const { return _serial; }

    // Objects and components are made and freed by the hundred in a battle: their memory comes
    // from the engine's pool (BlockPool.h). The destructor is virtual, so the size freed is the
    // size of the object's own class.
    static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { PoolRelease(block, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) { return ::operator new(bytes, alignment); }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

private:
    template <class T>
    friend class Handle;
    std::uint64_t _serial;
    std::uint32_t _slot;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (!object) return;
        const Object* base = object;
        _ptr = object;
        _slot = base->_slot;
        _serial = base->_serial;
    }
    template <class U>
    Handle(const Handle<U>& other) : _slot(other._slot), _serial(other._serial) {
        // Only a live object's pointer is adjusted; a dead one keeps its identity and resolves to null.
        if (U* p = other.get()) _ptr = static_cast<T*>(p);
    }

    T* get() const { return object_detail::Alive(_slot, _serial) ? _ptr : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Handle used after its object was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    // The identity described above: the object's serial, 0 for an empty handle.
    std::uint64_t id() const { return _serial; }
    bool operator==(const Handle& other) const { return _serial == other._serial; }
    std::strong_ordering operator<=>(const Handle& other) const { return _serial <=> other._serial; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Handle;
    T* _ptr = nullptr;
    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Handle<T>> {
    std::size_t operator()(const platform::Handle<T>& h) const noexcept { return std::hash<std::uint64_t>{}(h.id()); }
};
