/*
 * Each replacement allocator adds one to a shared atomic total, then passes the request to glibc.
 * Frees are not tracked, so the total only counts calls made: benchmarks subtract two readings and
 * give the difference to ReportAllocations.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CARTGUARD_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CARTGUARD_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef CARTGUARD_COUNT_ALLOCATIONS
#define CARTGUARD_COUNT_ALLOCATIONS 1
#endif

namespace {
// Constant-initialised, so it is ready for mallocs that run before main's static constructors.
std::atomic<std::int64_t> g_allocations{0};
}  // namespace

#if CARTGUARD_COUNT_ALLOCATIONS
// glibc's own entry points: the memory they hand out is released by the ordinary free.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    // Counted before the call, so a failed request counts too; relaxed order is enough because no
    // other data depends on the total.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    // Only a null p counts as a new allocation; resizing an existing block adds nothing, even if
    // it moves.
    if (!p) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_memalign(alignment, size);
    // Failure is reported through the return value, leaving *out untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

namespace bench_support {

std::int64_t heapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

bool heapAllocationsCounted() { return CARTGUARD_COUNT_ALLOCATIONS != 0; }

void ReportAllocations(benchmark::State& state, long long allocations, long long frames) {
    if (!heapAllocationsCounted()) return;
    // 1200 allocations over 600 frames give 2; zero frames divide by 1.
    state.counters["allocs/frame"] = double(allocations) / double(frames ? frames : 1);
}

}  // namespace bench_support
