// The generated Game context: its component indices and names, accessors, flags, listener lists,
// copies, lookup and matchers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/errors.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/item_components.hpp"

namespace terrarch::ecs::generated {
namespace {

using engine::ecs::Entity;
using engine::ecs::IComponent;

// The Game context's component names in index order, as the catalogue fixes them.
const std::vector<std::string> kGameComponents = {"AccuracyAddedListener",
                                                  "ColorAddedListener",
                                                  "ColorRemovedListener",
                                                  "CurrentAnimationAddedListener",
                                                  "DamageAddedListener",
                                                  "DamagedAddedListener",
                                                  "DeadAddedListener",
                                                  "DefaultMaterialAddedListener",
                                                  "DefenceAddedListener",
                                                  "DodgeAddedListener",
                                                  "DestroyAfterTime",
                                                  "Destroyed",
                                                  "Link",
                                                  "Name",
                                                  "Owner",
                                                  "Position",
                                                  "SpriteIndex",
                                                  "Uid",
                                                  "Action",
                                                  "Brain",
                                                  "Memory",
                                                  "MoveEndPoint",
                                                  "MoveEndTime",
                                                  "PlanedBuilding",
                                                  "PlanedHarvest",
                                                  "Task",
                                                  "WaitAction",
                                                  "ProduceProgress",
                                                  "Progress",
                                                  "Color",
                                                  "DefaultMaterial",
                                                  "Building",
                                                  "Damaged",
                                                  "Dead",
                                                  "Herbivorous",
                                                  "Instantiated",
                                                  "Interacted",
                                                  "Loaded",
                                                  "MovingToGameEntity",
                                                  "MovingToTile",
                                                  "Plant",
                                                  "Predator",
                                                  "Swimming",
                                                  "TileCover",
                                                  "Unit",
                                                  "Upgradable",
                                                  "InSettlement",
                                                  "LastLevelChange",
                                                  "Level",
                                                  "Look",
                                                  "MapPosition",
                                                  "Material",
                                                  "ObjectType",
                                                  "Path",
                                                  "BushSpread",
                                                  "ForestSpread",
                                                  "GardenBedSpread",
                                                  "Growing",
                                                  "SandSpread",
                                                  "SnowSpread",
                                                  "Bush",
                                                  "Tree",
                                                  "Sprite",
                                                  "Accuracy",
                                                  "Age",
                                                  "AttackTarget",
                                                  "CurrentAnimation",
                                                  "Damage",
                                                  "Defence",
                                                  "Dodge",
                                                  "EndPoint",
                                                  "Experience",
                                                  "Friends",
                                                  "HarvestItem",
                                                  "Health",
                                                  "Hunger",
                                                  "Inside",
                                                  "Kills",
                                                  "MaxHealth",
                                                  "MaxHunger",
                                                  "NextLevelExperience",
                                                  "RangeView",
                                                  "Speed",
                                                  "Target",
                                                  "UnitGroup",
                                                  "UnitSpritePack",
                                                  "UnitType",
                                                  "Vision",
                                                  "Race",
                                                  "ExperienceAddedListener",
                                                  "FriendsAddedListener",
                                                  "GameAgeAddedListener",
                                                  "GameAnyOwnerAddedListener",
                                                  "GameDestroyedAddedListener",
                                                  "GameNameAddedListener",
                                                  "HealthAddedListener",
                                                  "HungerAddedListener",
                                                  "InSettlementAddedListener",
                                                  "InsideAddedListener",
                                                  "KillsAddedListener",
                                                  "LevelAddedListener",
                                                  "LookAddedListener",
                                                  "MaterialAddedListener",
                                                  "MaterialRemovedListener",
                                                  "MaxHealthAddedListener",
                                                  "MaxHungerAddedListener",
                                                  "NextLevelExperienceAddedListener",
                                                  "ObjectTypeAddedListener",
                                                  "PositionAddedListener",
                                                  "ProduceProgressAddedListener",
                                                  "ProgressAddedListener",
                                                  "SpeedAddedListener",
                                                  "SpriteAddedListener",
                                                  "SwimmingAddedListener",
                                                  "SwimmingRemovedListener",
                                                  "UnitSpritePackAddedListener"};

// An index is simply a component's place in this list, and it also appears as a bare number in
// event handlers, matchers and copy calls. The list is not sorted as a whole, so one name added
// near the top shifts all those after it: a new entry before DestroyAfterTime would move Destroyed
// from 11 to 12. Comparing the whole vector reports such a shift.
TEST(GameModel, LookupHoldsTheCatalogueIndicesAndNames) {
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 116);
    EXPECT_EQ(std::vector<std::string>(GameComponentsLookup::ComponentNames.begin(),
                                       GameComponentsLookup::ComponentNames.end()),
              kGameComponents);
    // The named constants stand apart from the name table, so a correct table alone does not prove
    // them. The samples lie mostly where one run of names gives way to another: 9 and 10 where the
    // first listeners end, 88 and 89 where the later listeners begin, and 115, which must be
    // TotalComponents minus one.
    const std::vector<std::pair<int, int>> spots = {{GameComponentsLookup::AccuracyAddedListener, 0},
                                                    {GameComponentsLookup::DodgeAddedListener, 9},
                                                    {GameComponentsLookup::DestroyAfterTime, 10},
                                                    {GameComponentsLookup::Destroyed, 11},
                                                    {GameComponentsLookup::Uid, 17},
                                                    {GameComponentsLookup::WaitAction, 26},
                                                    {GameComponentsLookup::Building, 31},
                                                    {GameComponentsLookup::Upgradable, 45},
                                                    {GameComponentsLookup::Accuracy, 63},
                                                    {GameComponentsLookup::AttackTarget, 65},
                                                    {GameComponentsLookup::HarvestItem, 73},
                                                    {GameComponentsLookup::UnitType, 86},
                                                    {GameComponentsLookup::Race, 88},
                                                    {GameComponentsLookup::ExperienceAddedListener, 89},
                                                    {GameComponentsLookup::GameAnyOwnerAddedListener, 92},
                                                    {GameComponentsLookup::GameDestroyedAddedListener, 93},
                                                    {GameComponentsLookup::UnitSpritePackAddedListener, 115}};
    for (auto [constant, index] : spots)
        EXPECT_EQ(constant, index);
}

TEST(GameModel, ClassesMapToTheirIndices) {
    // Goes from index to class and back to index. This also rules out a class listed twice, since
    // the lookup gives one answer per class and could not match both places.
    for (int i = 0; i < GameComponentsLookup::TotalComponents; ++i) {
        EXPECT_EQ(GameComponentsLookup::GetComponentIndex(
                      *GameComponentsLookup::ComponentTypes[static_cast<std::size_t>(i)]),
                  i);
    }
    EXPECT_EQ(GameComponentsLookup::GetComponentIndex(typeid(DestroyedComponent)), 11);
    EXPECT_EQ(GameComponentsLookup::GetComponentIndex(typeid(RaceComponent)), 88);
    // A class that belongs to another context, here one of the Item context, gives -1 instead of
    // an exception. Callers have to test for it before they use the result as an index.
    EXPECT_EQ(GameComponentsLookup::GetComponentIndex(typeid(AmountComponent)), -1);
    // This overload takes a component object instead of a type and must agree with the table,
    // where MovingToTile stands at 39.
    EXPECT_EQ(GameComponentsLookup::GetComponentIndex(MovingToTile{}), 39);
}

TEST(GameModel, MatchersAreCachedAndPrintNames) {
    const engine::ecs::Matcher& accuracy = GameMatcher::Accuracy();
    // Compares addresses, not contents: the second call must hand back the very same matcher, so
    // code that asks for it again and again builds nothing new.
    EXPECT_EQ(&accuracy, &GameMatcher::Accuracy());
    EXPECT_EQ(accuracy.AllOfIndices(), std::vector<int>{63});
    EXPECT_EQ(accuracy.ToString(), "AllOf(Accuracy)");
    // AllOf is given a matcher here while NoneOf is given a plain index, and both end up in one
    // matcher. The text shows component names in place of numbers, so index 33 is printed as Dead.
    EXPECT_EQ(GameMatcher::AllOf({GameMatcher::Unit()}).NoneOf({GameComponentsLookup::Dead}).ToString(),
              "AllOf(Unit).NoneOf(Dead)");
}

// Writes an entity's component events down as text in the order they arrive, so a test can compare
// the whole history at once and notice an extra event as well as a missing one. The handlers
// capture this, so a recorder must stay where it was built: a copy's handlers would still write
// into the first object. The tests declare it after the context, so it is destroyed first.
struct Recorder {
    std::vector<std::string> events;
    // Holds what the three Add calls return for as long as the recorder lives.
    std::vector<engine::app::Connection> connections;
    explicit Recorder(Entity& e) {
        connections.push_back(e.OnComponentAdded().Add(
            [this](Entity&, int i, IComponent*) { events.push_back("added " + std::to_string(i)); }));
        // A replacement passes two component pointers where the other events pass one. Only the
        // index is noted, as the component objects may go back to a pool and be used again after
        // the event.
        connections.push_back(e.OnComponentReplaced().Add([this](Entity&, int i, IComponent*, IComponent*) {
            events.push_back("replaced " + std::to_string(i));
        }));
        connections.push_back(e.OnComponentRemoved().Add(
            [this](Entity&, int i, IComponent*) { events.push_back("removed " + std::to_string(i)); }));
    }
};

// Covers the three ways to touch a data component: Replace works on an empty or a filled slot, Add
// needs an empty one, and reading needs a filled one.
TEST(GameModel, DataAccessorsAddReplaceAndRefuseASecondAdd) {
    GameContext game;
    GameEntity& unit = game.CreateEntity();
    Recorder recorder(unit);
    unit.ReplaceHealth(4);  // replace on an empty slot adds
    unit.ReplaceHealth(5);
    // The refused add must leave no trace. The value stays at 5, and the history below holds just
    // the two entries from the Replace calls, both with Health's index 74.
    EXPECT_THROW(unit.AddHealth(9), engine::ecs::EntityAlreadyHasComponentException);
    EXPECT_EQ(unit.Health().Value, 5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"added 74", "replaced 74"}));

    // The comma operator runs the add first and takes the address afterwards. The order matters,
    // because UnitType() throws while the component is absent.
    const UnitTypeComponent* before = (unit.AddUnitType(EUnitType::Animal), &unit.UnitType());
    unit.ReplaceUnitType(EUnitType::Humanoid);
    // Replace puts another component object in the slot instead of writing into the present one.
    // The old object then lies at the back of the context's pool for that index, so a reference
    // taken before a Replace must not be read as the entity's current value.
    EXPECT_NE(&unit.UnitType(), before);
    EXPECT_EQ(game.Pools().Pool(GameComponentsLookup::UnitType).back(), before);

    EXPECT_FALSE(unit.HasAccuracy());
    // Reading an absent component throws; it does not yield a default value. Code that is unsure
    // asks the Has method first.
    EXPECT_THROW(unit.Accuracy(), engine::ecs::EntityDoesNotHaveComponentException);

    auto path = std::make_shared<std::vector<Vector2Int>>(std::vector<Vector2Int>{{1, 2}});
    unit.AddPath({0, 0}, {3, 3}, path);
    // The list is changed after it was handed over. The component stores the shared pointer and
    // not the points, so the path grows from one point to two without a Replace and without an
    // event. A caller that wants to reuse its list has to give the entity one of its own.
    path->push_back({3, 3});
    EXPECT_EQ(unit.Path().Path->size(), 2u);  // the caller's very list
}

