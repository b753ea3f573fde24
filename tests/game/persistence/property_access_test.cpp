// The property-access lists: the order of component changes on apply, the four patterns (optional,
// required, kept-when-present, flag), names, ages, walkways and garden beds, identities, resets and the
// error line of a failing access.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/persistence/world/state_pools.hpp"
#include "game/persistence/world/state_property_accesses.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "tests/game/persistence/kept_garden_beds.hpp"

namespace terrarch::persistence {
namespace {

using data::EObjectType;
using ecs::core::AgeDate;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;
using world::settlements::GardenBedArea;
using world::settlements::Walkway;

/// The names of the components added to or replaced on `entity`, in order, while it lives.
template <typename TEntity>
class ChangeOrder {
  public:
    // Both handlers capture this, so the object must stay at one address while they are connected:
    // a copy or a move would leave them writing to the old one. Additions and replacements go into
    // the same list, so a component that is set twice shows up as two names.
    explicit ChangeOrder(TEntity& entity)
        : added_(entity.OnComponentAdded().Add(
              [this](engine::ecs::Entity&, int index, engine::ecs::IComponent*) { Note(index); })),
          replaced_(entity.OnComponentReplaced().Add([this](engine::ecs::Entity&, int index,
                                                            engine::ecs::IComponent*,
                                                            engine::ecs::IComponent*) { Note(index); })) {}
    const std::vector<std::string>& Names() const { return names_; }

  private:
    // The index is looked up in the entity type's own table, which is why the class is a template:
    // game, settlement, item, effect and world entities each bring their own ComponentsLookup.
    void Note(int index) { names_.emplace_back(TEntity::ComponentsLookup::ComponentNames[index]); }
    // Declared before the connections, so it exists before a handler can run and is destroyed
    // after both connections.
    std::vector<std::string> names_;
    engine::ecs::Connection added_;
    engine::ecs::Connection replaced_;
};

class PropertyAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The generator's state is static and outlives a test, so it is cleared on both sides:
        // numbers taken by an earlier test would change what Next() returns here, and ours must
        // not reach later tests.
        ecs::core::UidGenerator::Clear();
        for (auto* list : std::initializer_list<engine::di::IInitializable*>{
                 &settlements, &units, &plants, &buildings, &items, &effects, &worlds})
            list->Initialize();
    }
    void TearDown() override { ecs::core::UidGenerator::Clear(); }

    /// A unit record with every mapped field present.
    static UnitState FullUnit() {
        // Inside is left out on purpose, as no list maps it. The fractions (3.5, 4.25, 0.75,
        // 0.125) are exact in binary, so whole records can be compared with == after a round trip.
        UnitState u;
        u.Uid = Uid(7);
        u.ObjectType = EObjectType::HumanArcher;
        u.Position = engine::scene::Vector2{3.5f, 4.25f};
        u.Health = 90;
        u.Hunger = 12;
        u.Settlement = Uid(2);
        u.Level = 3;
        u.Name = "Arel";
        u.Defence = 5;
        u.Accuracy = 0.75f;
        u.Dodge = 0.125f;
        u.Kills = 4;
        u.Age = 400;
        u.Experience = 120;
        u.Friends = 6;
        u.SpriteIndex = 2;
        u.Dead = true;
        u.Owner = Uid(9);
        u.UnitGroup = Uid(11);
        return u;
    }

    // Each call makes a new bed object, so two results never share a bed. They still compare
    // equal, because record equality looks at the contents of the beds and not at their pointers;
    // the tests below rely on that.
    static SettlementState FullSettlement() {
        SettlementState s;
        s.Uid = Uid(2);
        s.Name = "Eldor";
        s.Leader = Uid(7);
        s.CenterPosition = core::Vector2Short(4, 5);
        s.Born = 10;
        s.Deaths = 3;
        s.Age = 40;
        s.MaterialIndex = 5;
        WalkwayState& w = s.Walkways.emplace_back();
        w.PlannedWalkwayCells = {{1, 1}, {1, 2}, {2, 2}};
        w.StartPointUid = Uid(20);
        w.EndPointUid = Uid(21);
        auto bed = std::make_shared<GardenBedArea>(core::RectPoints(2, 3, 4, 2));
        bed->CurrentIndex = 3;
        s.GardenBed.push_back(bed);
        s.Race = data::ERaceType::Human;
        return s;
    }

