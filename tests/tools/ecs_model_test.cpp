// The generated model of the test catalogues: index tables, accessors, listeners, copies, unique
// components, entity indices, matchers and text forms.
#include <gtest/gtest.h>

#include "engine/ecs/errors.hpp"
#include "tests/tools/entity_model.hpp"

namespace terrarch::tools::test {
namespace {

using engine::ecs::EcsException;
using engine::ecs::Entity;
using engine::ecs::IComponent;

template <typename Lookup>
std::vector<std::string> Names() {
    // Copied into a vector so that a failed comparison prints both lists in full.
    return {Lookup::ComponentNames.begin(), Lookup::ComponentNames.end()};
}

TEST(GeneratedModel, IndicesFollowTheOrdinalOrderOfFullClassNames) {
    // The bare names are not alphabetical, because the sort uses the full class name with its
    // namespaces. That is why Amount stands at 3, behind three listener components, and Delivering
    // behind Uid.
    EXPECT_EQ(Names<ItemComponentsLookup>(),
              (std::vector<std::string>{"AmountAddedListener", "DeliveringAddedListener",
                                        "DeliveringRemovedListener", "Amount", "Destroyed", "Link", "Owner",
                                        "Uid", "Delivering", "ItemType", "ItemAnyOwnerAddedListener",
                                        "ItemDestroyedAddedListener", "ItemTypeAddedListener"}));
    EXPECT_EQ(Names<WorldComponentsLookup>(),
              (std::vector<std::string>{"AnimalsAddedListener", "AnyInfoAddedListener", "ContextLoaded",
                                        "Age", "Buildings", "Deaths", "Infected", "Population", "Animals",
                                        "Info", "WorldAgeAddedListener", "WorldBuildingsAddedListener",
                                        "WorldDeathsAddedListener", "WorldInfectedAddedListener",
                                        "WorldPopulationAddedListener"}));
    // The constants must agree with the positions in the list above: thirteen names, Amount fourth
    // and therefore 3, the last one 12.
    EXPECT_EQ(ItemComponentsLookup::TotalComponents, 13);
    EXPECT_EQ(ItemComponentsLookup::Amount, 3);
    EXPECT_EQ(ItemComponentsLookup::ItemTypeAddedListener, 12);
    EXPECT_EQ(WorldComponentsLookup::Animals, 8);
    // By bare name Memory would come before MovingToTile. The flag's full name has the extra part
    // Flags, which sorts it directly ahead.
    EXPECT_EQ(TownComponentsLookup::MovingToTile, TownComponentsLookup::Memory - 1);
}

TEST(GeneratedModel, LookupMapsClassesToIndices) {
    for (int i = 0; i < TownComponentsLookup::TotalComponents; ++i) {
        // Goes from index to class and back to the index, so a table entry in the wrong place
        // fails at its own position.
        EXPECT_EQ(TownComponentsLookup::GetComponentIndex(
                      *TownComponentsLookup::ComponentTypes[static_cast<std::size_t>(i)]),
                  i);
    }
    EXPECT_EQ(ItemComponentsLookup::GetComponentIndex(typeid(UidComponent)), 7);
    // A component class of another context gives -1 instead of an exception, whether it is asked
    // for by type or, as below, by an object.
    EXPECT_EQ(WorldComponentsLookup::GetComponentIndex(typeid(UidComponent)), -1);
    EXPECT_EQ(WorldComponentsLookup::GetComponentIndex(AmountComponent{}), -1);
}

TEST(GeneratedModel, DataAccessorsAddReplaceAndPool) {
    ItemContext context;
    ItemEntity& item = context.CreateEntity();
    std::vector<std::string> events;
    auto a = item.OnComponentAdded().Add(
        [&](Entity&, int i, IComponent*) { events.push_back(fmt::format("added {}", i)); });
    auto r = item.OnComponentReplaced().Add(
        [&](Entity&, int i, IComponent*, IComponent*) { events.push_back(fmt::format("replaced {}", i)); });
    // The item has no Amount yet, so this replace adds it and raises the added event. The second
    // call finds one and raises the replaced event although the value is equal.
    item.ReplaceAmount(5);
    const AmountComponent* first = &item.Amount();
    item.ReplaceAmount(5);
    EXPECT_EQ(events, (std::vector<std::string>{"added 3", "replaced 3"}));
    // Replacing puts a new object in place and returns the old one to the pool of its component
    // index. A reference kept from before a replace therefore no longer shows the item's value.
    EXPECT_NE(&item.Amount(), first);
    EXPECT_EQ(context.Pools().Pool(ItemComponentsLookup::Amount).back(), first);
    // Unlike ReplaceAmount, AddAmount refuses when the component is present, and it leaves the
    // stored 5 untouched.
    EXPECT_THROW(item.AddAmount(6), engine::ecs::EntityAlreadyHasComponentException);
    EXPECT_EQ(item.Amount().Value, 5);
    item.RemoveAmount();
    item.AddAmount(7);
    EXPECT_EQ(item.Amount().Value, 7);
    EXPECT_FALSE(item.HasItemType());
    EXPECT_THROW(item.ItemType(), engine::ecs::EntityDoesNotHaveComponentException);
}

TEST(GeneratedModel, ASilentWriteChangesTheFieldAndTellsNobody) {
    TownContext context;
    TownEntity& unit = context.CreateEntity();
    unit.AddPath({1, 2}, {3, 4}, std::make_shared<std::vector<Point>>());
    const PathComponent* held = &unit.Path();
    int replaced = 0;
    auto r = unit.OnComponentReplaced().Add([&](Entity&, int, IComponent*, IComponent*) { ++replaced; });
    // Writes one field of the object already on the entity. No replaced event is raised, so
    // anything that relies on that event will not learn of the new start position.
    unit.WritePathStartPosition({5, 6});
    EXPECT_EQ(&unit.Path(), held);  // the same object, changed in place
    EXPECT_EQ(unit.Path().StartPosition, (Point{5, 6}));
    EXPECT_EQ(unit.Path().TargetPosition, (Point{3, 4}));
    EXPECT_EQ(replaced, 0);
    TownEntity& bare = context.CreateEntity();
    // A silent write needs the component to be there: it throws where a replace would have added
    // one.
    EXPECT_THROW(bare.WritePathStartPosition({0, 0}), engine::ecs::EntityDoesNotHaveComponentException);
}

TEST(GeneratedModel, FlagsShareOneObjectAndIgnoreTheirPresentState) {
    ItemContext context;
    ItemEntity& a = context.CreateEntity();
    ItemEntity& b = context.CreateEntity();
    int added = 0;
    auto c = a.OnComponentAdded().Add([&](Entity&, int, IComponent*) { ++added; });
    a.IsDelivering(true);
    a.IsDelivering(true);
    b.IsDelivering(true);
    // One, not three: the second set on a changes nothing, and the handler is subscribed to a
    // alone, so the set on b does not count.
    EXPECT_EQ(added, 1);
    // A flag has no data, so one static object stands for it on every entity that has it. Clearing
    // it on a must therefore leave b as it is, which the end of the test checks.
    EXPECT_EQ(a.GetComponent(ItemComponentsLookup::Delivering), &ItemEntity::SharedDeliveringComponent);
    EXPECT_EQ(b.GetComponent(ItemComponentsLookup::Delivering), &ItemEntity::SharedDeliveringComponent);
    a.IsDelivering(false);
    a.IsDelivering(false);
    EXPECT_FALSE(a.IsDelivering());
    EXPECT_TRUE(b.IsDelivering());
}

struct AmountListener : IAmountAddedListener {
    // Does nothing, since the test compares listener addresses and never delivers an event.
    void OnAmountAdded(ItemEntity&, std::int32_t) override {}
};

TEST(GeneratedModel, ListenersKeepOneListAcrossRegistrations) {
    ItemContext context;
    ItemEntity& item = context.CreateEntity();
    AmountListener l1, l2;
    // With no listener component on the item there is no list to remove from, and the call throws.
    EXPECT_THROW(item.RemoveAmountAddedListener(&l1), engine::ecs::EntityDoesNotHaveComponentException);
    item.AddAmountAddedListener(&l1);
    // This copy of the handle shares the item's list, so later registrations and removals show up
    // in it. The comparisons below use it as a live view.
    auto list = item.AmountAddedListener().value;
    const IComponent* firstComponent = &item.AmountAddedListener();
    item.AddAmountAddedListener(&l1);
    EXPECT_EQ(&item.AmountAddedListener(), firstComponent) << "the component is replaced by itself";
    EXPECT_TRUE(context.Pools().Pool(ItemComponentsLookup::AmountAddedListener).empty()) << "nothing pooled";
    item.AddAmountAddedListener(&l2);
    EXPECT_TRUE(item.AmountAddedListener().value.SharesWith(list)) << "the same list object";
    // The second registration of l1 was kept as a separate entry; the list does not filter
    // duplicates.
    EXPECT_EQ(list, (std::vector<IAmountAddedListener*>{&l1, &l1, &l2}));
    item.RemoveAmountAddedListener(&l1);
    EXPECT_EQ(list, (std::vector<IAmountAddedListener*>{&l1, &l2}));
    // From l1, l2 this leaves l1. The next call finds no l2 and changes nothing in the list, and
    // the one after that empties it.
    item.RemoveAmountAddedListener(&l2, false);
    item.RemoveAmountAddedListener(&l2, false);  // not there: the component is replaced all the same
    item.RemoveAmountAddedListener(&l1, false);
    EXPECT_TRUE(item.HasAmountAddedListener()) << "an empty list stays when asked";
    // The list is already empty and l1 is no longer in it, yet without the argument false the call
    // still drops the component, because what counts is that the list is empty afterwards.
    item.RemoveAmountAddedListener(&l1);
    EXPECT_FALSE(item.HasAmountAddedListener());
}

TEST(GeneratedModel, CopyToStopsAtAComponentTheReceiverHas) {
    ItemContext context;
    ItemEntity& source = context.CreateEntity();
    source.AddAmount(3);
    source.AddOwner(Uid{1});
    ItemEntity& target = context.CreateEntity();
    target.AddOwner(Uid{2});
    try {
        // Components are copied in index order: Amount at 3 goes over, then Owner at 6 is found on
        // the target and the copy stops there.
        source.CopyTo(target);
        FAIL();
    } catch (const engine::ecs::EntityAlreadyHasComponentException& ex) {
        EXPECT_EQ(ex.Index(), ItemComponentsLookup::Owner);
        // The target is described as it stands at the failure, so Amount, which it did not have
        // before the call, is already listed.
        EXPECT_EQ(ex.Message(),
                  "Cannot copy component 'Owner' to Entity_1(Ecs.Common.Components.AmountComponent, "
                  "Owner: Uid #2)!");
        EXPECT_EQ(ex.Hint(),
                  "If replacement is intended, please call CopyTo() with `replaceExisting` set to true.");
    }
    EXPECT_EQ(target.Amount().Value, 3) << "what was copied stays";
    ItemEntity& skip = context.CreateEntity();
    skip.AddOwner(Uid{2});
    // The second argument has three meanings: left out, a clash throws; false keeps the receiver's
    // component and carries on; true overwrites it. Here Owner stays 2 while Amount is still
    // copied.
    source.CopyTo(skip, false);
    EXPECT_EQ(skip.Owner().Uid.value, 2u);
    EXPECT_EQ(skip.Amount().Value, 3);
    source.CopyTo(skip, true);
    EXPECT_EQ(skip.Owner().Uid.value, 1u);
    EXPECT_NE(&skip.Amount(), &source.Amount()) << "a copy, not the source's object";
}

TEST(GeneratedModel, CloneAndCopyComponentTo) {
    ItemContext context;
    ItemEntity& item = context.CreateEntity();
    item.AddAmount(2);
    item.AddItemType(EItemType::Stone);
    item.AddUid(Uid{9});
    // The list picks what is cloned, so Uid stays behind and the clone does not share the identity
    // of the item. Its order does not matter: ItemType, 9, is given first, but the indices read
    // back ascending as 3, 9.
    const int indices[] = {ItemComponentsLookup::ItemType, ItemComponentsLookup::Amount};
    ItemEntity& clone = context.CloneEntity(item, false, indices);
    std::vector<int> present;
    clone.GetComponentIndices(present);
    EXPECT_EQ(present, (std::vector<int>{ItemComponentsLookup::Amount, ItemComponentsLookup::ItemType}));
    EXPECT_EQ(clone.ItemType().Value, EItemType::Stone);

    DestroyedComponent destroyed;
    // The component's class decides the index. For a flag the object passed in serves only to name
    // that class, so it may be a local.
    clone.CopyComponentTo(&destroyed);
    EXPECT_TRUE(clone.IsDestroyed());
    EXPECT_NE(clone.GetComponent(ItemComponentsLookup::Destroyed), &destroyed)
        << "the given object is not stored";
    AnimalsComponent other;
    clone.CopyComponentTo(&other);  // a class of another context: ignored
    clone.CopyComponentTo(nullptr);
    present.clear();
    clone.GetComponentIndices(present);
    // Amount, ItemType and the Destroyed flag; neither the foreign component nor the null pointer
    // added anything.
    EXPECT_EQ(present.size(), 3u);
}

TEST(GeneratedModel, CopiesShareListenerListsButCloneClonableLists) {
    TownContext context;
    TownEntity& source = context.CreateEntity();
    source.AddMemory(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    source.AddPath(Point{1, 2}, Point{3, 4},
                   std::make_shared<std::vector<Point>>(std::vector<Point>{{5, 6}}));
    // A null entry is enough to create the listener list, as no event is delivered in this test.
    source.AddNameAddedListener(nullptr);
    TownEntity& target = context.CreateEntity();
    source.CopyTo(target, true);
    // The first check compares the pointers and the next the contents: the lists are equal but
    // separate, so changing one entity's memory leaves the other's alone.
    EXPECT_NE(target.Memory().Value, source.Memory().Value);
    EXPECT_EQ(*target.Memory().Value, *source.Memory().Value);
    EXPECT_NE(target.Path().Path, source.Path().Path);
    EXPECT_EQ(target.Path().TargetPosition, (Point{3, 4}));
    // Listener lists are the exception: source and copy share one, so a registration made on
    // either is seen by both.
    EXPECT_TRUE(target.NameAddedListener().value.SharesWith(source.NameAddedListener().value));
}

TEST(GeneratedModel, UniqueDataComponentsLiveOnOneHolder) {
    WorldContext context;
    EXPECT_FALSE(context.HasAnimals());
    EXPECT_THROW(context.Animals(), EcsException);
    WorldEntity& holder = context.SetAnimals(3);
    // A second component on the holder, to show below that removing Animals takes the whole entity
    // and not just the one component.
    holder.AddDeaths(1);
    try {
        // Setting is for the first time only; a second call throws and leaves the existing value
        // to be changed through ReplaceAnimals.
        context.SetAnimals(4);
        FAIL();
    } catch (const EcsException& ex) {
        EXPECT_EQ(
            ex.Message(),
            "Could not set Animals!\nWorld already has an entity with Ecs.World.Component.AnimalsComponent!");
        EXPECT_EQ(ex.Hint(),
                  "You should check if the context already has a AnimalsEntity before setting it or use "
                  "context.ReplaceAnimals().");
    }
    // Keeps the holder and changes its value. Once the holder is gone, the same call makes a new
    // one, as the end of the test shows.
    context.ReplaceAnimals(5);
    EXPECT_EQ(context.AnimalsEntity(), &holder);
    EXPECT_EQ(context.Animals().Value, 5);
    context.RemoveAnimals();
    EXPECT_FALSE(holder.IsEnabled()) << "the holder is destroyed with everything on it";
    EXPECT_EQ(context.Count(), 0u);
    context.ReplaceAnimals(6);
    EXPECT_EQ(context.Animals().Value, 6);
}

TEST(GeneratedModel, UniqueFlagsMakeAndDestroyTheirHolder) {
    WorldContext context;
    // Clearing a flag that nobody holds must not create an entity just to clear it.
    context.IsInfo(false);
    EXPECT_EQ(context.Count(), 0u);
    context.IsInfo(true);
    context.IsInfo(true);
    EXPECT_EQ(context.Count(), 1u);
    EXPECT_TRUE(context.InfoEntity()->IsInfo());
    // Setting the flag through an entity bypasses the context's check for a single holder. With
    // two holders the context cannot name one, so asking it throws.
    context.CreateEntity().IsInfo(true);
    EXPECT_THROW(context.IsInfo(), engine::ecs::GroupSingleEntityException);
    context.Reset();
    EXPECT_FALSE(context.IsInfo());
}

TEST(GeneratedModel, EntityIndicesFromTheMarks) {
    TownContext context;
    // Must come before the lookups: the context of items at the end of the test skips it and its
    // lookup throws.
    context.InitializeEntityIndices();
    TownEntity& owner = context.CreateEntity();
    owner.AddUid(Uid{1});
    TownEntity& pet = context.CreateEntity();
    pet.AddOwner(Uid{1});
    EXPECT_EQ(context.GetEntityWithUid(Uid{1}), &owner);
    // A lookup by Uid gives one entity or null, while a lookup by owner gives a set that may be
    // empty, since many entities can share an owner.
    EXPECT_EQ(context.GetEntityWithUid(Uid{0}), nullptr);
    EXPECT_TRUE(context.GetEntitiesWithOwner(Uid{2}).Empty());
    // Replacing the owner moves the pet from key 1 to key 2; the next two checks make sure that
    // the old key was cleared too.
    pet.ReplaceOwner(Uid{2});
    EXPECT_TRUE(context.GetEntitiesWithOwner(Uid{1}).Empty());
    EXPECT_TRUE(context.GetEntitiesWithOwner(Uid{2}).Contains(&pet));
    // A Uid belongs to one entity, so a second entity with Uid 1 is refused at the moment the
    // component is added.
    EXPECT_THROW(context.CreateEntity().AddUid(Uid{1}), engine::ecs::EntityIndexException);
    ItemContext items;
    EXPECT_THROW(items.GetEntityWithUid(Uid{1}), engine::ecs::EntityIndexException) << "not initialized";
}

TEST(GeneratedModel, MatchersAreCachedAndNamed) {
    // Compares addresses: repeated calls hand out the same matcher object.
    EXPECT_EQ(&ItemMatcher::Amount(), &ItemMatcher::Amount());
    EXPECT_EQ(ItemMatcher::Amount().ToString(), "AllOf(Amount)");
    // AllOf takes matchers and NoneOf takes plain indices here; the text shows component names for
    // both.
    EXPECT_EQ(ItemMatcher::AllOf({ItemMatcher::Owner(), ItemMatcher::Uid()})
                  .NoneOf({ItemComponentsLookup::Destroyed})
                  .ToString(),
              "AllOf(Owner, Uid).NoneOf(Destroyed)");
    ItemContext context;
    ItemEntity& e = context.CreateEntity();
    e.AddAmount(1);
    EXPECT_EQ(context.GetGroup(ItemMatcher::Amount()).GetSingleEntity(), &e);
}

TEST(GeneratedModel, TextForms) {
    TownContext context;
    TownEntity& e = context.CreateEntity();
    e.AddOwner(Uid{5});
    // The path list may be null because the text form prints just the start and target positions.
    e.AddPath(Point{1, 2}, Point{3, 4}, nullptr);
    e.AddColor(1.f, 0.5f, 0.f);
    e.IsMovingToTile(true);
    e.IsDestroyed(true);
    // The components appear in index order, not in the order they were set: Destroyed was set last
    // and comes first.
    EXPECT_EQ(e.ToString(),
              "Entity_0(Destroyed, Owner: Uid #5, Color: 1.0 0.5 0.0, "
              "Ecs.Town.Components.Flags.MovingToTile, Path: (1, 2) -> (3, 4))");
}

TEST(GeneratedModel, AContextWithoutComponents) {
    EmptyContext context;
    EXPECT_EQ(EmptyComponentsLookup::TotalComponents, 0);
    EmptyEntity& a = context.CreateEntity();
    EmptyEntity& b = context.CreateEntity();
    // With no components there is nothing to copy, and the call must still work on tables of
    // length zero.
    a.CopyTo(b);
    EXPECT_EQ(b.ToString(), "Entity_1()");
    EXPECT_EQ(context.ToString(), "Empty");
}

// Code written once for every entity class that has Age.
template <IAgeEntity E>
int AddDay(E& entity) {
    // Without Age the count starts at 0, otherwise it goes one up, so two calls on one entity give
    // 0 and then 1.
    const int days = entity.HasAge() ? entity.Age().Value.days + 1 : 0;
    entity.ReplaceAge(AgeDate{days});
    return days;
}

TEST(GeneratedModel, SharedInterfacesServeEveryEntityClassWithTheComponent) {
    TownContext towns;
    WorldContext worlds;
    TownEntity& town = towns.CreateEntity();
    WorldEntity& world = worlds.CreateEntity();
    AddDay(town);
    EXPECT_EQ(AddDay(town), 1);
    EXPECT_EQ(AddDay(world), 0);
    // Items have no Age, so the concept must reject them; AddDay on an item then fails to compile
    // instead of failing at run time.
    static_assert(!IAgeEntity<ItemEntity>);
}

}  // namespace
}  // namespace terrarch::tools::test
