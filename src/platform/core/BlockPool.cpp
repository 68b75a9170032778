/*
 * Serves small requests from free lists, one per size class, and passes larger ones to the system
 * heap. Allocate pops the head of a list, calling Refill to cut a new slab when it is empty, and
 * Release pushes the block back. Blocks carry no header, so the caller's byte count alone picks
 * the list both times.
 */
#include "platform/core/BlockPool.h"

#include <algorithm>
#include <bit>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CARTGUARD_POOL_PASSES_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CARTGUARD_POOL_PASSES_THROUGH 1
#endif
#endif

namespace platform {

namespace {
constexpr std::size_t kStep = 16;
constexpr std::size_t kStepped = 256;  // the last size served in 16-byte steps
}  // namespace

int BlockPool::ClassOf(std::size_t bytes) {
    // Subtracting one keeps exact sizes in their own class: 16 gives 0, 17 gives 1, 256 gives 15.
    // Above that, 512 has bit_width(511) = 9 and gives 16, while 65536 gives 23, the last class.
    if (bytes <= kStepped) return bytes == 0 ? 0 : static_cast<int>((bytes - 1) / kStep);
    // 257..512 is class 16, 513..1024 class 17, and so on.
    return 16 + std::bit_width(bytes - 1) - 9;
}

std::size_t BlockPool::ClassSize(int sizeClass) {
    // The upper bound of what ClassOf puts in the class: class 15 is 256 bytes, class 16 is 512,
    // class 23 is 65536.
    return sizeClass < 16 ? static_cast<std::size_t>(sizeClass + 1) * kStep : std::size_t{512} << (sizeClass - 16);
}

std::size_t BlockPool::BlockSize(std::size_t bytes) { return bytes > kLargestBlock ? bytes : ClassSize(ClassOf(bytes)); }

void* BlockPool::Allocate(std::size_t bytes) {
    if (bytes > kLargestBlock) return ::operator new(bytes);
    const int c = ClassOf(bytes);
    FreeBlock*& head = _free[static_cast<std::size_t>(c)];
    if (!head) Refill(c);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void BlockPool::Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    // A byte count from another class would file the block in the wrong list, and a later request
    // could get a block too small for it.
    FreeBlock*& head = _free[static_cast<std::size_t>(ClassOf(bytes))];
    // The link lives in the freed block itself, overwriting its first bytes; even the smallest
    // block, 16 bytes, has room for a pointer.
    head = ::new (block) FreeBlock{head};
}

void BlockPool::Refill(int c) {
    // A slab of neighbouring blocks, so that what is made together lies together.
    const std::size_t size = ClassSize(c);
    // 16-byte blocks come 4096 to a slab, and the largest size gets a slab for a single block.
    const std::size_t count = std::max<std::size_t>(1, kSlabBytes / size);
    auto* slab = static_cast<unsigned char*>(::operator new(size * count));
    _slabs.push_back(slab);
    FreeBlock*& head = _free[static_cast<std::size_t>(c)];
    // Runs from the last block to the first, so the head ends at the slab's start and fresh blocks
    // are handed out in rising address order.
    for (std::size_t i = count; i-- > 0;) head = ::new (slab + i * size) FreeBlock{head};
}

std::size_t BlockPool::freeBlocks() const {
    std::size_t n = 0;
    for (const FreeBlock* head : _free)
        for (const FreeBlock* b = head; b; b = b->next) ++n;
    return n;
}

BlockPool::~BlockPool() {
    // Frees whole slabs, so blocks still in use die with the pool; requests above kLargestBlock
    // are not recorded here and must be released by their holders.
    for (unsigned char* slab : _slabs) ::operator delete(slab);
}

#ifdef CARTGUARD_POOL_PASSES_THROUGH
void* PoolAllocate(std::size_t bytes) { return ::operator new(bytes); }
void PoolRelease(void* block, std::size_t) noexcept { ::operator delete(block); }
std::size_t PoolSlabCount() { return 0; }
#else
namespace {
BlockPool& EnginePool() {
    static BlockPool* pool = new BlockPool();  // never destroyed, like the object registry
    return *pool;
}
}  // namespace
void* PoolAllocate(std::size_t bytes) { return EnginePool().Allocate(bytes); }
void PoolRelease(void* block, std::size_t bytes) noexcept { EnginePool().Release(block, bytes); }
std::size_t PoolSlabCount() { return EnginePool().slabCount(); }
#endif

}  // namespace platform
