// Collectors: triggers, mark order, retaining marked entities, activation.
#include <gtest/gtest.h>

#include "tests/engine/ecs/test_model.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Gives the marked entities as creation indices, in mark order. Reading does not clear the marks,
// so a test can call it repeatedly and must clear them itself.
std::vector<int> Marked(const Collector& collector) {
    std::vector<int> out;
    for (TestEntity* e : collector.Collected<TestEntity>())
        out.push_back(e->CreationIndex());
    return out;
}

TEST(Collector, CollectsOnItsTrigger) {
    struct Case {
        GroupEvent trigger;
        std::vector<int> afterAdd, afterReplace, afterRemove;
    };
    // Entity 0 gets Health; then entity 1 gets Health and 0's is replaced; then 0 loses it.
    const std::vector<Case> cases = {
        {GroupEvent::Added, {0}, {1, 0}, {}},
        {GroupEvent::Removed, {}, {0}, {0}},
        {GroupEvent::AddedOrRemoved, {0}, {1, 0}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        // A new context for each case restarts the creation indices at 0, which the expected lists
        // rely on.
        TestContext context;
        auto collector = context.CreateCollector(AllOf({kHealth}), c.trigger);
        TestEntity& e0 = context.CreateEntity();
        TestEntity& e1 = context.CreateEntity();
        e0.AddHealth(1);
        EXPECT_EQ(Marked(*collector), c.afterAdd);
        // Separates the phases. Without it, entity 0 would keep its earlier mark and the Added
        // case would give {0, 1} instead of {1, 0}.
        collector->ClearCollectedEntities();
        e1.AddHealth(1);
        e0.ReplaceHealth(2);  // a replace is removed-then-added for the group
        // For Added, entity 1 is marked by its add and then entity 0 by the second half of its
        // replace. For Removed, only the first half of that replace counts, which gives {0}.
        EXPECT_EQ(Marked(*collector), c.afterReplace);
        collector->ClearCollectedEntities();
        e0.RemoveComponent(kHealth);
        EXPECT_EQ(Marked(*collector), c.afterRemove);
    }
}

// The room of the frames' usual batches stays after a clear; a burst's (a world being made) is given back.
TEST(Collector, KeepsTheRoomOfUsualBatchesAndGivesABurstsBack) {
    TestContext context;
    auto collector = context.CreateCollector(AllOf({kHealth}), GroupEvent::Added);
    // Twice the kept room, so that a clear after this many marks is certain to be over the limit.
    const std::size_t burst = Collector::kKeptRoom * 2;
    std::vector<TestEntity*> entities;
    for (std::size_t i = 0; i < burst; ++i)
        entities.push_back(&context.CreateEntity());
    // each pass replaces the component, so the group and the pools need no more room after the first;
    // what a pass allocates is then the collector's
    const auto allocationsOf = [&](std::size_t count) {
        long allocations = 0;
        {
            // The inner scope ends the counting before the check below builds its own vectors,
            // whose allocations would otherwise be counted.
            const terrarch::testing::AllocationScope scope;
            // Entities that have no Health yet are marked as well, so the replace acts as an add
            // for them. Each pass therefore marks 0 to count - 1 in order.
            for (std::size_t i = 0; i < count; ++i)
                entities[i]->ReplaceHealth(static_cast<int>(i));
            allocations = scope.Count();
        }
        std::vector<int> wanted(count);
        for (std::size_t i = 0; i < count; ++i)
            wanted[i] = static_cast<int>(i);
        EXPECT_EQ(Marked(*collector), wanted);
        // The clear is where the room is kept or given back, so its effect shows in the
        // allocations of the next pass.
        collector->ClearCollectedEntities();
        return allocations;
    };
    // Two unmeasured passes let the group, the pools and the collector grow to this size before
    // the third is expected to allocate nothing.
    allocationsOf(100);
    allocationsOf(100);
    EXPECT_EQ(allocationsOf(100), 0) << "a usual batch finds its room";
    // The same warming up for the larger count; what the third burst still allocates is room that
    // the collector gave back.
    allocationsOf(burst);
    allocationsOf(burst);
    EXPECT_GT(allocationsOf(burst), 0) << "a burst's room was given back at the clear before";
    EXPECT_GT(allocationsOf(100), 0) << "the last burst's too";
    EXPECT_EQ(allocationsOf(100), 0) << "a usual batch has its room again";
}

TEST(Collector, MarksOnceInFirstMarkOrderAndHoldsTheEntity) {
    TestContext context;
    // Two triggers on different groups feed one collection, so an entity can be marked for either
    // reason but is listed once.
    auto collector = context.CreateCollector({AllOf({kHealth}).Added(), AllOf({kName}).Added()});
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    TestEntity& c = context.CreateEntity();
    c.AddName("c");
    a.AddHealth(1);
    c.AddHealth(1);
    b.AddName("b");
    a.ReplaceHealth(2);
    // c is marked by its name, a by its health, then b by its name. The later marks of c and a
    // change neither the list nor its order.
    EXPECT_EQ(Marked(*collector), (std::vector<int>{2, 0, 1}));
    // One hold is the context's and one the collector's; being marked twice does not add a third.
    EXPECT_EQ(a.RetainCount(), 2);
    // Destroying gives up the context's hold only. The collector's keeps the object from being
    // reused until the marks are cleared.
    a.Destroy();
    EXPECT_EQ(context.RetainedEntitiesCount(), 1) << "a marked entity is held";
    EXPECT_EQ(Marked(*collector), (std::vector<int>{2, 0, 1})) << "and stays marked, empty";
    collector->ClearCollectedEntities();
    EXPECT_EQ(context.RetainedEntitiesCount(), 0);
    EXPECT_EQ(c.RetainCount(), 1);
}

TEST(Collector, DeactivatedItDropsItsMarksAndStopsCollecting) {
    TestContext context;
    auto collector = context.CreateCollector(AllOf({kHealth}));
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    collector->Deactivate();
    EXPECT_EQ(collector->Count(), 0u);
    // Deactivating releases the holds along with the marks, so only the context's is left.
    EXPECT_EQ(e.RetainCount(), 1);
    e.ReplaceHealth(2);
    EXPECT_EQ(collector->Count(), 0u);
    collector->Activate();
    collector->Activate();  // twice changes nothing
    e.ReplaceHealth(3);
    EXPECT_EQ(Marked(*collector), (std::vector<int>{0}));
    EXPECT_EQ(e.RetainCount(), 2);
    EXPECT_EQ(collector->ToString(), "Collector(Group(AllOf(Health)))");
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