    ecs::core::Contexts contexts;
    ecs::core::Contexts
        loadedContexts;  // where captured records are applied: identities are unique per context
    // Must stay above settlements, whose initializer uses it: members are constructed in
    // declaration order and destroyed in reverse.
    testing::KeptGardenBeds keptBeds;
    SettlementStatePropertyAccess settlements{keptBeds};
    UnitStatePropertyAccess units;
    PlantStatePropertyAccess plants;
    BuildingStatePropertyAccess buildings;
    ItemStatePropertyAccess items;
    EffectStatePropertyAccess effects;
    WorldStatePropertyAccess worlds;
};

// The order compared is that of the access list, not of the record's fields: FullUnit sets Friends
// after Experience, yet Friends is applied before Defence. Each name appears once, so an apply
// touches each component a single time. Moving an entry in a list breaks this test.
TEST_F(PropertyAccessTest, ApplyChangesComponentsInEachListsOrder) {
    using Names = std::vector<std::string>;
    {
        GameEntity& e = contexts.Game().CreateEntity();
        ChangeOrder order(e);
        units.SetState(e, FullUnit());
        EXPECT_EQ(order.Names(),
                  (Names{"Uid", "ObjectType", "Position", "Health", "Hunger", "InSettlement", "Level", "Name",
                         "Friends", "Defence", "Accuracy", "Experience", "Kills", "Age", "Dodge",
                         "SpriteIndex", "Dead", "Owner", "UnitGroup"}));
    }
    {
        SettlementEntity& e = contexts.Settlement().CreateEntity();
        ChangeOrder order(e);
        settlements.SetState(e, FullSettlement());
        EXPECT_EQ(order.Names(), (Names{"Uid", "Name", "Leader", "CenterPosition", "Born", "Deaths", "Age",
                                        "Walkways", "GardenBed", "Race", "MaterialIndex"}));
    }
    {
        PlantState p;
        // Units, plants and buildings share the Game context, where identities must be unique, so
        // this block and the next use 30 and 31 beside the unit's 7.
        p.Uid = Uid(30);
        p.ObjectType = EObjectType::Palm;
        p.Position = engine::scene::Vector2{1, 2};
        p.SpriteIndex = 1;
        p.Level = 2;
        GameEntity& e = contexts.Game().CreateEntity();
        ChangeOrder order(e);
        plants.SetState(e, p);
        EXPECT_EQ(order.Names(), (Names{"Uid", "ObjectType", "Position", "SpriteIndex", "Level"}));
    }
    {
        BuildingState b;
        b.Uid = Uid(31);
        b.ObjectType = EObjectType::HumanHut;
        b.Settlement = Uid(2);
        b.Level = 1;
        b.Health = 50;
        // Zero is a value, not an absence: Progress is still expected among the applied names.
        b.Progress = 0;
        b.Position = engine::scene::Vector2{5, 5};
        b.SpriteIndex = 3;  // on no list
        GameEntity& e = contexts.Game().CreateEntity();
        ChangeOrder order(e);
        buildings.SetState(e, b);
        EXPECT_EQ(order.Names(),
                  (Names{"Uid", "InSettlement", "ObjectType", "Level", "Health", "Position", "Progress"}));
        EXPECT_FALSE(e.HasSpriteIndex());
    }
    {
        ItemState i;
        i.Uid = Uid(32);
        i.Owner = Uid(7);
        i.ItemType = data::EItemType::Wood;
        i.Amount = 30;
        auto& e = contexts.Item().CreateEntity();
        ChangeOrder order(e);
        items.SetState(e, i);
        EXPECT_EQ(order.Names(), (Names{"Uid", "Owner", "ItemType", "Amount"}));
    }
    {
        EffectState f;
        f.Uid = Uid(33);
        f.Owner = Uid(7);
        f.EffectType = data::EEffectType::Plague;
        f.NextTick = 1.5f;
        auto& e = contexts.Effect().CreateEntity();
        ChangeOrder order(e);
        effects.SetState(e, f);
        EXPECT_EQ(order.Names(), (Names{"Uid", "Owner", "EffectType", "NextTick"}));
    }
    {
        WorldState w;
        // The world record is applied without an identity; Deaths and Age are all its list sets.
        w.Deaths = 3;
        w.Age = 40;
        auto& e = contexts.World().CreateEntity();
        ChangeOrder order(e);
        worlds.SetState(e, w);
        EXPECT_EQ(order.Names(), (Names{"Deaths", "Age"}));
    }
}

