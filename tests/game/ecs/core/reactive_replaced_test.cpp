// The component-replaced collector and its system: per entity, the value before the first change of a
// frame and after the last one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/component_replaced_reactive_system.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/item_components.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;

// Drives a component-replaced reactive system with entities of a real GameContext and compares
// what it delivers with what the changes should give. A frame here is whatever happens between two
// calls of Update: the changes of one entity in that time merge into one pair of values, obtained
// through GetValue, and Update passes the pair to OnReplaced, which records it as a Delivery.
// Deliveries compare by entity address and in order, so the expected vectors also check identity
// and sequence.
struct Delivery {
    GameEntity* entity;
    int last;
    int next;
    friend bool operator==(const Delivery&, const Delivery&) = default;
};

// Follows the remaining construction work of buildings.
class ProgressSystem final : public AGameComponentReplacedReactiveSystem<generated::ProgressComponent, int> {
  public:
    explicit ProgressSystem(IComponentReplacedCollectorFactory<GameEntity>& factory)
        : AGameComponentReplacedReactiveSystem(factory, "ProgressSystem") {}
    std::vector<Delivery> delivered;
    // Runs after the delivery is recorded, so a test can change other entities while the rest of
    // the same delivery is still waiting.
    std::function<void(GameEntity&)> onReplaced;

  protected:
    int GetValue(const generated::ProgressComponent* component) override {
        // A null component means the entity has none at that end of the frame. It counts as 0,
        // which is why an added 4 is delivered as 0 to 4 and a removed 4 as 4 to 0.
        return component ? component->Value : 0;
    }
    void OnReplaced(GameEntity& entity, const int& last, const int& next) override {
        delivered.push_back({&entity, last, next});
        if (onReplaced) onReplaced(entity);
    }
};

// The order of the members matters: the factory refers to the context and the system to the
// factory, so each is built after what it uses and destroyed before it.
struct ReplacedFixture : ::testing::Test {
    generated::GameContext game;
    Impls::ComponentReplacedCollectorFactory<GameEntity> factory{game};
    ProgressSystem system{factory};
};

