#pragma once
// Counts the heap allocations of the whole benchmark program (C++ new and C malloc alike: every
// operator new reaches malloc), so a benchmark can report how many a frame makes. Counting works
// by putting a counting malloc in front of the C library's; it is off in sanitizer builds, whose
// runtime owns malloc, and heapAllocationsCounted() then says so.
#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench_support {

std::int64_t heapAllocations();
bool heapAllocationsCounted();
// Sets the "allocs/frame" counter (nothing where allocations are not counted).
void ReportAllocations(benchmark::State& state, long long allocations, long long frames);

}  // namespace bench_support