TEST_F(PropertyAccessTest, AUnitRoundTripsEveryMappedFieldAndNeverTheInsideOne) {
    UnitState saved = FullUnit();
    // Set on the record to show that apply passes it by. Below, the entity gets a different one,
    // 51, to show that capture passes it by too.
    saved.Inside = Uid(50);
    GameEntity& e = contexts.Game().CreateEntity();
    units.SetState(e, saved);
    EXPECT_FALSE(e.HasInside());  // a loaded unit has no Inside from its record
    EXPECT_EQ(e.Level().Index, 3);
    EXPECT_EQ(e.InSettlement().Uid, Uid(2));
    EXPECT_TRUE(e.IsDead());

    e.AddInside(Uid(51));
    UnitState captured;
    units.GetState(e, captured);
    // Built afresh instead of reusing saved, which carries Inside 50 and so would not equal the
    // capture.
    UnitState expected = FullUnit();
    EXPECT_EQ(captured, expected);  // Inside stays absent
}

TEST_F(PropertyAccessTest, AnAbsentOptionalFieldIsLeftAbsentBothWays) {
    GameEntity& e = contexts.Game().CreateEntity();
    e.AddUid(Uid(7));
    e.AddObjectType(EObjectType::Pig);
    e.AddHealth(20);
    UnitState captured;
    units.GetState(e, captured);
    EXPECT_FALSE(captured.Hunger.has_value());
    EXPECT_FALSE(captured.Position.has_value());
    EXPECT_EQ(captured.Health, 20);
    // Dead is a plain bool with no absent state: an entity without the flag is captured as false,
    // and applying false leaves the flag off.
    EXPECT_FALSE(captured.Dead);

    GameEntity& loaded = loadedContexts.Game().CreateEntity();
    units.SetState(loaded, captured);
    EXPECT_FALSE(loaded.HasHunger());
    EXPECT_FALSE(loaded.HasPosition());
    EXPECT_FALSE(loaded.HasAge());
    EXPECT_FALSE(loaded.IsDead());
    EXPECT_EQ(loaded.Health().Value, 20);
}

TEST_F(PropertyAccessTest, ASettlementWithoutLeaderRaceOrMaterialGetsTheirZeroValues) {
    SettlementEntity& e = contexts.Settlement().CreateEntity();
    e.AddUid(Uid(3));
    SettlementState captured;
    captured.Leader = Uid(99);  // a capture leaves a missing component's field as it was
    settlements.GetState(e, captured);
    EXPECT_EQ(captured.Leader, Uid(99));
    // Without this reset the stale leader 99 would survive the next capture too, and would then be
    // applied to the loaded settlement. A reused record therefore has to be reset between
    // captures.
    settlements.Reset(captured);

    settlements.GetState(e, captured);
    SettlementEntity& loaded = loadedContexts.Settlement().CreateEntity();
    settlements.SetState(loaded, captured);
    // Asserted, not just expected, because the lines below read these components and must not run
    // if one is missing.
    ASSERT_TRUE(loaded.HasLeader() && loaded.HasRace() && loaded.HasMaterialIndex());
    EXPECT_EQ(loaded.Leader().Uid, Uid::Empty);
    EXPECT_EQ(loaded.Race().Value, data::ERaceType::None);
    EXPECT_EQ(loaded.MaterialIndex().Value, 0);
    // the lists are applied always: empty lists, not missing ones
    ASSERT_TRUE(loaded.HasWalkways() && loaded.HasGardenBed());
    EXPECT_TRUE(loaded.Walkways().Value->empty());
    EXPECT_TRUE(loaded.GardenBed().Value->empty());
}

TEST_F(PropertyAccessTest, AnEmptyNameIsNotApplied) {
    UnitState unit = FullUnit();
    // A name has no optional wrapper, so the empty string stands for absence: the component is not
    // added at all, rather than added with empty text.
    unit.Name.clear();
    GameEntity& u = contexts.Game().CreateEntity();
    units.SetState(u, unit);
    EXPECT_FALSE(u.HasName());

    SettlementState settlement = FullSettlement();
    settlement.Name.clear();
    SettlementEntity& s = contexts.Settlement().CreateEntity();
    settlements.SetState(s, settlement);
    EXPECT_FALSE(s.HasName());
}

TEST_F(PropertyAccessTest, AnAgeIsSavedAsItsDaysAndAppliedAsThatManyDays) {
    SettlementEntity& e = contexts.Settlement().CreateEntity();
    e.AddUid(Uid(3));
    // The arguments are days, months, years. With months of 30 days and years of 12 months this is
    // 10 + 30 + 360 = 400 days, and applying 400 splits it back into the same three parts.
    e.AddAge(AgeDate(10, 1, 1));
    SettlementState captured;
    settlements.GetState(e, captured);
    EXPECT_EQ(captured.Age, 400);

    SettlementEntity& loaded = loadedContexts.Settlement().CreateEntity();
    settlements.SetState(loaded, captured);
    const AgeDate age = loaded.Age().Value;
    EXPECT_EQ(age.TotalDays(), 400);
    EXPECT_EQ(age.Years(), 1);
    EXPECT_EQ(age.Month(), 1);
    EXPECT_EQ(age.Days(), 10);
}

