// Quicker stacks and object pools: growth by four slots, LIFO reuse, hook order, no allocation when warm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/memory_pool.hpp"
#include "game/core/quicker_stack.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::core {
namespace {

TEST(QuickerStack, GrowsByFourSlots) {
    QuickerStack<int> stack;
    EXPECT_EQ(stack.StorageLength(), 4);
    const int expectedLength[] = {4, 4, 4, 4, 8, 8, 8, 8, 12};
    for (int i = 0; i < 9; ++i) {
        stack.Push(i);
        EXPECT_EQ(stack.StorageLength(), expectedLength[i]) << "after push " << i + 1;
    }
    EXPECT_EQ(stack.Count(), 9);
    for (int i = 8; i >= 0; --i)
        EXPECT_EQ(stack.Pop(), i);  // elements survive every growth
    QuickerStack<int> sized(2);
    EXPECT_EQ(sized.StorageLength(), 2);
}

TEST(QuickerStack, PopAndClearEmptyTheirSlots) {
    QuickerStack<std::string> stack;
    stack.Push("a");
    stack.Push("b");
    stack.Push("c");
    EXPECT_EQ(stack.Peek(), "c");
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack[2], "");  // the popped slot holds no value any more
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.StorageLength(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stack[i], "") << i;
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    EXPECT_THROW(stack.Peek(), std::out_of_range);
    EXPECT_THROW(stack[4], std::out_of_range);
}

struct Item {
    int id = 0;
};

// Records the order of its hooks; objects are owned by the test pool itself.
class RecordingPool : public AQuickerMemoryPool<Item*> {
public:
    using AQuickerMemoryPool::AQuickerMemoryPool;
    std::vector<std::string> log;

protected:
    Item* AllocNew() override {
        items_.push_back(std::make_unique<Item>(Item{static_cast<int>(items_.size()) + 1}));
        return items_.back().get();
    }
    void OnCreated(Item*& item) override { log.push_back("created " + std::to_string(item->id)); }
    void OnSpawned(Item*& item) override { log.push_back("spawned " + std::to_string(item->id)); }
    void OnDespawned(Item*& item) override { log.push_back("despawned " + std::to_string(item->id)); }

private:
    std::vector<std::unique_ptr<Item>> items_;
};

TEST(AQuickerMemoryPool, EmptyPoolCreatesBeforeSpawning) {
    RecordingPool pool(0);
    pool.Initialize();
    EXPECT_TRUE(pool.log.empty());
    Item* item = pool.Spawn();
    EXPECT_EQ(item->id, 1);
    EXPECT_EQ(pool.log, (std::vector<std::string>{"created 1", "spawned 1"}));
}

TEST(AQuickerMemoryPool, ReusesTheLastDespawnedObjectFirst) {
    RecordingPool pool(3);
    pool.Initialize();
    EXPECT_EQ(pool.FreeCount(), 3);
    std::vector<Item*> spawned;
    for (int i = 0; i < 4; ++i)
        spawned.push_back(pool.Spawn());
    EXPECT_EQ(spawned[0]->id, 3);  // the last object created in advance is on top
    EXPECT_EQ(spawned[3]->id, 4);  // the fourth spawn had to create one
    for (Item* item : spawned)
        pool.Despawn(item);
    EXPECT_EQ(pool.Spawn(), spawned[3]);
    EXPECT_EQ(pool.log.back(), "spawned 4");
}

TEST(QuickerStack, ReserveEnlargesOnceAndKeepsTheElements) {
    QuickerStack<int> stack;
    for (int i = 0; i < 3; ++i)
        stack.Push(i);
    stack.Reserve(100);
    EXPECT_EQ(stack.StorageLength(), 100);
    stack.Reserve(10);  // shorter: nothing changes
    EXPECT_EQ(stack.StorageLength(), 100);
    EXPECT_EQ(stack.Count(), 3);
    for (int i = 2; i >= 0; --i)
        EXPECT_EQ(stack.Pop(), i);
}

TEST(AQuickerMemoryPool, TakingBackManyObjectsGrowsItsFreeStackInFewSteps) {
    // a world capture gives back tens of thousands of records at once: growing the free stack by four
    // slots each time copied it whole every fourth despawn
    constexpr int kObjects = 20000;
    SimpleMemoryPool<Item> pool(0);
    std::vector<Item*> spawned;
    for (int i = 0; i < kObjects; ++i)
        spawned.push_back(pool.Spawn());
    long allocations = 0;
    {
        testing::AllocationScope scope;
        for (Item* item : spawned)
            pool.Despawn(item);
        allocations = scope.Count();  // the free stack's growths alone
    }
    EXPECT_EQ(pool.FreeCount(), kObjects);
    EXPECT_LE(allocations, 40);  // doubling: about log2(20,000) growths
    for (int i = kObjects - 1; i >= kObjects - 3; --i)
        EXPECT_EQ(pool.Spawn(), spawned[static_cast<std::size_t>(i)]);  // the last despawned comes first
}

TEST(SimpleMemoryPool, WarmPoolAllocatesNothing) {
    SimpleMemoryPool<std::vector<int>> pool(4);
    pool.Initialize();
    std::vector<std::vector<int>*> held;
    held.reserve(4);
    testing::AllocationScope scope;
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 4; ++i)
            held.push_back(pool.Spawn());
        for (auto* list : held)
            pool.Despawn(list);
        held.clear();
    }
    EXPECT_EQ(scope.Count(), 0);
}

TEST(StaticPool, OnePoolPerTypeThatStartsEmpty) {
    auto& pool = StaticPool<Item>::Instance();
    EXPECT_EQ(&pool, &StaticPool<Item>::Instance());
    EXPECT_EQ(pool.FreeCount(), 0);
    Item* first = pool.Spawn();
    first->id = 42;
    pool.Despawn(first);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.Spawn()->id, 42);  // the same object, not reset: pools never touch their objects
}

#ifndef NDEBUG
TEST(AQuickerMemoryPoolDeathTest, DespawningTwiceIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SimpleMemoryPool<Item> pool(0);
    Item* item = pool.Spawn();
    pool.Despawn(item);
    EXPECT_DEATH(pool.Despawn(item), "despawned twice");
}
#endif

}  // namespace
}  // namespace terrarch::core
