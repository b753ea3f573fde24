// Will-be-destroyed hooks kept inside their subscribers: order, detaching while they run, reuse of the
// entity, and hooks that outlive their entity's context.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// A subscriber holding its hook, as a view does; `onRun` runs inside the callback.
struct Hooked : EntityHook {
    Hooked(std::string name, Journal& journal)
        : EntityHook([](EntityHook& hook, Entity& entity) {
              auto& self = static_cast<Hooked&>(hook);
              self.journal.Add(fmt::format("{} enabled={} attached={} {}", self.name, entity.IsEnabled(),
                                           self.Attached(), entity.ToString()));
              if (self.onRun) self.onRun(entity);
          }),
          name(std::move(name)),
          journal(journal) {}
    std::string name;
    Journal& journal;
    std::function<void(Entity&)> onRun;
};

TEST(EntityHookTest, HooksRunInAttachOrderBetweenTheContextsListAndTheEntitysOwn) {
    TestContext context;
    Journal journal;
    TestEntity& e = context.CreateEntity();
    e.AddHealth(2);
    auto own = e.OnWillBeDestroyed().Add([&](Entity&) { journal.Add("entity's own"); });
    auto ctx = context.OnEntityWillBeDestroyed().Add([&](ContextBase&, Entity&) { journal.Add("context"); });
    Hooked a("a", journal), b("b", journal), gone("gone", journal);
    a.Attach(e);
    gone.Attach(e);
    b.Attach(e);
    gone.Detach();
    EXPECT_THROW(a.Attach(e), std::logic_error);
    e.Destroy();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"context", "a enabled=true attached=false Entity_0(Health: 2)",
                                                       "b enabled=true attached=false Entity_0(Health: 2)",
                                                       "entity's own"}));
    EXPECT_FALSE(a.Attached());
    EXPECT_FALSE(b.Attached());
}

TEST(EntityHookTest, HooksChangedWhileTheyRunAndTheEntityServedAgain) {
    TestContext context;
    Journal journal;
    TestEntity& e = context.CreateEntity();
    Hooked first("first", journal), second("second", journal), third("third", journal), late("late", journal);
    first.Attach(e);
    second.Attach(e);
    third.Attach(e);
    // the first lets go of the second and hooks a latecomer on the dying entity, the third destroys it again
    first.onRun = [&](Entity& entity) {
        second.Detach();
        late.Attach(entity);
    };
    third.onRun = [](Entity& entity) { entity.Destroy(); };
    e.Destroy();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first enabled=true attached=false Entity_0()",
                                                       "third enabled=true attached=false Entity_0()"}));
    EXPECT_FALSE(late.Attached()) << "a hook attached during the destruction is let go at its end";

    // the object serves a new entity: hooks of the old one are gone, new ones run
    TestEntity& again = context.CreateEntity();
    ASSERT_EQ(&again, &e);
    journal.lines.clear();
    first.onRun = nullptr;
    third.onRun = nullptr;
    {
        Hooked scoped("scoped", journal);
        scoped.Attach(again);
        third.Attach(again);
    }  // the scoped hook detaches itself as it goes
    again.Destroy();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"third enabled=true attached=false Entity_1()"}));
}

TEST(EntityHookTest, AThrowingHookLeavesTheRestAttachedAndHooksMayOutliveTheirContext) {
    Journal journal;
    Hooked thrower("thrower", journal), after("after", journal), outliving("outliving", journal);
    thrower.onRun = [](Entity&) { throw std::runtime_error("boom"); };
    {
        TestContext context;
        TestEntity& e = context.CreateEntity();
        thrower.Attach(e);
        after.Attach(e);
        outliving.Attach(context.CreateEntity());
        EXPECT_THROW(e.Destroy(), std::runtime_error);
        EXPECT_FALSE(thrower.Attached());
        EXPECT_TRUE(after.Attached()) << "the hooks after a throwing one stay, as an event list's entries do";
    }
    // the context is gone: its hooks were let go and detaching touches nothing
    EXPECT_FALSE(after.Attached());
    EXPECT_FALSE(outliving.Attached());
    outliving.Detach();
    EXPECT_EQ(journal.lines.size(), 1u);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