TEST_F(PropertyAccessTest, WalkwaysAreRebuiltAndBedsAdoptedOnApplyAndCopiedOnCapture) {
    const SettlementState saved = FullSettlement();
    SettlementEntity& e = contexts.Settlement().CreateEntity();
    settlements.SetState(e, saved);

    const auto& walkways = *e.Walkways().Value;
    ASSERT_EQ(walkways.size(), 1u);
    EXPECT_EQ(walkways[0]->GetState(), saved.Walkways[0]);
    EXPECT_FALSE(walkways[0]->IsCompleted());  // a rebuilt walkway starts with no cell done
    ASSERT_EQ(e.GardenBed().Value->size(), 1u);
    // Compares pointers: the record and the settlement now share one bed, so a change made through
    // either is seen by both.
    EXPECT_EQ(e.GardenBed().Value->at(0), saved.GardenBed[0]);  // the record's own bed object

    SettlementState captured;
    settlements.GetState(e, captured);
    // Has to come before the changes below. The live bed is also saved's bed, so once its index is
    // 7 the two records would differ.
    EXPECT_EQ(captured, saved);
    // the converting thread reads the copies while the game changes its beds and walkways
    EXPECT_NE(captured.GardenBed[0], e.GardenBed().Value->at(0));
    e.GardenBed().Value->at(0)->CurrentIndex = 7;
    walkways[0]->PlannedWalkwayCells({{9, 9}});
    // Compared with the literal 3, since saved.GardenBed[0] is the live bed and reads 7 by now.
    // The walkway cells can still be compared with saved, because the record holds them by value.
    EXPECT_EQ(captured.GardenBed[0]->CurrentIndex, 3);
    EXPECT_EQ(captured.Walkways[0].PlannedWalkwayCells, saved.Walkways[0].PlannedWalkwayCells);
}

TEST_F(PropertyAccessTest, AResetRecordsCopiesServeTheNextCaptureButABedASettlementTookStaysItsOwn) {
    SettlementState applied = FullSettlement();
    SettlementEntity& e = contexts.Settlement().CreateEntity();
    settlements.SetState(e, applied);
    // This extra owner keeps the bed alive through the resets, so its address cannot be reused and
    // the pointer comparisons below stay meaningful.
    const std::shared_ptr<GardenBedArea> live = e.GardenBed().Value->at(0);
    settlements.Reset(applied);  // back to the pool: the bed is the settlement's now
    EXPECT_EQ(applied, SettlementState{});

    SettlementState first;
    settlements.GetState(e, first);
    // Also shows that resetting the applied record did not touch the settlement's bed, whose index
    // is still 3.
    EXPECT_EQ(first, FullSettlement());
    ASSERT_EQ(first.GardenBed.size(), 1u);
    EXPECT_NE(first.GardenBed[0], live);
    // A raw pointer, so the test does not become an owner of the copy. It is only compared, never
    // dereferenced.
    const GardenBedArea* const copy = first.GardenBed[0].get();
    settlements.Reset(first);

    // the settlement changed meanwhile: the next capture holds its new values in the copies given back
    live->CurrentIndex = 5;
    (*e.Walkways().Value)[0]->PlannedWalkwayCells({{3, 3}, {3, 4}, {4, 4}, {5, 4}});
    SettlementState second;
    settlements.GetState(e, second);
    ASSERT_EQ(second.GardenBed.size(), 1u);
    // The same object as in the first capture, refilled: its index is now 5, not the 3 it held
    // before. The walkway likewise goes from three cells to four, so nothing old may be left in a
    // reused copy.
    EXPECT_EQ(second.GardenBed[0].get(), copy);
    EXPECT_NE(second.GardenBed[0], live);
    EXPECT_EQ(second.GardenBed[0]->CurrentIndex, 5);
    ASSERT_EQ(second.Walkways.size(), 1u);
    EXPECT_EQ(second.Walkways[0].PlannedWalkwayCells,
              (std::vector<core::Vector2Short>{{3, 3}, {3, 4}, {4, 4}, {5, 4}}));
    EXPECT_EQ(second.Walkways[0].StartPointUid, Uid(20));
    EXPECT_EQ(second.Walkways[0].EndPointUid, Uid(21));
    EXPECT_EQ(live->CurrentIndex, 5);
}

