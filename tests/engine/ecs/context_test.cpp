// Contexts: creation and reuse, creation index, dense storage, destroy all and reset, pools across resets,
// index registry.
#include <gtest/gtest.h>

#include "engine/ecs/errors.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

TEST(Context, CreatesNumberedEntitiesAndReusesTheLastReleasedFirst) {
    TestContext context;
    TestEntity& a = context.CreateEntity();
    TestEntity& b = context.CreateEntity();
    EXPECT_EQ(a.CreationIndex(), 0);
    EXPECT_EQ(b.CreationIndex(), 1);
    Journal journal;
    auto c = context.OnEntityCreated().Add(
        [&](ContextBase&, Entity& e) { journal.Add(fmt::format("created {}", e.CreationIndex())); });
    a.Destroy();
    b.Destroy();
    // Both objects now wait for reuse, with b released last. The next creation therefore returns
    // b, and the one after it a.
    EXPECT_EQ(context.ReusableEntitiesCount(), 2);
    EXPECT_EQ(&context.CreateEntity(), &b);
    EXPECT_EQ(&context.CreateEntity(), &a);
    // The creation index keeps counting for reused objects: b comes back as 2 and a as 3. It names
    // one life of an entity, not the object.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"created 2", "created 3"}));
    EXPECT_EQ(context.ToString(), "Test");
}

TEST(Context, EntitiesAndComponentsOfManyBlocksKeepTheirPlacesAndSlots) {
    // 3,000 entities and components span several blocks of each; none may move or share a slot.
    TestContext context;
    constexpr int kCount = 3000;
    std::vector<TestEntity*> entities;
    // Addresses noted while the storage still grows; the second loop compares them to show that
    // later blocks did not move earlier components.
    std::vector<const IComponent*> healths;
    for (int i = 0; i < kCount; ++i) {
        TestEntity& e = context.CreateEntity();
        e.AddHealth(i);
        // Only even entities get a name, so the rows of the two kinds do not run in step and a
        // lookup using the wrong one would show.
        if (i % 2 == 0) e.AddName(fmt::format("n{}", i));
        entities.push_back(&e);
        healths.push_back(e.GetComponent(kHealth));
    }
    for (int i = 0; i < kCount; ++i) {
        const TestEntity& e = *entities[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.Id(), i);
        ASSERT_EQ(e.GetComponent(kHealth), healths[static_cast<std::size_t>(i)]);
        ASSERT_EQ(e.Health(), i) << "the row found from the entity's place is its own";
        ASSERT_EQ(e.HasComponent(kName), i % 2 == 0);
        if (i % 2 == 0) {
            ASSERT_EQ(e.Name(), fmt::format("n{}", i));
        }
        ASSERT_FALSE(e.HasComponent(kPosition));
    }
    // This entity has both components, so anything left over from its first life could show up in
    // the next.
    entities[1234]->Destroy();
    TestEntity& reused = context.CreateEntity();
    EXPECT_EQ(&reused, entities[1234]);
    // The id stays with the object, unlike the creation index, which is new for each life.
    EXPECT_EQ(reused.Id(), 1234);
    EXPECT_FALSE(reused.HasComponent(kHealth)) << "a reused entity starts empty";
    EXPECT_FALSE(reused.HasHealth());
    // The reused entity took no new id, so the next new object gets 3000, not 3001.
    EXPECT_EQ(context.CreateEntity().Id(), kCount) << "ids go on where they stopped";
}

