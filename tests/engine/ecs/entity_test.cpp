// Entities: component slots and events, pooling, errors, destruction and retain counting.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ecs/errors.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

class EntityTest : public ::testing::Test {
  protected:
    // Journals the entity's own component events. The text is made inside the handler, so it shows
    // the component as it was at that moment, before pooling and reuse can change it. Call it
    // after the setup, or the setup's adds are journaled too.
    void Watch(TestEntity& e) {
        connections.push_back(e.OnComponentAdded().Add([this](Entity&, int i, IComponent* c) {
            journal.Add(fmt::format("added {} {}", i, c->ToString()));
        }));
        connections.push_back(e.OnComponentRemoved().Add([this](Entity&, int i, IComponent* c) {
            journal.Add(fmt::format("removed {} {}", i, c->ToString()));
        }));
        connections.push_back(
            e.OnComponentReplaced().Add([this](Entity&, int i, IComponent* p, IComponent* n) {
                journal.Add(fmt::format("replaced {} {} -> {}", i, p->ToString(), n->ToString()));
            }));
    }
    TestContext context;
    Journal journal;
    std::vector<Connection> connections;
};

TEST_F(EntityTest, ReplaceOnEmptySlotAddsThenReplacesAndPoolsThePrevious) {
    TestEntity& e = context.CreateEntity();
    Watch(e);
    e.ReplaceHealth(5);
    IComponent* first = e.GetComponent(kHealth);
    // The first object goes to the pool here, and the second follows with the remove below, which
    // gives the pool its order.
    e.ReplaceHealth(5);  // equal value: still a fresh object and a replaced event
    EXPECT_NE(e.GetComponent(kHealth), first);
    e.RemoveComponent(kHealth);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"added 1 Health: 5", "replaced 1 Health: 5 -> Health: 5",
                                        "removed 1 Health: 5"}));
    // LIFO: the last object removed is the first handed out again.
    const auto& pool = context.Pools().Pool(kHealth);
    // Index 0 holds the object replaced first and index 1 the one removed last.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0], first);
    IComponent* removed = pool[1];
    // CreateComponent takes an object from the pool without putting it on the entity, so two calls
    // in a row empty the pool from its end.
    EXPECT_EQ(e.CreateComponent<HealthComponent>(kHealth), removed);
    EXPECT_EQ(e.CreateComponent<HealthComponent>(kHealth), first);
    // Whoever takes an object from the pool therefore has to set its fields, or the values of its
    // former use show through.
    EXPECT_EQ(static_cast<HealthComponent*>(first)->value, 5) << "a pooled object keeps its old values";
}

TEST_F(EntityTest, ReplacingWithTheSameObjectRaisesReplacedWithoutPooling) {
    TestEntity& e = context.CreateEntity();
    e.AddHealth(3);
    Watch(e);
    IComponent* c = e.GetComponent(kHealth);
    // Previous and new are one object here. Pooling it as the previous one would offer it for
    // reuse while it still sits on the entity.
    e.ReplaceComponent(kHealth, c);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"replaced 1 Health: 3 -> Health: 3"}));
    EXPECT_TRUE(context.Pools().Pool(kHealth).empty());
    e.ReplaceComponent(kHealth, nullptr);  // null removes
    EXPECT_FALSE(e.HasComponent(kHealth));
}

