// The global operator new of a program that counts its allocations (allocation_counter.hpp).
#include "tests/game/core/allocation_counter.hpp"

#include <cstdlib>
#include <new>

// Kept as a call of its own (the empty asm keeps it from being folded away) for a debugger to stop at.
extern "C" [[gnu::noinline]] void terrarch_allocation_traced() {
    asm volatile("");
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++terrarch::testing::gAllocations;
    ++terrarch::testing::tThreadAllocations;
    if (terrarch::testing::tTraceAllocations) terrarch_allocation_traced();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The sanitizers' own nothrow form would hand out memory that the operator delete below frees with free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++terrarch::testing::gAllocations;
    ++terrarch::testing::tThreadAllocations;
    if (terrarch::testing::tTraceAllocations) terrarch_allocation_traced();
    return std::malloc(size == 0 ? 1 : size);
}
// Kept out of line: once inlined, the compiler pairs malloc and free with new and delete and warns
// about a mismatch that is not there. The library's array forms call these.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
