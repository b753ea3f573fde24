// RecyclingAllocator: single objects handed back go to a per-thread list of their type's blocks and serve
// the next request, so a shared object made and dropped again and again (a tween's state) allocates only
// to reach its most at once.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace terrarch::engine::app {

/// For std::allocate_shared: requests of one object reuse a block given back on the same thread; others go
/// to operator new. Blocks kept are never given back to the heap (the list is the thread's, held from a
/// pointer so that a late release at exit still finds it).
template <typename T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "plain operator new must align it");

    T* allocate(std::size_t n) {
        if (n == 1) {
            std::vector<void*>& blocks = Blocks();
            if (!blocks.empty()) {
                void* block = blocks.back();
                blocks.pop_back();
                return static_cast<T*>(block);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            try {
                Blocks().push_back(p);
                return;
            } catch (...) {  // no room to keep it: give it back
            }
        }
        ::operator delete(p);
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

  private:
    static std::vector<void*>& Blocks() {
        thread_local std::vector<void*>* blocks = new std::vector<void*>();
        return *blocks;
    }
};

}  // namespace terrarch::engine::app