// A flag carries no data of its own: it is either present in the slot or not. The setter compares
// the wanted state with the present one and adds or removes the component when they differ.
TEST(GameModel, FlagsShareOneObjectAndChangeOnlyWhenTheyDiffer) {
    GameContext game;
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    Recorder recorder(a);
    // Three calls and one event: the first sets Destroyed at index 11, the second asks for the
    // state already there, and the third clears a flag that was never set.
    a.IsDestroyed(true);
    a.IsDestroyed(true);
    a.IsDead(false);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"added 11"});

    a.IsDead(true);
    b.IsDead(true);
    // Both entities point at one component object, so nothing that belongs to a single entity can
    // be stored in it. Clearing the flag on one entity empties that entity's slot and must leave
    // the other's alone.
    EXPECT_EQ(a.GetComponent(GameComponentsLookup::Dead), b.GetComponent(GameComponentsLookup::Dead));
    a.IsDead(false);
    EXPECT_FALSE(a.IsDead());
    EXPECT_TRUE(b.IsDead());
}

// Registered by address. The tests keep it on the stack, so the lists cannot own it, and it has to
// outlive every call made through them.
class PositionListener final : public IPositionAddedListener {
  public:
    void OnPositionAdded(GameEntity&, Vector2 value) override { seen.push_back(value); }
    std::vector<Vector2> seen;
};

