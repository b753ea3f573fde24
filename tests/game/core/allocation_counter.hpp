// Counts heap allocations of the test program, so a test can show that warm code allocates nothing.
// Include from exactly one source of a test program: it replaces the global operator new.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace terrarch::testing {

inline std::atomic<long> gAllocations{0};
// The calling thread's share of gAllocations: work threads (a save written in the background) allocate
// while the main thread runs, and a count of the whole program would blame the main thread's code.
inline thread_local long tThreadAllocations = 0;

/// Allocations made while it is alive.
class AllocationScope {
public:
    AllocationScope() : start_(gAllocations.load()) {}
    long Count() const { return gAllocations.load() - start_; }

private:
    long start_;
};

/// Allocations made by the calling thread while it is alive.
class ThreadAllocationScope {
public:
    ThreadAllocationScope() : start_(tThreadAllocations) {}
    long Count() const { return tThreadAllocations - start_; }

private:
    long start_;
};

}  // namespace terrarch::testing

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++terrarch::testing::gAllocations;
    ++terrarch::testing::tThreadAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Kept out of line: once inlined, the compiler pairs malloc and free with new and delete and warns
// about a mismatch that is not there. The library's array forms call these.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