TEST_F(EntityTest, FaultsAreRefusedWithTheirErrorAndChangeNothing) {
    // One refused call: setup brings the entity into the state, act must throw. The message is
    // compared in full, the hint only for the part given here.
    struct Case {
        const char* name;
        std::function<void(TestEntity&)> setup;
        std::function<void(TestEntity&)> act;
        std::string message;
        std::string hint;
    };
    const std::vector<Case> cases = {
        {"add twice", [](TestEntity& e) { e.AddHealth(1); }, [](TestEntity& e) { e.AddHealth(2); },
         "[Entity] Cannot add component 'Health' to Entity_0(Health: 1)!", "ReplaceHealth()"},
        {"remove missing", [](TestEntity&) {}, [](TestEntity& e) { e.RemoveComponent(kHealth); },
         "[Entity] Cannot remove component 'Health' from Entity_0()!", "HasHealth()"},
        {"get missing", [](TestEntity&) {}, [](TestEntity& e) { (void)e.Health(); },
         "[Entity] Cannot get component 'Health' from Entity_0()!", "HasHealth()"},
        {"add destroyed", [](TestEntity& e) { e.Destroy(); }, [](TestEntity& e) { e.AddHealth(1); },
         "[Entity] Cannot add component 'Health' to Entity_0()!", "destroyed"},
        {"replace destroyed", [](TestEntity& e) { e.Destroy(); }, [](TestEntity& e) { e.ReplaceHealth(1); },
         "[Entity] Cannot replace component 'Health' on Entity_0()!", "destroyed"},
        {"remove destroyed", [](TestEntity& e) { e.Destroy(); },
         [](TestEntity& e) { e.RemoveComponent(kHealth); },
         "[Entity] Cannot remove component 'Health' from Entity_0()!", "destroyed"},
        {"destroy twice", [](TestEntity& e) { e.Destroy(); }, [](TestEntity& e) { e.Destroy(); },
         "[Entity] Cannot destroy Entity_0()!", "destroyed already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh context for each case makes its entity the first one, which is why all the
        // messages name Entity_0.
        TestContext ctx;
        TestEntity& e = ctx.CreateEntity();
        e.Retain();  // keep the object valid after a destroying setup
        c.setup(e);
        // Taken after the setup, so the comparison further down covers only what the refused act
        // did.
        const std::string before = e.ToString();
        try {
            c.act(e);
            ADD_FAILURE() << "no error";
        } catch (const EcsException& ex) {
            EXPECT_EQ(ex.Message(), c.message);
            EXPECT_NE(ex.Hint().find(c.hint), std::string::npos) << ex.Hint();
        }
        EXPECT_EQ(e.ToString(), before);
        // Gives back the hold taken above. Where the case destroyed the entity, this was the hold
        // that kept it from being reused.
        e.Release();
    }
}

TEST_F(EntityTest, ErrorTypesCarryTheIndex) {
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    try {
        e.AddHealth(2);
        FAIL();
    } catch (const EntityAlreadyHasComponentException& ex) {
        EXPECT_EQ(ex.Index(), kHealth);
    }
    // The entity has health but no name, so the slot is valid and merely empty. That is a
    // different error from an index out of range.
    EXPECT_THROW(e.RemoveComponent(kName), EntityDoesNotHaveComponentException);
    EXPECT_THROW(e.HasComponent(kTotal), std::out_of_range);
    // Both arguments are bad, and the error is the one for the index, so the index is checked
    // before the component.
    EXPECT_THROW(e.AddComponent(-1, nullptr), std::out_of_range);
    // With a valid index the null itself is refused. ReplaceComponent differs, as it takes null to
    // mean a removal.
    EXPECT_THROW(e.AddComponent(kName, nullptr), std::invalid_argument);
}

TEST_F(EntityTest, DestroyRaisesWillBeDestroyedRemovesInIndexOrderThenRaisesDestroyed) {
    TestEntity& e = context.CreateEntity();
    // Added in the order 2, 0, 3, so that a removal in index order, 0, 2, 3, can be told from one
    // in order of adding.
    e.AddName("a");
    e.AddPosition(1, 2);
    e.SetDead(true);
    // Subscribed only after the adds, so the journal starts with the destroy.
    Watch(e);
    // The context's handler runs before the entity's own, and at this point the entity is enabled
    // and has all its components, so it is the place to read them.
    auto c1 = context.OnEntityWillBeDestroyed().Add([&](ContextBase&, Entity& x) {
        journal.Add(fmt::format("context will-be-destroyed enabled={} {}", x.IsEnabled(), x.ToString()));
    });
    auto c2 = e.OnWillBeDestroyed().Add(
        [&](Entity& x) { journal.Add(fmt::format("will-be-destroyed {}", x.IsEnabled())); });
    // By now the components are gone and the entity prints as empty. What a handler needs from
    // them has to be read in the earlier event.
    auto c3 = context.OnEntityDestroyed().Add(
        [&](ContextBase&, Entity& x) { journal.Add("context destroyed " + x.ToString()); });
    // Last of all: the entity is no longer enabled when its own destroyed event runs.
    auto c4 =
        e.OnDestroyed().Add([&](Entity& x) { journal.Add(fmt::format("destroyed {}", x.IsEnabled())); });
    e.Destroy();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{
                  "context will-be-destroyed enabled=true Entity_0(Position: 1,2, Name: a, IsDead)",
                  "will-be-destroyed true", "removed 0 Position: 1,2", "removed 2 Name: a",
                  "removed 3 IsDead", "context destroyed Entity_0()", "destroyed false"}));
    EXPECT_EQ(context.Count(), 0u);
}