// Registering and removing change one shared list in place, while each change still raises an
// event on the entity. Code that reacts to a listener change therefore hears of it, although the
// list is the same one as before.
TEST(GameModel, ListenerListsKeepOneListAcrossRegistrations) {
    GameContext game;
    GameEntity& unit = game.CreateEntity();
    Recorder recorder(unit);
    PositionListener first, second;
    unit.AddPositionAddedListener(&first);
    // This copies the handle and not the elements. That is why the checks further down can read
    // later registrations and removals through it.
    const auto list = unit.PositionAddedListener().value;
    unit.AddPositionAddedListener(&second);
    // Registering a listener a second time is accepted and gives it a second place in the list.
    // Nothing filters duplicates.
    unit.AddPositionAddedListener(&first);
    EXPECT_TRUE(unit.PositionAddedListener().value.SharesWith(list));
    EXPECT_EQ(list, (std::vector<IPositionAddedListener*>{&first, &second, &first}));

    // One call takes out one entry, the earliest: first, second, first becomes second, first. The
    // true asks for the component to go once the list is empty; with two entries left it has no
    // effect yet.
    unit.RemovePositionAddedListener(&first, true);
    EXPECT_EQ(list, (std::vector<IPositionAddedListener*>{&second, &first}));
    // With false the component outlives its last listener. The list shrinks from two entries to
    // one and then to none, and the Has method still answers true.
    unit.RemovePositionAddedListener(&second, false);
    unit.RemovePositionAddedListener(&first, false);
    EXPECT_TRUE(unit.HasPositionAddedListener());  // an empty list stays
    // The listener is no longer in the list, and that is no error. The list is empty and the flag
    // is true, so this call is what finally removes the component.
    unit.RemovePositionAddedListener(&first, true);
    EXPECT_FALSE(unit.HasPositionAddedListener());
    const std::string i = std::to_string(GameComponentsLookup::PositionAddedListener);
    // Seven calls give seven events: the first registration adds, the next two replace, the three
    // removals that keep the component replace, and the last one removes. The final call does not
    // raise a replacement before the removal.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"added " + i, "replaced " + i, "replaced " + i, "replaced " + i,
                                        "replaced " + i, "replaced " + i, "removed " + i}));
}

