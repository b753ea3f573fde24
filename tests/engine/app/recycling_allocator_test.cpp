// RecyclingAllocator: a shared object's block given back serves the next one of its type, without a new
// allocation, and never while the object or a weak handle to it lives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/recycling_allocator.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

struct State {
    int value = 0;
    std::vector<int> steps;
};

std::shared_ptr<State> Make(int value) {
    auto state = std::allocate_shared<State>(RecyclingAllocator<State>());
    state->value = value;
    return state;
}

TEST(RecyclingAllocator, AReleasedBlockServesTheNextObjectWithoutAllocating) {
    auto first = Make(1);
    const State* firstPlace = first.get();
    std::weak_ptr<State> handle = first;
    auto second = Make(2);
    EXPECT_NE(second.get(), firstPlace);

    first.reset();  // the weak handle still holds the block
    auto third = Make(3);
    EXPECT_NE(third.get(), firstPlace);
    EXPECT_TRUE(handle.expired());

    handle.reset();
    testing::ThreadAllocationScope allocations;
    auto fourth = Make(4);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(fourth.get(), firstPlace);
    EXPECT_EQ(fourth->value, 4);
    EXPECT_TRUE(fourth->steps.empty());  // a new object in the old place
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(third->value, 3);
}

}  // namespace
}  // namespace terrarch::engine::app
