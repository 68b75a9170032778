#pragma once
// Counts the heap allocations of the whole benchmark program (C++ new and C malloc alike: every
// operator new reaches malloc), so a benchmark can report how many a frame makes. Counting works
// by putting a counting malloc in front of the C library's; it is off in sanitizer builds, whose
// runtime owns malloc, and heapAllocationsCounted() then says so.
#include <cstdint>

namespace bench_support {

std::int64_t heapAllocations();
bool heapAllocationsCounted();

}  // namespace bench_support
