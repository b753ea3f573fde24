// Capture of the live world into a whole-world record and apply of a record to a fresh world: which
// entities are captured, the marks of applied ones, identities after an apply, the check that refuses a
// record before anything of it is applied, and the record pools.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/core/general_utils.hpp"
#include "game/persistence/bytes/byte_reader.hpp"
#include "game/persistence/bytes/byte_writer.hpp"
#include "game/persistence/world/state_pools.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "tests/game/persistence/capture_world.hpp"

namespace terrarch::persistence {
namespace {

using data::EObjectType;
using ecs::core::Uid;
using ecs::core::UidGenerator;
using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using testing::CaptureWorld;

/// Records back to their pool when the test ends.
struct Pooled {
    // Declare a Pooled after its world: locals are destroyed in reverse order, so the record goes
    // back while the pool still exists. A copy would return the same record twice.
    CaptureWorld& world;
    GameState* state;
    ~Pooled() { world.Pool().Despawn(state); }
    GameState& operator*() const { return *state; }
    GameState* operator->() const { return state; }
};

template <typename TState>
std::int32_t FreeCount(CaptureWorld& world) {
    auto& pool = world.Resolve<core::IPool<std::unique_ptr<TState>>>();
    // A cast to a reference throws std::bad_cast if another kind of pool is installed, so the test
    // fails instead of reading a wrong count.
    return dynamic_cast<core::AQuickerMemoryPool<std::unique_ptr<TState>>&>(pool).FreeCount();
}

std::vector<std::uint8_t> StateBytes(const GameState& state) {
    ByteWriter writer;
    // ToByte hands back a sequence of steps, and the bytes are complete only after it has been
    // enumerated to the end.
    StepSequence steps = state.ToByte(writer);
    core::EnumerateExtensions::Enumerate(steps);
    return writer.ToArray();
}

/// A little of everything: two settlements, units, plants, buildings, items, effects and the world info.
void Populate(CaptureWorld& w) {
    // The refusal tests below depend on these Uids and this order: settlements 1 and 2, units 10
    // to 12, plants 20 and 21, buildings 30 and 31, item 40, effect 50. For example, Units[2] is
    // the wolf and Settlements[1] holds Uid 2.
    auto& info = w.Info();
    info.AddDeaths(3);
    info.AddAge(ecs::core::AgeDate(40, 0, 0));
    auto& village = w.Settlement(1);
    village.AddName("Eldor");
    village.AddLeader(Uid(10));
    village.AddRace(data::ERaceType::Human);
    village.AddMaterialIndex(2);
    village.AddCenterPosition(core::Vector2Short(3, 3));
    village.AddWalkways(std::make_shared<std::vector<std::shared_ptr<world::settlements::Walkway>>>(
        std::vector{std::make_shared<world::settlements::Walkway>(
            std::vector<core::Vector2Short>{{1, 1}, {1, 2}}, Uid(10), Uid(20))}));
    village.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<world::settlements::GardenBedArea>>>(
        std::vector{std::make_shared<world::settlements::GardenBedArea>(core::RectPoints(4, 4, 2, 2))}));
    // The second settlement has empty lists and none of the optional parts, so absent values pass
    // through the same tests as present ones.
    auto& camp = w.Settlement(2);
    camp.AddWalkways(std::make_shared<std::vector<std::shared_ptr<world::settlements::Walkway>>>());
    camp.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<world::settlements::GardenBedArea>>>());
    for (std::int32_t i = 0; i < 3; ++i) {
        auto& unit = w.Unit(10 + i, i == 2 ? EObjectType::Wolf : EObjectType::Human);
        unit.AddPosition({1.0f + i, 2.5f});
        unit.AddHealth(50 + i);
        unit.AddName("Unit " + std::to_string(i));
        // The wolf, i = 2, stays without a settlement, which covers the absent case.
        if (i < 2) unit.AddInSettlement(Uid(1));
    }
    w.Plant(20).AddPosition({5.0f, 5.0f});
    w.Plant(21, EObjectType::Wheat).AddLevel(2);
    auto& hut = w.Building(30);
    hut.AddInSettlement(Uid(1));
    // A progress of 0 is present, and must not come back as an absent one.
    hut.AddProgress(0);
    hut.AddPosition({4.0f, 4.0f});
    w.Building(31, EObjectType::Volcano);
    w.Item(40, data::EItemType::Wood, 12).AddOwner(Uid(10));
    w.Effect(50, data::EEffectType::Plague).AddNextTick(1.5f);
}

