// The global operator new of a program that counts its allocations (allocation_counter.hpp).
#include "tests/game/core/allocation_counter.hpp"

#include <algorithm>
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
// The aligned forms (component blocks, over-aligned types) count too: leaving them to the library would
// hide those allocations from every figure.
namespace {
void* AlignedAllocate(std::size_t size, std::align_val_t align) noexcept {
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded);
}
}  // namespace
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    ++terrarch::testing::gAllocations;
    ++terrarch::testing::tThreadAllocations;
    if (terrarch::testing::tTraceAllocations) terrarch_allocation_traced();
    if (void* p = AlignedAllocate(size, align)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    ++terrarch::testing::gAllocations;
    ++terrarch::testing::tThreadAllocations;
    if (terrarch::testing::tTraceAllocations) terrarch_allocation_traced();
    return AlignedAllocate(size, align);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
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
