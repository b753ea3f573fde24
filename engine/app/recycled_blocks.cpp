// The per-thread lists of RecycledBlocks: each kept block holds the next one of its class.
#include "engine/app/recycled_blocks.hpp"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// a kept block stays poisoned, so a use after delete is still caught while it waits in the list
#define TERRARCH_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define TERRARCH_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define TERRARCH_POISON(block, size) ((void)(block), (void)(size))
#define TERRARCH_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace terrarch::engine::app {

namespace {

constexpr std::size_t kClasses = RecycledBlocks::kLargest / RecycledBlocks::kStep;

struct Kept {
    void* next;
};

/// One thread's lists; what they hold goes back to the heap when the thread ends, and a block given
/// back after that (by a later destructor of the thread) goes straight to the heap.
struct Lists {
    Kept* heads[kClasses] = {};
    std::uint32_t counts[kClasses] = {};
    ~Lists() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (Kept* block = heads[c]) {
                TERRARCH_UNPOISON(block, (c + 1) * RecycledBlocks::kStep);
                heads[c] = static_cast<Kept*>(block->next);
                ::operator delete(block);
            }
            counts[c] = 0;
        }
        gone = true;
    }
    static thread_local inline bool gone = false;
};

thread_local Lists tLists;

/// The class of a size of 1..kLargest bytes (0 counts as 1).
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / RecycledBlocks::kStep;
}

}  // namespace

void* RecycledBlocks::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    // the whole class's size, so the block can serve any later request of its class, on any thread
    if (Lists::gone) return ::operator new((c + 1) * kStep);
    Lists& lists = tLists;
    if (Kept* block = lists.heads[c]) {
        TERRARCH_UNPOISON(block, (c + 1) * kStep);
        lists.heads[c] = static_cast<Kept*>(block->next);
        --lists.counts[c];
        return block;
    }
    return ::operator new((c + 1) * kStep);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > kLargest || Lists::gone) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    Lists& lists = tLists;
    if (lists.counts[c] >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<Kept*>(block);
    kept->next = lists.heads[c];
    lists.heads[c] = kept;
    ++lists.counts[c];
    TERRARCH_POISON(block, (c + 1) * kStep);
}

std::size_t RecycledBlocks::KeptFor(std::size_t size) noexcept {
    if (size > kLargest || Lists::gone) return 0;
    return tLists.counts[ClassOf(size)];
}

}  // namespace terrarch::engine::app
