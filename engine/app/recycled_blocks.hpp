// RecycledBlocks: small blocks handed back go to a per-thread list of their size class and serve the next
// request of that class, so objects made and dropped by the hundred every few frames (a bot's plans and
// works) reach the heap only to grow past their most at once. A class derives from RecycledObject to
// have its objects (and those of its derived classes) made this way.
#pragma once

#include <cstddef>
#include <new>

namespace terrarch::engine::app {

class RecycledBlocks {
  public:
    /// Blocks are kept in classes of this many bytes, up to kLargest; larger ones go to the heap.
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 512;
    /// At most this many blocks of a class are kept by a thread; the rest go back to the heap.
    static constexpr std::size_t kKeptPerClass = 16384;

    /// A block of at least `size` bytes, aligned as plain operator new aligns.
    static void* Take(std::size_t size);
    /// Gives back a block Take(size) made, on any thread.
    static void Give(void* block, std::size_t size) noexcept;
    /// How many blocks of `size`'s class this thread keeps now.
    static std::size_t KeptFor(std::size_t size) noexcept;
};

/// Its objects, and those of every class derived from it, come from RecycledBlocks. The destructor of
/// such a class hierarchy must be virtual where objects are deleted through a base, as usual, so the
/// delete is told the object's own size.
class RecycledObject {
  public:
    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { RecycledBlocks::Give(block, size); }
    // over-aligned classes keep the heap's aligned form
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
};

}  // namespace terrarch::engine::app
