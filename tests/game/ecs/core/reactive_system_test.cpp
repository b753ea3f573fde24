// AReactiveSystemWithPool: the update cycle, filtering, holding entities while they are processed, and
// activation; ARequestExecuteSystem.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/entity_utils.hpp"
#include "game/ecs/core/fixed_reactive_system.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/request_execute_system.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;
using generated::GameMatcher;

// Processes the entities whose Health was added or replaced and that are not dead.
class HealthSystem final : public AReactiveSystemWithPool<GameEntity> {
  public:
    // The trigger is passed as a static function because the collector is already made during base
    // construction when autoActive is true, and a virtual call from there would not reach this
    // class.
    explicit HealthSystem(ICollectorFactory<GameEntity>& factory, bool autoActive = true)
        : AReactiveSystemWithPool(factory, &HealthSystem::GetTrigger, autoActive) {}

    std::vector<std::vector<GameEntity*>> executed;
    // Retain counts read inside Execute, where the system's own hold is still in place.
    std::vector<int> retainsSeen;
    int internal = 0;
    int filtered = 0;
    std::function<void(GameEntity&)> duringExecute;
    GameEntity* refuse = nullptr;  // Filter throws on it

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ICollectorFactory<GameEntity>& factory) {
        return factory.CreateCollector(GameMatcher::Health());
    }
    bool Filter(GameEntity& entity) override {
        // Counted before the throw, so a refused entity counts as filtered too.
        ++filtered;
        if (&entity == refuse) throw std::runtime_error("no filter for this one");
        // Collecting only records that Health changed. By the time of the update the entity may
        // have lost it or died, so both are asked again here.
        return entity.HasHealth() && !entity.IsDead();
    }
    void Execute(std::span<GameEntity* const> entities) override {
        // Copied, because the tests look at each batch long after Execute has returned.
        executed.emplace_back(entities.begin(), entities.end());
        for (GameEntity* e : entities) {
            retainsSeen.push_back(e->RetainCount());
            if (duringExecute) duringExecute(*e);
        }
    }
    void InternalExecute() override { ++internal; }
};

struct ReactiveFixture : ::testing::Test {
    generated::GameContext game;
    Impls::CollectorFactory<GameEntity> factory{game};
};

TEST_F(ReactiveFixture, ProcessesWhatPassesTheFilterOncePerUpdate) {
    HealthSystem system(factory);
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    GameEntity& dead = game.CreateEntity();
    system.Update();
    EXPECT_EQ(system.internal, 1);  // also when nothing was collected
    EXPECT_TRUE(system.executed.empty());

    a.AddHealth(1);
    dead.AddHealth(1);
    // Set after Health was added: the entity is already collected, and it is its state at the
    // update that keeps it out.
    dead.IsDead(true);
    b.AddHealth(1);
    system.Update();
    ASSERT_EQ(system.executed.size(), 1u);
    EXPECT_EQ(system.executed[0], (std::vector<GameEntity*>{&a, &b}));
    EXPECT_EQ(system.retainsSeen, (std::vector<int>{2, 2}));  // the context's hold and the system's
    // The system gives back its hold once Execute is done, leaving only the context's.
    EXPECT_EQ(a.RetainCount(), 1);

    system.Update();  // the collector was cleared
    EXPECT_EQ(system.executed.size(), 1u);
    // Three updates, of which only one had entities to execute.
    EXPECT_EQ(system.internal, 3);
}

TEST_F(ReactiveFixture, ChangesDuringExecuteWaitForTheNextUpdate) {
    HealthSystem system(factory);
    GameEntity& a = game.CreateEntity();
    GameEntity& other = game.CreateEntity();
    system.duringExecute = [&](GameEntity&) {
        // The check keeps a second AddHealth from happening when other itself is executed in the
        // next update.
        if (!other.HasHealth()) other.AddHealth(2);
    };
    a.AddHealth(1);
    system.Update();
    system.Update();
    ASSERT_EQ(system.executed.size(), 2u);
    // The batch holds other alone: a was dealt with in the first update and must not come back.
    EXPECT_EQ(system.executed[1], std::vector<GameEntity*>{&other});
}

TEST_F(ReactiveFixture, RejectedAndDestroyedEntitiesAreDroppedWithoutExecute) {
    HealthSystem system(factory);
    GameEntity& a = game.CreateEntity();
    a.AddHealth(1);
    a.Destroy();  // still held by the collector, so Filter sees it empty
    system.Update();
    // The destroyed entity is filtered once; its missing Health is what rejects it.
    EXPECT_EQ(system.filtered, 1);
    EXPECT_TRUE(system.executed.empty());
    EXPECT_EQ(game.ReusableEntitiesCount(), 1);  // released: free for reuse
}