TEST_F(PropertyAccessTest, AppliedIdentitiesAndBandsAreNeverHandedOutAgain) {
    UnitState unit = FullUnit();
    unit.Uid = Uid(1);
    unit.UnitGroup = Uid(3);
    GameEntity& e = contexts.Game().CreateEntity();
    units.SetState(e, unit);
    // After the clear, numbering starts at 1. The unit took 1 and its group took 3, so the
    // generator gives 2, skips 3 and gives 4. The unit's Settlement is also 2, yet 2 is handed
    // out: merely referring to a settlement reserves nothing.
    EXPECT_EQ(ecs::core::UidGenerator::Next(), Uid(2));
    EXPECT_EQ(ecs::core::UidGenerator::Next(), Uid(4));
}

TEST_F(PropertyAccessTest, ResetPutsEveryListedFieldBackAndThePoolClearsTheUnlistedOnes) {
    StatePool<UnitState, IUnitState> pool(1, units);
    pool.Initialize();
    std::unique_ptr<UnitState> record = pool.Spawn();
    // Assigns through the base, so only the IUnitState part is copied; Inside is set separately on
    // the next line.
    static_cast<IUnitState&>(*record) = FullUnit();
    record->Inside = Uid(5);  // as read from a file
    UnitState* const same = record.get();
    pool.Despawn(std::move(record));
    record = pool.Spawn();
    // Without the same object back, the comparison below would pass on a brand-new record and
    // prove nothing about clearing.
    ASSERT_EQ(record.get(), same);
    EXPECT_EQ(*record, UnitState{});  // every field absent or zero, Dead false, Inside absent

    SettlementState s = FullSettlement();
    settlements.Reset(s);
    EXPECT_EQ(s, SettlementState{});
    WorldState w;
    w.Deaths = 1;
    w.Age = 2;
    worlds.Reset(w);
    EXPECT_EQ(w, WorldState{});
}

// Unlike a unit's Hunger, which is simply left absent, a missing required component makes GetState
// throw. The type of the exception is left open.
TEST_F(PropertyAccessTest, ARequiredComponentMissingFailsTheCapture) {
    auto& item = contexts.Item().CreateEntity();
    item.AddUid(Uid(4));
    item.AddItemType(data::EItemType::Stone);
    ItemState captured;
    EXPECT_ANY_THROW(items.GetState(item, captured));  // no Amount

    auto& effect = contexts.Effect().CreateEntity();
    effect.AddEffectType(data::EEffectType::Burning);
    EffectState e;
    EXPECT_ANY_THROW(effects.GetState(effect, e));  // no Uid
}

/// Throws on apply, as a component's own check would.
template <typename TEntity, typename TState>
class ThrowingAccess final : public IPropertyAccess<TEntity, TState> {
  public:
    // The text comes back as the last part of the logged line, after "e: ".
    void SetObjectValue(TEntity&, const TState&) const override { throw std::runtime_error("refused"); }
    void SetPropertyValue(const TEntity&, TState&) const override {}
    void Reset(TState&) const override {}
};

TEST_F(PropertyAccessTest, AFailingApplyLogsTheEntityTheRecordAndTheErrorThenStops) {
    ItemStatePropertyAccess list;
    // The throwing access sits between two real ones, so the test can tell what ran before the
    // failure from what would have run after it. Amount is filled in the record, so its absence on
    // the entity can only mean its access was not reached.
    list.AddOriginator<UidPropertyAccess>()
        .AddOriginator<ThrowingAccess>()
        .AddOriginator<AmountPropertyAccess>();
    ItemState record;
    record.Uid = Uid(17);
    record.Amount = 30;
    std::vector<std::string> errors;
    auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(line);
    });
    auto& e = contexts.Item().CreateEntity();
    // The list logs the error and lets the exception go on to the caller with its type kept;
    // nothing is rolled back.
    EXPECT_THROW(list.SetState(e, record), std::runtime_error);
    ASSERT_EQ(errors.size(), 1u);
    // The entity's text is taken here, after the throw, and still matches the logged one, so the
    // entity must not change between logging and rethrowing.
    EXPECT_EQ(errors[0], "obj: " + e.ToString() + ", state: " + record.ToString() + ", e: refused");
    EXPECT_TRUE(e.HasUid());      // set before the failure, kept
    EXPECT_FALSE(e.HasAmount());  // after it, not run
}

}  // namespace
}  // namespace terrarch::persistence
