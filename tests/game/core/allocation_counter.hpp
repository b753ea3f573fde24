// Counts heap allocations of the test program, so a test can show that warm code allocates nothing.
// The counting operator new is allocation_counter.cpp: a program that includes this links the object library
// terrarch_test_allocation_counter, which replaces the global operator new for the whole program.
#pragma once

#include <atomic>

namespace terrarch::testing {

inline std::atomic<long> gAllocations{0};
// The calling thread's share of gAllocations: work threads (a save written in the background) allocate
// while the main thread runs, and a count of the whole program would blame the main thread's code.
inline thread_local long tThreadAllocations = 0;
// While set on a thread, each of its allocations also calls terrarch_allocation_traced() (an empty
// function), where a debugger's breakpoint takes the stack of every allocation a measured stretch makes:
// `gdb -ex 'break terrarch_allocation_traced' -ex 'commands' -ex 'bt 40' -ex 'c' -ex 'end' -ex run ...`.
inline thread_local bool tTraceAllocations = false;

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