TEST(StateAccess, AWorldRoundTripsThroughItsBytesIntoAFreshWorld) {
    CaptureWorld live;
    Populate(live);
    Pooled saved{live, live.Capture()};
    const std::vector<std::uint8_t> bytes = StateBytes(*saved);

    // Side 0 leaves the map to come from the record alone.
    CaptureWorld loaded(0);
    Pooled read{loaded, loaded.Pool().Spawn()};
    ByteReader reader(bytes);
    read->FromByte(reader);
    loaded.Access().ReadState(*read);

    EXPECT_TRUE(loaded.map.IsLoaded());
    EXPECT_EQ(loaded.map.GetState(), live.map.GetState());
    // The capture skips objects without a link, and an apply does not add one; without this loop
    // the second capture would hold no units, plants or buildings.
    for (GameEntity* e :
         loaded.contexts.Game().Entities())  // as the view systems do for instantiated objects
        e->AddLink(&loaded.view);
    Pooled again{loaded, loaded.Capture()};
    // Checks the count first, so that two empty records cannot pass as equal.
    EXPECT_EQ(again->Units.size(), 3u);
    EXPECT_EQ(*again, *saved);
    // Equal bytes also show that the records kept their order.
    EXPECT_EQ(StateBytes(*again), bytes);
}

TEST(StateAccess, TheCaptureTakesLinkedLiveObjectsOnly) {
    CaptureWorld w;
    // For each kind the first entity is complete and the others each lack one condition, so a
    // wrong capture points at the condition that was ignored. Settlements, items and effects have
    // no link case, and an item must also have an amount.
    w.Unit(1);
    w.Unit(2).RemoveLink();
    w.Unit(3).IsDestroyed(true);
    w.Plant(4);
    w.Plant(5).RemoveLink();
    w.Plant(6).IsDestroyed(true);
    w.Building(7);
    w.Building(8).RemoveLink();
    w.Building(9).IsDestroyed(true);
    w.Settlement(10);
    w.Settlement(11).IsDestroyed(true);
    w.Item(12, data::EItemType::Stone, 1);
    w.Item(13, data::EItemType::Stone, 1).IsDestroyed(true);
    w.Item(14, data::EItemType::Stone, 1).RemoveAmount();
    w.Effect(15, data::EEffectType::Burning);
    w.Effect(16, data::EEffectType::Burning).IsDestroyed(true);

    Pooled s{w, w.Capture()};
    const auto uids = [](const auto& records) {
        std::vector<std::int32_t> out;
        for (const auto& r : records)
            out.push_back(static_cast<std::int32_t>(r->Uid));
        return out;
    };
    EXPECT_EQ(uids(s->Units), std::vector<std::int32_t>{1});
    EXPECT_EQ(uids(s->Plants), std::vector<std::int32_t>{4});
    EXPECT_EQ(uids(s->Buildings), std::vector<std::int32_t>{7});
    EXPECT_EQ(uids(s->Settlements), std::vector<std::int32_t>{10});
    EXPECT_EQ(uids(s->Items), std::vector<std::int32_t>{12});
    EXPECT_EQ(uids(s->Effects), std::vector<std::int32_t>{15});
}