TEST_F(ReactiveFixture, AFilterThatThrowsLeavesNothingRetainedBySystem) {
    HealthSystem system(factory);
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    a.AddHealth(1);
    b.AddHealth(1);
    system.refuse = &b;  // a has passed the filter and been retained when b's filter throws
    EXPECT_THROW(system.Update(), std::runtime_error);
    EXPECT_TRUE(system.executed.empty());
    system.Clear();  // the collector lets go of both
    // With the system's hold on a left over after the exception, this count would be 2.
    EXPECT_EQ(a.RetainCount(), 1) << "the context's hold only";
    EXPECT_EQ(b.RetainCount(), 1);
}

TEST_F(ReactiveFixture, ActivationIsIdempotentAndDeactivationDropsTheCollected) {
    // Without automatic activation the system starts with no collector, and updating it must still
    // be harmless.
    HealthSystem lazy(factory, false);
    GameEntity& a = game.CreateEntity();
    a.AddHealth(1);
    lazy.Update();
    EXPECT_TRUE(lazy.executed.empty());  // no collector before the first activation
    lazy.Activate();
    lazy.Activate();
    a.ReplaceHealth(2);
    lazy.Deactivate();
    lazy.Deactivate();
    // Deactivating lets go of the collected entity at once, without waiting for an update.
    EXPECT_EQ(a.RetainCount(), 1);
    // Changed while inactive, so the update below finds nothing.
    a.ReplaceHealth(3);
    lazy.Update();
    EXPECT_TRUE(lazy.executed.empty());
    lazy.Activate();
    a.ReplaceHealth(4);
    // Clear drops what was collected but leaves the system active, as the change to 5 being
    // executed shows.
    lazy.Clear();
    lazy.Update();
    EXPECT_TRUE(lazy.executed.empty());
    a.ReplaceHealth(5);
    lazy.Update();
    EXPECT_EQ(lazy.executed.size(), 1u);
    EXPECT_EQ(lazy.ToString(), "ReactiveSystem(HealthSystem)");
}

class FixedHealthSystem final : public FixedReactiveSystem<GameEntity> {
  public:
    // This base takes the context itself, so its trigger makes the collector there rather than
    // through a factory.
    explicit FixedHealthSystem(generated::GameContext& game) : FixedReactiveSystem(game, &GetTrigger) {}
    std::vector<std::vector<GameEntity*>> executed;

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(engine::ecs::Context<GameEntity>& context) {
        return context.CreateCollector(GameMatcher::Health());
    }
    bool Filter(GameEntity& entity) override { return entity.HasHealth(); }
    void Execute(std::span<GameEntity* const> entities) override {
        executed.emplace_back(entities.begin(), entities.end());
    }
};

TEST_F(ReactiveFixture, TheFixedFormRunsInTheFixedPhaseOnly) {
    FixedHealthSystem system(game);
    GameEntity& a = game.CreateEntity();
    a.AddHealth(1);
    // Must neither execute nor use up the collected entity; the first Fixed below still finds it.
    system.Update();
    EXPECT_TRUE(system.executed.empty());
    system.Fixed();
    // Finds the collector already emptied, so there is still one batch.
    system.Fixed();
    EXPECT_EQ(system.executed, std::vector<std::vector<GameEntity*>>{{&a}});
    EXPECT_EQ(a.RetainCount(), 1);
}

// A plain type without a base class: the system needs no more of it than ExecuteRequests.
struct Queue {
    std::vector<int> queued, done;
    void ExecuteRequests() {
        done.insert(done.end(), queued.begin(), queued.end());
        // Without emptying the queue the third update would run the 3 again and done would end in
        // 3, 3.
        queued.clear();
    }
};

TEST(RequestExecuteSystem, RunsTheQueueOncePerUpdate) {
    Queue queue;
    ARequestExecuteSystem<Queue> system(queue);
    queue.queued = {1, 2};
    system.Update();
    queue.queued = {3};
    system.Update();
    system.Update();
    EXPECT_EQ(queue.done, (std::vector<int>{1, 2, 3}));
}

TEST(EntityUtils, EntitiesAreKeyedByCreationIndexAndSlicesDoNotCheckTheirCount) {
    generated::GameContext first, second;
    GameEntity& a = first.CreateEntity();
    GameEntity& b = second.CreateEntity();  // another object with the same creation index
    GameEntity& c = first.CreateEntity();
    // One object serves as both equality and hash: called with two entities it compares them, with
    // one it gives the hash.
    const auto& same = EntityEqualityComparer<GameEntity>::Instance;
    EXPECT_TRUE(same(&a, &b));
    EXPECT_FALSE(same(&a, &c));
    // The hash is the creation index itself; c is the second entity of its context, so 1.
    EXPECT_EQ(same(&c), 1u);

    int values[4] = {10, 20, 30, 40};
    Slice<int> slice(values, 2);
    // The slice was given a count of 2, yet index 3 reaches the fourth element. The caller must
    // keep indices inside the underlying array, as here.
    EXPECT_EQ(slice[3], 40);
    slice[1] = 21;
    // A slice is a view: writing through it changes the array.
    EXPECT_EQ(values[1], 21);
}

}  // namespace
}  // namespace terrarch::ecs::core
