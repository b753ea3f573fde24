// RecycledBlocks: a block given back serves the next request of its size class on that thread without a
// heap allocation; large blocks, blocks past a class's limit and another thread's blocks are not kept
// here; an object of a derived class deleted through its base gives its block to its own class.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/recycled_blocks.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

class Shape : public RecycledObject {
  public:
    virtual ~Shape() = default;
    virtual int Area() const = 0;
};

class Square final : public Shape {
  public:
    explicit Square(int side) : side_(side) {}
    int Area() const override { return side_ * side_; }

  private:
    int side_;
};

// larger than a Square by more than a class's step, so it falls in another class
class Panel final : public Shape {
  public:
    int Area() const override { return static_cast<int>(cells_[0] + cells_[15]); }

  private:
    std::int64_t cells_[16] = {};
};

TEST(RecycledBlocks, AGivenBlockServesTheNextRequestOfItsClassWithoutAllocating) {
    // sizes within one class share blocks; a class is filled from its end, the last given first taken
    void* a = RecycledBlocks::Take(20);
    void* b = RecycledBlocks::Take(32);
    const std::size_t kept = RecycledBlocks::KeptFor(24);
    RecycledBlocks::Give(a, 20);
    RecycledBlocks::Give(b, 32);
    EXPECT_EQ(RecycledBlocks::KeptFor(17), kept + 2);

    testing::ThreadAllocationScope allocations;
    void* c = RecycledBlocks::Take(17);
    void* d = RecycledBlocks::Take(30);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(c, b);
    EXPECT_EQ(d, a);
    EXPECT_EQ(RecycledBlocks::KeptFor(24), kept);
    // the whole class is usable
    static_cast<unsigned char*>(c)[31] = 1;

    // a request of another class does not take them
    RecycledBlocks::Give(c, 17);
    RecycledBlocks::Give(d, 30);
    void* e = RecycledBlocks::Take(48);
    EXPECT_NE(e, c);
    EXPECT_NE(e, d);
    EXPECT_EQ(RecycledBlocks::KeptFor(24), kept + 2);
    RecycledBlocks::Give(e, 48);
}

TEST(RecycledBlocks, LargeBlocksAndThosePastAClassesLimitGoBackToTheHeap) {
    const std::size_t large = RecycledBlocks::kLargest + 1;
    RecycledBlocks::Give(RecycledBlocks::Take(large), large);
    EXPECT_EQ(RecycledBlocks::KeptFor(large), 0u);
    {
        testing::ThreadAllocationScope allocations;
        RecycledBlocks::Give(RecycledBlocks::Take(large), large);
        EXPECT_EQ(allocations.Count(), 1);
    }

    constexpr std::size_t size = 400;
    std::vector<void*> blocks;
    const std::size_t more = RecycledBlocks::kKeptPerClass + 3 - RecycledBlocks::KeptFor(size);
    for (std::size_t i = 0; i < more; ++i)
        blocks.push_back(RecycledBlocks::Take(size));
    for (void* block : blocks)
        RecycledBlocks::Give(block, size);
    EXPECT_EQ(RecycledBlocks::KeptFor(size), RecycledBlocks::kKeptPerClass);
}

TEST(RecycledBlocks, AnotherThreadsBlocksAreKeptByThatThread) {
    void* mine = RecycledBlocks::Take(64);
    const std::size_t kept = RecycledBlocks::KeptFor(64);
    std::size_t keptThere = 0;
    std::thread([&] {
        RecycledBlocks::Give(mine, 64);
        keptThere = RecycledBlocks::KeptFor(64);
    }).join();  // the thread's list goes back to the heap as it ends
    EXPECT_EQ(keptThere, 1u);
    EXPECT_EQ(RecycledBlocks::KeptFor(64), kept);
}

TEST(RecycledBlocks, ADerivedObjectDeletedThroughItsBaseGivesItsBlockToItsOwnClass) {
    static_assert(sizeof(Panel) > sizeof(Square) + RecycledBlocks::kStep);
    const std::size_t squares = RecycledBlocks::KeptFor(sizeof(Square));
    const std::size_t panels = RecycledBlocks::KeptFor(sizeof(Panel));
    std::unique_ptr<Shape> square = std::make_unique<Square>(3);
    std::unique_ptr<Shape> panel = std::make_unique<Panel>();
    const Shape* squarePlace = square.get();
    EXPECT_EQ(square->Area() + panel->Area(), 9);
    square.reset();
    panel.reset();
    EXPECT_EQ(RecycledBlocks::KeptFor(sizeof(Square)), squares + 1);
    EXPECT_EQ(RecycledBlocks::KeptFor(sizeof(Panel)), panels + 1);

    testing::ThreadAllocationScope allocations;
    auto again = std::make_unique<Square>(4);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(again.get(), squarePlace);
    EXPECT_EQ(again->Area(), 16);
}

}  // namespace
}  // namespace terrarch::engine::app
