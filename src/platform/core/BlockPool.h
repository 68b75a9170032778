#pragma once
// Recycled memory for what the engine makes and frees by the hundred every frame: scene objects
// and their components, their lists, particle buffers and tweens. A freed block goes onto the
// free list of its size class and the next request of that class takes it back, so a steady
// battle frame, which frees about as many effects, shots and tweens as it makes, asks the system
// heap for nothing. Blocks are never handed back to the system: the pool stays at its peak.
//
// Main thread only: scene objects and tweens are made and freed there. Builds with a sanitizer
// send every request of the engine's pool straight to the system heap, so that a use of a freed
// object stays caught there.
#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

class BlockPool {
public:
    // Requests above this go to the system heap.
    static constexpr std::size_t kLargestBlock = 64 * 1024;

    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t bytes);
    // `bytes` as asked of Allocate.
    void Release(void* block, std::size_t bytes) noexcept;

    // The size the pool serves a request of `bytes` with (for tests).
    static std::size_t BlockSize(std::size_t bytes);
    std::size_t freeBlocks() const;
    std::size_t slabCount() const { return _slabs.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // 16-byte steps up to 256, then powers of two up to kLargestBlock.
    static constexpr int kClasses = 16 + 8;
    static constexpr std::size_t kSlabBytes = 64 * 1024;
    static int ClassOf(std::size_t bytes);
    static std::size_t ClassSize(int sizeClass);
    void Refill(int sizeClass);
    std::array<FreeBlock*, kClasses> _free{};
    std::vector<unsigned char*> _slabs;
};

// The engine's pool, never destroyed (objects freed at exit still return their blocks).
void* PoolAllocate(std::size_t bytes);
void PoolRelease(void* block, std::size_t bytes) noexcept;
// Slabs the engine's pool has taken from the heap so far (0 where it passes requests through):
// benchmarks tell the pool growing to a battle's size from other allocations.
std::size_t PoolSlabCount();

// A standard allocator over the engine's pool, for the lists of scene objects and tweens.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool's blocks have the heap's alignment");
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > kMaxCount) throw std::bad_array_new_length();
        return static_cast<T*>(PoolAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { PoolRelease(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t kMaxCount = static_cast<std::size_t>(-1) / sizeof(T);
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace platform
