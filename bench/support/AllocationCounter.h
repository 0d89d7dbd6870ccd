#pragma once
// Counts the heap allocations of the whole program: AllocationCounter.cpp
// replaces the global operator new and delete (every form) with ones that
// count and then use malloc and free, and wraps glibc's malloc family so that
// what C libraries (SDL, SDL_ttf) allocate is counted too. Link that file
// into one benchmark program only, never into a library or a test.

#include <cstdint>

namespace bench {

// Allocations made through operator new since the program started.
std::uint64_t allocationCount();
// Blocks taken from malloc, calloc, realloc and the aligned forms since the
// program started, whoever asked (operator new included).
std::uint64_t mallocCount();

}  // namespace bench