// A component that returns to the pool keeps its list so that the storage can serve the next
// entity. This is allowed only while no other handle refers to that list, since its holder would
// otherwise see listeners of an unrelated entity appear in it.
TEST(GameModel, AFirstListenerTakesThePooledListOnlyWhenNothingElseHoldsIt) {
    GameContext game;
    PositionListener first, second;
    GameEntity& a = game.CreateEntity();
    a.AddPositionAddedListener(&first);
    a.AddPositionAddedListener(&second);  // two listeners: the list is a block on the heap
    // The two addresses identify the component object and the storage of its list. They are taken
    // while both listeners are registered and are only compared later, never read through.
    const auto* pooledComponent = &a.PositionAddedListener();
    const auto* pooledList = &*a.PositionAddedListener().value.begin();
    // The list is emptied in two steps, and the true in the second one sends the component back to
    // the pool.
    a.RemovePositionAddedListener(&first, false);
    a.RemovePositionAddedListener(&second, true);

    GameEntity& b = game.CreateEntity();
    b.AddPositionAddedListener(&second);
    // Stops the test if b did not receive the component that a gave up, as the comparison of the
    // list storage would then mean nothing.
    ASSERT_EQ(&b.PositionAddedListener(), pooledComponent);
    EXPECT_EQ(&*b.PositionAddedListener().value.begin(), pooledList) << "the pooled block is taken again";
    // Taking over the storage must not bring back its former contents: b has its own single
    // listener and none of those registered on a.
    EXPECT_EQ(b.PositionAddedListener().value, std::vector<IPositionAddedListener*>{&second});

    const auto held = b.PositionAddedListener().value;  // a list someone still holds is never handed on
    b.RemovePositionAddedListener(&second, true);
    GameEntity& c = game.CreateEntity();
    c.AddPositionAddedListener(&first);
    // The extra handle kept the old list in use, so c had to start a new one. The held list stays
    // empty although c has registered a listener, which shows that the two are separate.
    EXPECT_FALSE(c.PositionAddedListener().value.SharesWith(held));
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(c.PositionAddedListener().value, std::vector<IPositionAddedListener*>{&first});
}

