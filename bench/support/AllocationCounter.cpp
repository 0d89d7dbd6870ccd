/*
 * Stands in for the global allocation functions and keeps two running totals. The operator new
 * forms go through allocate or allocateAligned, which raise the first total and then call the
 * malloc or aligned_alloc defined further down; those raise the second total and hand the work to
 * glibc. One plain new therefore adds one to both totals, while a direct malloc adds only to the
 * second.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by static constructors in other files are counted from
// the first one.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> blocks{0};

// Relaxed order is enough, as no other data is published through the count. Nothing here may
// allocate, or malloc would call itself without end.
void countBlock() { blocks.fetch_add(1, std::memory_order_relaxed); }

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may give null; new must not.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// For 20 bytes at alignment 16, (20 + 15) / 16 * 16 gives 32. A size of 0 rounds to 0, and one
// whole alignment unit is asked for instead.
void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {
std::uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t mallocCount() { return blocks.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }

// One free serves every form, since glibc's free takes aligned blocks as well as plain ones.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// glibc's own allocator stays underneath; these only count. glibc allows a
// program to stand in for the malloc family as long as all of it is given.
extern "C" {
// The wrappers must use these names: calling malloc from inside malloc would recurse.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    countBlock();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    countBlock();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    countBlock();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    countBlock();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    countBlock();
    // Goes straight to glibc, not through memalign above, so the block is counted once.
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    countBlock();
    void* p = __libc_memalign(alignment, size);
    // Failure is told by the return value, and *out is left untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