TEST_F(EntityTest, DestroyFromAWillBeDestroyedHandlerIsLeftToTheRunningDestroy) {
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    int destroyed = 0;
    // Destroys again from inside the running destroy. This nested call has to return without an
    // error, unlike a second Destroy after the first has finished, which throws.
    auto c1 = e.OnWillBeDestroyed().Add([](Entity& x) { x.Destroy(); });
    auto c2 = context.OnEntityDestroyed().Add([&](ContextBase&, Entity&) { ++destroyed; });
    e.Destroy();
    EXPECT_EQ(destroyed, 1);
    // One destroy must yield one reusable object. Were it stored twice, two later CreateEntity
    // calls could hand out the same entity.
    EXPECT_EQ(context.ReusableEntitiesCount(), 1);
    EXPECT_EQ(&context.CreateEntity(), &e);
    EXPECT_EQ(context.ReusableEntitiesCount(), 0);
}

TEST_F(EntityTest, ADestroyedButRetainedEntityStaysEmptyAndIsNotReused) {
    TestEntity& held = context.CreateEntity();
    EXPECT_EQ(held.RetainCount(), 1) << "the context holds every live entity";
    // Raises the count from 1 to 2, so the destroy gives back the context's hold and leaves this
    // one.
    held.Retain();
    held.AddHealth(4);
    held.Destroy();
    EXPECT_EQ(context.RetainedEntitiesCount(), 1);
    // The held object must not be handed out here, or the holder would find its entity turned into
    // another one.
    TestEntity& other = context.CreateEntity();
    EXPECT_NE(&other, &held);
    EXPECT_FALSE(held.IsEnabled());
    EXPECT_FALSE(held.HasComponent(kHealth));
    held.Release();
    EXPECT_EQ(context.RetainedEntitiesCount(), 0);
    EXPECT_EQ(&context.CreateEntity(), &held) << "released at last, it is reused";
    EXPECT_TRUE(held.IsEnabled());
    // The index counts creations and not objects: held was 0, other took 1, and the reused object
    // is 2.
    EXPECT_EQ(held.CreationIndex(), 2);
}

TEST_F(EntityTest, ReleasingMoreThanRetainedIsAnError) {
    TestEntity& e = context.CreateEntity();
    EXPECT_THROW(e.Release(), std::logic_error) << "the context's own hold is not the caller's to give back";
    // With a hold of the caller's own the release is accepted: the count goes from 1 to 2 and
    // back, and the entity stays alive.
    e.Retain();
    e.Release();
    EXPECT_TRUE(e.IsEnabled());
}

TEST_F(EntityTest, DisposingASubscriptionOfARecycledEntityLeavesTheNewOneAlone) {
    TestEntity& e = context.CreateEntity();
    int oldCalls = 0, newCalls = 0;
    // Kept past the destroy on purpose, to act as the stale handle of a former user.
    Connection old = e.OnComponentAdded().Add([&](Entity&, int, IComponent*) { ++oldCalls; });
    e.Destroy();
    TestEntity& reused = context.CreateEntity();
    // The test needs the same object back. On a different one the old connection could do no harm
    // and the test would prove nothing.
    ASSERT_EQ(&reused, &e);
    Connection fresh = reused.OnComponentAdded().Add([&](Entity&, int, IComponent*) { ++newCalls; });
    // The event object is the same as before, so the connection has to recognise that its own
    // subscription is gone and spare the new one.
    old.Dispose();
    reused.AddHealth(1);
    EXPECT_EQ(oldCalls, 0) << "a destroyed entity drops its subscriptions";
    EXPECT_EQ(newCalls, 1);
}

TEST_F(EntityTest, SharedFlagObjectSitsOnSeveralEntities) {
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    a.SetDead(true);
    b.SetDead(true);
    // Both slots hold the same pointer, so taking the flag from a may empty only a's slot and has
    // to leave the object usable for b.
    EXPECT_EQ(a.GetComponent(kDead), b.GetComponent(kDead));
    a.SetDead(false);
    EXPECT_TRUE(b.HasComponent(kDead));
    EXPECT_EQ(context.Pools().Pool(kDead).size(), 1u) << "the shared object went to the pool, harmlessly";
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
