// Reactive systems: filter, execute, the retained hand-over buffer and its release on failure.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ecs/reactive_system.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Drives a reactive system whose filter and execute steps each test can swap, and records the
// creation indices of every batch handed over. A health change puts an entity into the collector,
// and Update passes the collected entities through the filter and gives the rest to Execute in one
// span. Retain counts show who still holds an entity at each stage.
class HealthSystem : public ReactiveSystem<TestEntity> {
  public:
    explicit HealthSystem(TestContext& context) : ReactiveSystem(context.CreateCollector(AllOf({kHealth}))) {}
    std::function<bool(TestEntity&)> filter = [](TestEntity& e) { return e.HasComponent(kHealth); };
    std::function<void(std::span<TestEntity* const>)> execute;
    std::vector<std::vector<int>> runs;

  protected:
    bool Filter(TestEntity& e) override { return filter(e); }
    void Execute(std::span<TestEntity* const> entities) override {
        std::vector<int> run;
        for (TestEntity* e : entities)
            run.push_back(e->CreationIndex());
        // Stored before the callback is called, so a run that ends in an exception is counted too.
        runs.push_back(run);
        if (execute) execute(entities);
    }
};

TEST(ReactiveSystem, HandsOverFilteredEntitiesRetainedDuringExecute) {
    TestContext context;
    HealthSystem system(context);
    std::vector<TestEntity*> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(&context.CreateEntity());
    // Entities are handed over in the order they were collected, here 2, 0, 1. With 1 rejected the
    // run is {2, 0}, not creation order.
    made[2]->AddHealth(1);
    made[0]->AddHealth(1);
    made[1]->AddHealth(1);
    made[1]->Destroy();  // collected, held, empty: the filter rejects it
    std::vector<int> retainsDuringExecute;
    system.execute = [&](std::span<TestEntity* const> entities) {
        for (TestEntity* e : entities)
            retainsDuringExecute.push_back(e->RetainCount());
        made[0]->ReplaceHealth(5);  // collected for the next update
    };
    system.Update();
    EXPECT_EQ(system.runs, (std::vector<std::vector<int>>{{2, 0}}));
    EXPECT_EQ(retainsDuringExecute, (std::vector<int>{2, 2})) << "the context's hold and the system's";
    EXPECT_EQ(made[2]->RetainCount(), 1);
    // Entity 1 was destroyed while still held for the system; zero shows that the update released
    // the rejected entity as well.
    EXPECT_EQ(context.RetainedEntitiesCount(), 0);
    system.execute = nullptr;
    system.Update();
    EXPECT_EQ(system.runs.back(), (std::vector<int>{0}));
    system.Update();  // nothing collected: no run
    EXPECT_EQ(system.runs.size(), 2u);
}

TEST(ReactiveSystem, RejectedEntitiesAreDroppedWithoutExecute) {
    TestContext context;
    HealthSystem system(context);
    system.filter = [](TestEntity&) { return false; };
    context.CreateEntity().AddHealth(1);
    system.Update();
    EXPECT_TRUE(system.runs.empty());
    EXPECT_EQ(system.GetCollector().Count(), 0u);
}

TEST(ReactiveSystem, ReleasesTheBufferWhenExecuteThrows) {
    TestContext context;
    HealthSystem system(context);
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    system.execute = [](std::span<TestEntity* const>) { throw std::runtime_error("boom"); };
    EXPECT_THROW(system.Update(), std::runtime_error);
    // Only the context's hold is left, although Execute was left by an exception.
    EXPECT_EQ(e.RetainCount(), 1);
    system.execute = nullptr;
    e.ReplaceHealth(2);
    system.Update();
    EXPECT_EQ(system.runs.size(), 2u) << "the system keeps working after a failure";
}

TEST(ReactiveSystem, DeactivateDropsWhatWasCollected) {
    TestContext context;
    HealthSystem system(context);
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    system.Deactivate();
    // Deactivating gives up the hold taken when health was added.
    EXPECT_EQ(e.RetainCount(), 1);
    e.ReplaceHealth(2);
    system.Update();
    EXPECT_TRUE(system.runs.empty());
    system.Activate();
    e.ReplaceHealth(3);
    // The change just made was collected, as the system is active again; without this call the
    // next update would record a run.
    system.Clear();
    system.Update();
    EXPECT_TRUE(system.runs.empty());
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