TEST_F(ReplacedFixture, DeliversTheValueBeforeAndAfterTheFrame) {
    struct Case {
        const char* name;
        std::function<void(GameEntity&)> before;  // the previous frames
        std::function<void(GameEntity&)> frame;
        int last, next;
    };
    // Values in between are never seen: 5, 7, 9 arrives as 5 to 9. A change that ends where it
    // began is still delivered, as 5 to 5, so handlers cannot take a delivery as proof of a
    // different value.
    const std::vector<Case> cases = {
        {"5, 7, 5", [](GameEntity& e) { e.AddProgress(5); },
         [](GameEntity& e) { e.ReplaceProgress(7), e.ReplaceProgress(5); }, 5, 5},
        {"5, 7, 9", [](GameEntity& e) { e.AddProgress(5); },
         [](GameEntity& e) { e.ReplaceProgress(7), e.ReplaceProgress(9); }, 5, 9},
        {"added", [](GameEntity&) {}, [](GameEntity& e) { e.AddProgress(4); }, 0, 4},
        {"removed", [](GameEntity& e) { e.AddProgress(4); }, [](GameEntity& e) { e.RemoveProgress(); }, 4, 0},
        {"added and removed", [](GameEntity&) {}, [](GameEntity& e) { e.AddProgress(4), e.RemoveProgress(); },
         0, 0},
        {"same value", [](GameEntity& e) { e.AddProgress(4); }, [](GameEntity& e) { e.ReplaceProgress(4); },
         4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& e = game.CreateEntity();
        c.before(e);
        // Uses up the changes of the earlier frames. Without it the first change would be the
        // adding of 5, and the value before the frame would be 0 instead of 5.
        system.Update();
        system.delivered.clear();
        c.frame(e);
        system.Update();
        EXPECT_EQ(system.delivered, (std::vector<Delivery>{{&e, c.last, c.next}}));
        system.delivered.clear();
        // A pair is delivered once; an update without new changes has nothing to pass on.
        system.Update();
        EXPECT_TRUE(system.delivered.empty());
        e.Destroy();
    }
}

TEST_F(ReplacedFixture, OrderIsFirstChangeAndOtherComponentsAreIgnored) {
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    b.AddProgress(1);
    a.AddProgress(2);
    // Replacing moves only the value after the frame: b keeps its place ahead of a, though a was
    // created first, and its value before stays 0, giving 0 to 3.
    b.ReplaceProgress(3);
    a.AddHealth(1);
    system.Update();
    EXPECT_EQ(system.delivered, (std::vector<Delivery>{{&b, 0, 3}, {&a, 0, 2}}));
    system.delivered.clear();
    a.ReplaceHealth(2);
    system.Update();
    EXPECT_TRUE(system.delivered.empty());
}

TEST_F(ReplacedFixture, ADestroyedEntityIsNeverDelivered) {
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    a.AddProgress(1);
    b.AddProgress(1);
    a.Destroy();
    system.Update();
    EXPECT_EQ(system.delivered, (std::vector<Delivery>{{&b, 0, 1}}));

    // Destroyed by the handler of an earlier entity in the same delivery.
    system.delivered.clear();
    GameEntity& c = game.CreateEntity();
    // Changed before c so that b is delivered first, and its handler destroys c while c's own
    // change is still waiting.
    b.ReplaceProgress(2);
    c.AddProgress(2);
    system.onReplaced = [&](GameEntity& e) {
        if (&e == &b) c.Destroy();
    };
    system.Update();
    EXPECT_EQ(system.delivered, (std::vector<Delivery>{{&b, 1, 2}}));
}

TEST_F(ReplacedFixture, OnlyEntitiesCreatedWhileActiveAreFollowed) {
    generated::GameContext other;
    // Created before the system exists, so its changes are not followed even though it belongs to
    // the same context.
    GameEntity& before = other.CreateEntity();
    Impls::ComponentReplacedCollectorFactory<GameEntity> otherFactory{other};
    ProgressSystem late{otherFactory};
    GameEntity& after = other.CreateEntity();
    before.AddProgress(1);
    after.AddProgress(1);
    late.Deactivate();
    // Stopping a stopped system must change nothing.
    late.Deactivate();
    GameEntity& whileInactive = other.CreateEntity();
    whileInactive.AddProgress(1);
    after.ReplaceProgress(2);  // followed entities go on reporting
    late.Update();
    // The adding before the deactivation and the replacing after it merge into one pair, 0 to 2.
    EXPECT_EQ(late.delivered, (std::vector<Delivery>{{&after, 0, 2}}));

    late.Activate();
    after.ReplaceProgress(3);
    // Drops the waiting change from 2 to 3, so the count below still holds only the earlier
    // delivery.
    late.Clear();
    late.Update();
    EXPECT_EQ(late.delivered.size(), 1u);
}

template <typename TComponent>
class WrongSystem final : public AGameComponentReplacedReactiveSystem<TComponent, int> {
  public:
    explicit WrongSystem(IComponentReplacedCollectorFactory<GameEntity>& factory)
        : AGameComponentReplacedReactiveSystem<TComponent, int>(factory, "WrongSystem") {}

  protected:
    int GetValue(const TComponent*) override { return 0; }
    void OnReplaced(GameEntity&, const int&, const int&) override {}
};

TEST_F(ReplacedFixture, AComponentOfAnotherContextIsAConfigurationError) {
    // The wrong component is found while the system is being constructed, not at its first update.
    // The try block is there to compare the message, which starts with the name given to the base.
    try {
        WrongSystem<generated::AmountComponent> wrong(factory);
        FAIL() << "Amount is no Game component";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "[WrongSystem] Cannot find component index AmountComponent");
    }
}

}  // namespace
}  // namespace terrarch::ecs::core