TEST(StateAccess, TheWorldRecordKeepsItsResetValuesWithoutAnInfoEntityAndRefusesTwo) {
    CaptureWorld w;
    {
        // The inner block returns this record to its pool before the world is changed for the next
        // capture.
        Pooled s{w, w.Capture()};
        EXPECT_EQ(*s->WorldState, WorldState{});
    }
    w.Info().AddDeaths(4);
    {
        Pooled s{w, w.Capture()};
        EXPECT_EQ(s->WorldState->Deaths, 4);
    }
    w.contexts.World().CreateEntity().AddDeaths(1);  // not the Info entity: not captured
    {
        Pooled s{w, w.Capture()};
        EXPECT_EQ(s->WorldState->Deaths, 4);
    }
    // Info() makes a new entity on each call, so the world now has two of them.
    w.Info();
    // Spawned by hand and not through Capture, so the test still holds the pointer and can return
    // it after WriteState throws.
    GameState* state = w.Pool().Spawn();
    try {
        w.Access().WriteState(*state);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[ASingleEntityAccess] Has more one entity.");
    }
    w.Pool().Despawn(state);
}

TEST(StateAccess, AnApplyMakesOneEntityPerRecordInOrderAndMarksThemOnceAllExist) {
    CaptureWorld live;
    // Deliberately unsorted numbers: the order expected below is that of the records, not of the
    // Uids.
    for (std::int32_t uid : {5, 3, 9})
        live.Unit(uid);
    live.Plant(20);
    live.Building(30);
    live.Effect(50, data::EEffectType::Blessing);
    Pooled saved{live, live.Capture()};

    CaptureWorld loaded(0);
    auto& game = loaded.contexts.Game();
    std::vector<std::int32_t> createdWhenMarked;
    auto& loadedGroup = game.GetGroup(GameMatcher::Loaded());
    auto marked =
        loadedGroup.OnEntityAdded().Add([&](engine::ecs::GroupBase&, engine::ecs::Entity&, int, auto*) {
            // Notes how many entities exist at the moment one gets its Loaded mark. A 1 here would
            // mean that a unit was marked before the other units were made.
            createdWhenMarked.push_back(static_cast<std::int32_t>(game.Count()));
        });
    loaded.Access().ReadState(*saved);

    std::vector<std::int32_t> order;
    for (GameEntity* e : game.Entities()) {
        order.push_back(static_cast<std::int32_t>(e->Uid().Value));
        EXPECT_TRUE(e->IsInstantiated() && e->IsLoaded());
        EXPECT_TRUE(e->IsUnit() == core::ObjectUtils::IsUnit(e->ObjectType().Value));
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{5, 3, 9, 20, 30}));
    // the three units are all there before the first is marked; then the plant, then the building
    EXPECT_EQ(createdWhenMarked, (std::vector<std::int32_t>{3, 3, 3, 4, 5}));
    EXPECT_TRUE(game.GetEntityWithUid(Uid(20))->IsPlant());
    EXPECT_TRUE(game.GetEntityWithUid(Uid(30))->IsBuilding());
    EXPECT_TRUE(loaded.contexts.Effect().GetEntityWithUid(Uid(50))->IsApply());
    // The live world had no Info entity, yet the apply makes one and marks it.
    auto* info = loaded.contexts.World().InfoEntity();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsContextLoaded());
}

TEST(StateAccess, AfterAnApplyNoNewIdentityIsALoadedEntitysOrTilesOne) {
    CaptureWorld live(8, 1);  // tiles 1..64
    std::set<std::int32_t> loadedIds;
    for (std::int32_t i = 1; i <= 64; ++i)
        loadedIds.insert(i);
    for (std::int32_t uid : {65, 70, 2000}) {
        // The group's Uid belongs to no entity of its own, only to this reference, but it must be
        // kept from reuse as well. Group 66 is also the settlement's Uid below, and the set holds
        // it once.
        live.Unit(uid).AddUnitGroup(Uid(uid + 1));
        loadedIds.insert(uid);
        loadedIds.insert(uid + 1);
    }
    live.Settlement(66);
    live.Item(67, data::EItemType::Fish, 3);
    live.Effect(68, data::EEffectType::Hunger);
    live.Plant(69);
    live.Building(75);
    loadedIds.insert({66, 67, 68, 69, 75});
    Pooled saved{live, live.Capture()};

    CaptureWorld loaded(0);  // the identity sequence starts over, as in a new scene
    loaded.Access().ReadState(*saved);
    // Even a generator that hands out the lowest free numbers gets well past the dense range, 1 to
    // 75, in 300 draws.
    for (int i = 0; i < 300; ++i) {
        const auto next = static_cast<std::int32_t>(UidGenerator::Next());
        ASSERT_FALSE(loadedIds.contains(next)) << next;
    }
}