TEST(Context, APreparedKindPlacesItsFirstBlockOfComponentsWithoutAllocating) {
    ComponentPools pools(kTotal);
    pools.Prepare<PositionComponent>(kPosition);
    // The first class to prepare an index wins: the calls to Make below still find room for
    // PositionComponent there.
    pools.Prepare<NameComponent>(kPosition);  // another class of a prepared index: left as it is
    std::vector<PositionComponent*> made;
    // Room for all 17 pointers is taken before counting starts, so that the vector's growth does
    // not enter the allocation counts.
    made.reserve(17);
    {
        const terrarch::testing::AllocationScope scope;
        pools.Prepare<PositionComponent>(kPosition);  // a second time: its block stands
        // Sixteen components fill the first block exactly; the seventeenth, made further down, is
        // the one that needs another block.
        for (int i = 0; i < 16; ++i)
            made.push_back(pools.Make<PositionComponent>(kPosition));
        EXPECT_EQ(scope.Count(), 0) << "the first block was taken when the kind was prepared";
    }
    // Starts at 1 because each address is compared with the one before it. A distance of exactly
    // one component means there is no gap.
    for (std::size_t i = 1; i < made.size(); ++i)
        EXPECT_EQ(reinterpret_cast<std::byte*>(made[i]) - reinterpret_cast<std::byte*>(made[i - 1]),
                  static_cast<std::ptrdiff_t>(sizeof(PositionComponent)))
            << "side by side in one block";
    const terrarch::testing::AllocationScope next;
    made.push_back(pools.Make<PositionComponent>(kPosition));
    EXPECT_EQ(next.Count(), 1) << "past the first block the next one is taken as before";
    // The component from the new block starts with its default value too.
    EXPECT_EQ(made.back()->x, 0);
}

TEST(Context, ResetDestroysEverythingInCreationOrderAndRestartsNumbering) {
    TestContext context;
    // The reference is used again after the reset, which works because the context keeps the same
    // group object and only empties it.
    auto& group = context.GetGroup(AllOf({kHealth}));
    for (int i = 0; i < 3; ++i)
        context.CreateEntity().AddHealth(i);
    Journal journal;
    auto c = context.OnEntityWillBeDestroyed().Add(
        [&](ContextBase&, Entity& e) { journal.Add(fmt::format("destroy {}", e.CreationIndex())); });
    context.Reset();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"destroy 0", "destroy 1", "destroy 2"}));
    EXPECT_EQ(context.Count(), 0u);
    EXPECT_EQ(group.Count(), 0u);
    // The three destroyed entities each return their component. The add below takes one of them,
    // which leaves 2.
    EXPECT_EQ(context.Pools().Pool(kHealth).size(), 3u) << "pools outlive a reset";
    TestEntity& next = context.CreateEntity();
    EXPECT_EQ(next.CreationIndex(), 0);
    next.AddHealth(9);
    EXPECT_EQ(group.GetSingleEntity(), &next) << "groups outlive a reset";
    EXPECT_EQ(context.Pools().Pool(kHealth).size(), 2u) << "the new component came from the pool";
}

TEST(Context, ContextWideListsHearEveryEntityAfterItsGroupsAndBeforeItsOwnLists) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kHealth}));
    TestEntity& earlier = context.CreateEntity();  // made before the subscriptions: heard all the same
    Journal journal;
    auto added = context.OnAnyComponentAdded().Add([&](Entity& e, int i, IComponent* c) {
        // The journal records whether the group already contains the entity, which proves that the
        // group is updated before this list is called.
        journal.Add(fmt::format("any added {} {} {} in group {}", e.CreationIndex(), i, c->ToString(),
                                group.ContainsEntity(e)));
    });
    // The old and the new component are both readable during the call, so a listener can compare
    // them.
    auto replaced = context.OnAnyComponentReplaced().Add([&](Entity& e, int i, IComponent* p, IComponent* n) {
        journal.Add(
            fmt::format("any replaced {} {} {} -> {}", e.CreationIndex(), i, p->ToString(), n->ToString()));
    });
    auto removed = context.OnAnyComponentRemoved().Add([&](Entity& e, int i, IComponent* c) {
        journal.Add(fmt::format("any removed {} {} {}", e.CreationIndex(), i, c->ToString()));
    });
    TestEntity& later = context.CreateEntity();
    // Subscribed on one entity only, so the journal gets a single "own" line, after the
    // context-wide line for the same add.
    auto own = later.OnComponentAdded().Add(
        [&](Entity&, int i, IComponent*) { journal.Add(fmt::format("own added {}", i)); });
    earlier.AddHealth(1);
    later.AddHealth(2);
    later.ReplaceHealth(3);
    later.Destroy();  // its removals are heard too
    // Ends this one subscription; the replace that follows must leave no line in the journal.
    replaced.Dispose();
    earlier.ReplaceHealth(4);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{
                  "any added 0 1 Health: 1 in group true", "any added 1 1 Health: 2 in group true",
                  "own added 1", "any replaced 1 1 Health: 2 -> Health: 3", "any removed 1 1 Health: 3"}));
}