// Components are copied in index order: Name at 13, Position at 15, Uid at 17. Name arrives,
// Position meets an occupied slot and throws, and Uid is never reached. Nothing is rolled back, so
// after a failure the receiver holds part of the source, and a caller that goes on has to reckon
// with that.
TEST(GameModel, CopyToFailsAtTheFirstComponentTheReceiverHasAndKeepsWhatWasCopied) {
    GameContext game;
    GameEntity& source = game.CreateEntity();
    GameEntity& target = game.CreateEntity();
    source.AddName("Ada");
    source.AddPosition({1, 2});
    source.AddUid(Uid{7});
    target.AddPosition({5, 5});
    try {
        source.CopyTo(target);
        FAIL() << "the copy must fail at Position";
    } catch (const engine::ecs::EntityAlreadyHasComponentException& e) {
        EXPECT_EQ(e.Index(), GameComponentsLookup::Position);
        EXPECT_EQ(e.Message(), "Cannot copy component 'Position' to " + target.ToString() + "!");
        EXPECT_EQ(e.Hint(),
                  "If replacement is intended, please call CopyTo() with `replaceExisting` set to true.");
    }
    EXPECT_EQ(target.Name().Value, "Ada");
    // The receiver's own position survives, because the copy fails before it writes to the slot.
    EXPECT_EQ(target.Position().Value, (Vector2{5, 5}));
    EXPECT_FALSE(target.HasUid());
}