/// One fault each; the world it is applied to must stay as it was.
struct Fault {
    const char* name;
    // A plain function pointer, so the lambdas that fill it cannot capture anything.
    void (*spoil)(GameState&);
    const char* reason;  // found in the refusal's text
};

class RefusedRecord : public ::testing::TestWithParam<Fault> {};

TEST_P(RefusedRecord, IsRefusedBeforeAnythingIsApplied) {
    CaptureWorld live;
    Populate(live);
    Pooled saved{live, live.Capture()};
    GetParam().spoil(*saved);

    // The target has its own map, with tile Uids from 500, and one unit, so a record that was
    // partly applied would show against these contents.
    CaptureWorld target(4, 500);
    target.Unit(600).AddHealth(1);
    const world::map::MapState mapBefore = target.map.GetState();
    // Taken after the target is built, so it counts what that reserved. A refused record must not
    // reserve any identities either.
    const auto sequenceBefore = UidGenerator::ReservedUids().size();
    try {
        target.Access().ReadState(*saved);
        // FAIL returns from the test, so the comparisons below run only after a refusal.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(target.map.GetState(), mapBefore);
    EXPECT_EQ(target.contexts.Game().Count(), 1u);
    EXPECT_EQ(target.contexts.Settlement().Count(), 0u);
    EXPECT_EQ(target.contexts.World().Count(), 0u);
    EXPECT_EQ(target.contexts.Item().Count(), 0u);
    EXPECT_EQ(target.contexts.Effect().Count(), 0u);
    EXPECT_EQ(UidGenerator::ReservedUids().size(), sequenceBefore);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each fault spoils one field of the world made by Populate, so the expected reason names that
// field's record. The names become test names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    StateAccess, RefusedRecord,
    ::testing::Values(
        Fault{"OddSide", [](GameState& s) { s.MapState->Width = 7; }, "MapState: sides 7 x 8"},
        Fault{"NoWorldRecord", [](GameState& s) { s.WorldState.reset(); }, "the world record is absent"},
        Fault{"UnknownTileType",
              [](GameState& s) { s.MapState->TileTypes[3] = static_cast<data::ETileType>(200); },
              "TileTypes: tile index 3"},
        Fault{"EmptyIdentity", [](GameState& s) { s.Plants[1]->Uid = Uid::Empty; },
              "Plants[1]: the identity is empty"},
        Fault{"SharedIdentity", [](GameState& s) { s.Effects[0]->Uid = s.Settlements[1]->Uid; },
              "Effects[0]: Uid #2 is held by another record"},
        Fault{"PlantAsUnit", [](GameState& s) { s.Units[2]->ObjectType = EObjectType::Tree; },
              "Units[2]: the object type 4 is not a unit"},
        Fault{"UnitAsBuilding", [](GameState& s) { s.Buildings[0]->ObjectType = EObjectType::Pig; },
              "Buildings[0]: the object type 201 is not a building"},
        Fault{"UndeclaredPlant", [](GameState& s) { s.Plants[0]->ObjectType = static_cast<EObjectType>(9); },
              "Plants[0]: the object type 9 is not a plant"},
        Fault{"UndeclaredItem", [](GameState& s) { s.Items[0]->ItemType = static_cast<data::EItemType>(13); },
              "Items[0]: the item type 13 is not a declared member"},
        Fault{"UndeclaredEffect",
              [](GameState& s) { s.Effects[0]->EffectType = static_cast<data::EEffectType>(-1); },
              "Effects[0]: the effect type -1"},
        Fault{"UndeclaredRace",
              [](GameState& s) { s.Settlements[0]->Race = static_cast<data::ERaceType>(77); },
              "Settlements[0]: the race 77"},
        Fault{"NaNPosition",
              [](GameState& s) {
                  // NaN compares false with any bound, so a check for values outside the range
                  // would let it through; it has a refusal of its own.
                  s.Units[0]->Position = engine::scene::Vector2{kNaN, 1.0f};
              },
              "Units[0]: the position is not finite"},
        Fault{"OffTheMap",
              [](GameState& s) {
                  // The edge of a map of side 8 is at 7.5, so 7.6 is just past it.
                  s.Buildings[0]->Position = engine::scene::Vector2{1.0f, 7.6f};
              },
              "Buildings[0]: the position (1, 7.6) lies off the 8 x 8 map"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(StateAccess, PositionsAtTheMapsEdgesAreAccepted) {
    CaptureWorld live;
    // Both limits are inclusive: a map of side 8 reaches from -0.5 to 7.5 on each axis, half a
    // tile beyond the first and last whole coordinates.
    live.Unit(1).AddPosition({-0.5f, -0.5f});
    live.Unit(2).AddPosition({7.5f, 7.5f});
    Pooled saved{live, live.Capture()};
    CaptureWorld loaded(0);
    EXPECT_NO_THROW(loaded.Access().ReadState(*saved));
    EXPECT_EQ(loaded.contexts.Game().Count(), 2u);
}

TEST(StateAccess, TheInstallersPoolsPreCreateTheirRecordsAndTakeThemAllBack) {
    CaptureWorld w;
    EXPECT_EQ(FreeCount<UnitState>(w), 500);
    EXPECT_EQ(FreeCount<PlantState>(w), 500);
    EXPECT_EQ(FreeCount<EffectState>(w), 500);
    EXPECT_EQ(FreeCount<ItemState>(w), 500);
    EXPECT_EQ(FreeCount<BuildingState>(w), 50);
    EXPECT_EQ(FreeCount<SettlementState>(w), 10);
    EXPECT_EQ(FreeCount<WorldState>(w), 10);

    Populate(w);
    GameState* state = w.Capture();
    // The three units of Populate are out of the pool, 500 - 3 = 497, and the single world record
    // leaves 9 of 10.
    EXPECT_EQ(FreeCount<UnitState>(w), 497);
    EXPECT_EQ(FreeCount<WorldState>(w), 9);
    w.Pool().Despawn(state);
    // The pool keeps the object after Despawn, so it can still be looked at here: its lists are
    // empty and its map and world records are gone. The next Spawn supplies those two again.
    EXPECT_TRUE(state->Units.empty() && state->Settlements.empty() && state->Items.empty());
    EXPECT_EQ(state->MapState, nullptr);
    EXPECT_EQ(state->WorldState, nullptr);
    EXPECT_EQ(FreeCount<UnitState>(w), 500);
    EXPECT_EQ(FreeCount<SettlementState>(w), 10);
    EXPECT_EQ(FreeCount<WorldState>(w), 10);

    // a record read from a file gives its records to the pools too, reset
    GameState* read = w.Pool().Spawn();
    EXPECT_NE(read->MapState.get(), nullptr);
    EXPECT_EQ(*read->WorldState, WorldState{});
    // This record was never in the pool, yet Despawn hands it over with the rest, so the free
    // count grows beyond the 500 made at the start.
    auto extra = std::make_unique<UnitState>();
    extra->Health = 5;
    read->Units.push_back(std::move(extra));
    w.Pool().Despawn(read);
    EXPECT_EQ(FreeCount<UnitState>(w), 501);
}

TEST(StateAccess, ACaptureNeedsAFreshRecordWithItsMapAndWorldRecords) {
    CaptureWorld w;
    w.Unit(1);
    // A GameState made directly has no map or world record, unlike one from the pool, and the
    // capture refuses it.
    GameState bare;
    EXPECT_THROW(w.Access().WriteState(bare), std::invalid_argument);
    Pooled used{w, w.Capture()};
    EXPECT_THROW(w.Access().WriteState(*used), std::invalid_argument);  // would hold unit 1 twice
    // The refusal comes before anything is added, so the record still holds its one unit.
    EXPECT_EQ(used->Units.size(), 1u);
}

}  // namespace
}  // namespace terrarch::persistence