TEST(Context, EntitiesIterateInCreationOrder) {
    TestContext context;
    std::vector<TestEntity*> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(&context.CreateEntity());
    // Removing from the middle tests the order: filling the gap with the last entity would give 0,
    // 3, 2 instead of 0, 2, 3.
    made[1]->Destroy();
    std::vector<TestEntity*> seen;
    for (TestEntity* e : context.Entities())
        seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<TestEntity*>{made[0], made[2], made[3]}));
    std::vector<TestEntity*> buffer;
    // The call fills the caller's buffer and returns it, in the same order as the iteration.
    EXPECT_EQ(context.GetEntities(buffer), seen);
    EXPECT_TRUE(context.HasEntity(*made[0]));
    EXPECT_FALSE(context.HasEntity(*made[1]));
}

// An entity class whose accessors find their slots by the lookup's number of components.
struct LookupOfFive {
    // One more than the test model has, so the model's own total of 4 becomes a wrong number for
    // this entity class.
    static constexpr int TotalComponents = kTotal + 1;
};
class LookupEntity : public TestEntity {
  public:
    using ComponentsLookup = LookupOfFive;
};
class LookupContext : public Context<LookupEntity> {
  public:
    // Takes the total from the caller, so that a test can pass a number that does not match the
    // entity class.
    explicit LookupContext(int total) : Context(total, 0, ContextInfo{"Lookup", kNames, kTypes}) {}
};

TEST(Context, RefusesAnotherNumberOfComponentsThanItsEntityClassReads) {
    // One too few and one too many, 4 and 6 against 5: a larger number is refused as well. The
    // cast gives both items the same type, which a braced list in a range-for needs.
    for (const int total : {int{kTotal}, kTotal + 2}) {
        try {
            LookupContext context(total);
            FAIL() << total;
        } catch (const std::invalid_argument& ex) {
            EXPECT_EQ(std::string(ex.what()),
                      fmt::format("[Context] Lookup has {} components; its entity class reads 5", total));
        }
    }
    // The matching number is accepted, so the refusals above come from the mismatch and not from
    // the class itself.
    LookupContext context(kTotal + 1);
    EXPECT_EQ(context.CreateEntity().TotalComponents(), kTotal + 1);
}

TEST(Context, EntityIndexRegistryKeepsOneIndexPerName) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kName}));
    // Takes the key from the component when one is passed and from the entity otherwise. The null
    // check is needed because the entity can be asked only while it still has its name.
    auto key = [](const TestEntity& e, const IComponent* c) {
        return c ? static_cast<const NameComponent*>(c)->value : e.Name();
    };
    using Primary = PrimaryEntityIndex<TestEntity, std::string>;
    using Multi = EntityIndex<TestEntity, std::string>;
    context.AddEntityIndex(std::make_unique<Primary>("Name", group, key));
    try {
        // The name alone decides: it is taken, so an index of another class is refused too.
        context.AddEntityIndex(std::make_unique<Multi>("Name", group, key));
        FAIL();
    } catch (const EntityIndexException& ex) {
        EXPECT_EQ(ex.Message(), "[Context] Cannot add entity index 'Name' to Test!");
    }
    // The refused index did not replace the first one, which is still found under its class.
    // Asking for it as another class throws, just like an unknown name.
    EXPECT_NO_THROW(context.GetEntityIndex<Primary>("Name"));
    EXPECT_THROW(context.GetEntityIndex<Multi>("Name"), EntityIndexException);
    EXPECT_THROW(context.GetEntityIndex("Other"), EntityIndexException);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