// How deep a copy goes depends on the component. A memory list is duplicated, so the two entities
// can change theirs independently, while a listener list stays common to both.
TEST(GameModel, CopiesCloneMemoryAndPathButShareListenerLists) {
    GameContext game;
    GameEntity& source = game.CreateEntity();
    GameEntity& target = game.CreateEntity();
    PositionListener listener;
    source.AddMemory(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
    source.AddPositionAddedListener(&listener);
    source.IsTree(true);
    target.AddMemory(std::make_shared<std::vector<std::int32_t>>());

    // An explicit false is not the same as leaving the argument out. Without it, an occupied slot
    // makes the copy throw; with false, the receiver keeps its own component and the copy carries
    // on with the rest, here the tree flag and the listener list; with true, the source's
    // component takes the slot.
    source.CopyTo(target, false);
    EXPECT_TRUE(target.Memory().Value->empty());  // kept
    EXPECT_TRUE(target.IsTree());

    source.CopyTo(target, true);
    // The pointers differ while the contents match, so a number added to the copy's memory later
    // does not reach the source.
    EXPECT_NE(target.Memory().Value, source.Memory().Value);
    EXPECT_EQ(*target.Memory().Value, (std::vector<std::int32_t>{1, 2}));
    PositionListener later;
    // Registering on the copy also lengthens the source's list, from one listener to two. An
    // entity made by copying therefore has no listener list of its own.
    target.AddPositionAddedListener(&later);
    EXPECT_EQ(source.PositionAddedListener().value.size(), 2u);

    // The third argument limits the clone to the listed indices, so Memory stays behind although
    // the source has it.
    GameEntity& clone = game.CloneEntity(source, false, std::vector<int>{GameComponentsLookup::Tree});
    EXPECT_TRUE(clone.IsTree());
    EXPECT_FALSE(clone.HasMemory());
    std::vector<int> indices;
    // An empty selection means no components. It does not stand for all of them, and the clone
    // comes out bare.
    game.CloneEntity(source, true, {}).GetComponentIndices(indices);
    EXPECT_TRUE(indices.empty());
}

// The recorder is attached after the flag is set, so its history starts empty and anything in it
// would come from the copy calls.
TEST(GameModel, CopyingAFlagTheReceiverHasRaisesNothing) {
    GameContext game;
    GameEntity& target = game.CreateEntity();
    target.IsDestroyed(true);
    Recorder recorder(target);
    // The entity on which this is called is the receiver. The flag's shared object is already in
    // the slot, so there is nothing to change and no event to raise.
    target.CopyComponentTo(&GameEntity::SharedDestroyedComponent);
    // A null component is passed over quietly, and so is the one below, whose class has no index
    // in the Game context. Neither call throws.
    target.CopyComponentTo(nullptr);
    AmountComponent otherContext;
    target.CopyComponentTo(&otherContext);
    EXPECT_TRUE(recorder.events.empty());
}

// Each component writes its own text, and the forms follow no common pattern, so they are compared
// letter by letter. Parts such as a Uid or a position are printed through their own ToString,
// which keeps their format out of this test.
TEST(GameModel, TextForms) {
    GameContext game;
    GameEntity& e = game.CreateEntity();
    e.AddAccuracy(0.5f);
    e.AddTask(ETaskType::Idle);
    // The text turns the order of the arguments round: the task type is passed before the target
    // type but printed after it. PlanedBuilding does likewise, with the position passed before the
    // 2 and printed last.
    e.AddTarget(Uid{5}, ETaskType::Attacking, ETargetType::GameEntity);
    e.AddMemory(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{3, 1, 4}));
    e.AddPlanedBuilding(EObjectType::None, Vector2Short{3, 4}, 2);
    // A sprite component without a sprite is valid. It counts as present and must print the word
    // null instead of following the pointer.
    e.AddSprite(nullptr);
    e.AddName("Ada");
    e.IsTree(true);
    const std::vector<std::pair<int, std::string>> cases = {
        {GameComponentsLookup::Accuracy, "Accuracy: 0.5"},
        {GameComponentsLookup::Task, "TaskComponent: Idle"},
        {GameComponentsLookup::Target,
         "Target: " + Uid{5}.ToString() + " type: GameEntity task type: Attacking"},
        {GameComponentsLookup::Memory, "Memories: 3 1 4"},
        {GameComponentsLookup::PlanedBuilding, "PlanedBuilding: None, 2, " + Vector2Short{3, 4}.ToString()},
        {GameComponentsLookup::Sprite, "Sprite: null"},
        {GameComponentsLookup::Name, "Ecs.Common.Components.NameComponent"},
        {GameComponentsLookup::Tree, "IsTree"}};
    // The text is asked for through the component stored at the index, so a wrong index shows up
    // as the text of another component. The component's name is added to a failure to tell the
    // cases apart.
    for (const auto& [index, text] : cases)
        EXPECT_EQ(e.GetComponent(index)->ToString(), text) << GameComponentsLookup::ComponentNames[index];
}

}  // namespace
}  // namespace terrarch::ecs::generated
