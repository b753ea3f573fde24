// Units by profession: the per-type map and the settlements' workers and warriors, their counts, the largest
// army, holding the units filed and letting go of them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"
#include "game/world/settlements/economy/mirel_value_by_type.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using Entry = UnitCountByType::Entry;
using Entries = std::vector<Entry>;

// Copies the map's range into a vector, so one EXPECT_EQ checks types, counts and order together.
// A slot that is not marked yields no entry.
Entries EntriesOf(const UnitCountByType& map) {
    Entries entries;
    for (const Entry& entry : map.Entries())
        entries.push_back(entry);
    return entries;
}

// Slots are addressed by type or by index, the index being the type less 200. Valid indexes are 0
// to 198 and Chicken sits at 0, so the test can write through one form and read through the other.
TEST(MirelValueByType, SlotsCoverTheTypesFrom200To398) {
    UnitCountByType map;
    EXPECT_TRUE(EntriesOf(map).empty());
    map.Set(198, 4);
    EXPECT_EQ(EntriesOf(map), (Entries{{static_cast<EObjectType>(398), 4}}));
    // Chicken is set after type 398 yet listed before it: entries come in slot order, not in the
    // order they were set.
    map.Set(EObjectType::Chicken, 7);
    EXPECT_EQ(EntriesOf(map), (Entries{{EObjectType::Chicken, 7}, {static_cast<EObjectType>(398), 4}}));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_TRUE(map.Has(0));
    EXPECT_EQ(map.Get(EObjectType::Chicken), 7);

    map.Set(EObjectType::Human, 0);  // a stored 0 is still marked
    EXPECT_TRUE(map.Has(EObjectType::Human));
    EXPECT_EQ(map.Count(), 3);
    map.Remove(EObjectType::Human);
    map.Remove(0);
    EXPECT_FALSE(map.Has(EObjectType::Chicken));
    // Reading a valid slot that is not marked gives 0 and does not throw, so Get alone cannot tell
    // a stored 0 from an absent type; Has can.
    EXPECT_EQ(map.Get(0), 0);
    EXPECT_EQ(map.Count(), 1);

    // These types fall outside the slots: 199 would be index -1, 399 index 199, 400 index 200 and
    // -1 index -201. Each must throw and leave the count as it was.
    for (const int type : {199, 399, 400, -1}) {
        EXPECT_THROW(map.Get(static_cast<EObjectType>(type)), std::out_of_range) << type;
        EXPECT_THROW(map.Set(static_cast<EObjectType>(type), 1), std::out_of_range) << type;
    }
    for (const int index : {-1, 199}) {
        EXPECT_THROW(map.Has(index), std::out_of_range) << index;
        EXPECT_THROW(map.Remove(index), std::out_of_range) << index;
    }
    EXPECT_EQ(map.Count(), 1);
}

// Member order matters: game is built from contexts, and members are destroyed in reverse, so the
// cache lets go of its units while the contexts that made them still exist. The two ids serve only
// as keys; no settlement entity is created for them.
struct ProfessionFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    Impls::SettlementUnitProfessionCache cache;
    const Uid a{201};
    const Uid b{202};

    // The unit has to carry its settlement before it is filed, since AddUnit takes the settlement
    // from the unit and not from an argument.
    GameEntity& Unit(EObjectType type, Uid settlement) {
        GameEntity& unit = game.CreateUnit(type, {0, 0}, 0);
        unit.AddInSettlement(settlement);
        return unit;
    }
    // Filing adds one retain to the 1 a new unit has, so a unit returned from here stands at 2
    // until the cache lets go of it.
    GameEntity& Joined(EObjectType type, Uid settlement, EUnitProfessionType profession) {
        GameEntity& unit = Unit(type, settlement);
        cache.AddUnit(unit, profession);
        return unit;
    }
};

TEST_F(ProfessionFixture, TwoHumansAndAnArcherAreTwoWorkersAndAWarriorOfTwoTypes) {
    // With the archer filed first the two orders differ: the counts follow the type's slot, Human
    // before HumanArcher, while the list of units follows the filing of professions, warriors
    // before workers.
    GameEntity& archer = Joined(EObjectType::HumanArcher, a, EUnitProfessionType::Warrior);
    GameEntity& first = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& second = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::Human, 2}, {EObjectType::HumanArcher, 1}}));
    EXPECT_EQ(cache.GetSettlementUnitsCount(a, EUnitProfessionType::Worker), 2);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a, EUnitProfessionType::Warrior), 1);
    EXPECT_EQ(cache.GetUnitsWithType(a, EUnitProfessionType::Worker), (GameEntities{&first, &second}));
    // profession after profession, in the order the settlement first had each
    EXPECT_EQ(cache.GetSettlementUnits(a), (GameEntities{&archer, &first, &second}));
    EXPECT_EQ(first.RetainCount(), 2);

    // nothing filed elsewhere
    EXPECT_TRUE(cache.GetSettlementUnitsCount(b).empty());
    EXPECT_EQ(cache.GetSettlementUnitsCount(b, EUnitProfessionType::Worker), 0);
    EXPECT_TRUE(cache.GetUnitsWithType(b, EUnitProfessionType::Warrior).empty());
    EXPECT_TRUE(cache.GetSettlementUnits(b).empty());
}

TEST_F(ProfessionFixture, TheSearchGivesTheFirstUnitTakenInTheListsOrderAndNoneWhereNoneIsTaken) {
    GameEntity& first = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& second = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& third = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    Joined(EObjectType::HumanArcher, a, EUnitProfessionType::Warrior);
    // After the removal below, the worker list is a hole, then second and third, both dead. So
    // second must be found because it stands first, not because it is the only match.
    second.IsDead(true);
    third.IsDead(true);
    cache.RemoveUnit(a, first, EUnitProfessionType::Worker);  // leaves a hole before the others
    const auto dead = [](const GameEntity& unit) { return unit.IsDead(); };
    const auto human = [](const GameEntity& unit) { return unit.ObjectType().Value == EObjectType::Human; };
    const auto anything = [](const GameEntity&) { return true; };
    const struct {
        Uid settlement;
        EUnitProfessionType profession;
        bool (*accept)(const GameEntity&);
        GameEntity* found;
    } cases[] = {
        {a, EUnitProfessionType::Worker, dead, &second},
        {a, EUnitProfessionType::Worker, anything, &second},
        {a, EUnitProfessionType::Warrior, human, nullptr},
        {a, EUnitProfessionType::Warrior, dead, nullptr},
        {b, EUnitProfessionType::Worker, anything, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cache.FindUnitWithType(c.settlement, c.profession, c.accept), c.found)
            << static_cast<std::int32_t>(c.settlement) << " " << static_cast<int>(c.profession);
        // the list's own first taken unit, as the copying query gives it
        GameEntity* listed = nullptr;
        // Taking the first accepted unit from the returned list checks that the search walks in
        // the same order as the list callers see.
        for (GameEntity* unit : cache.GetUnitsWithType(c.settlement, c.profession))
            if (!listed && c.accept(*unit)) listed = unit;
        EXPECT_EQ(listed, c.found);
    }
}

// The Human count runs 2, 1, then no entry. As the map keeps a stored 0 marked, the cache has to
// remove the slot at zero, or the list would still show {Human, 0}.
TEST_F(ProfessionFixture, RemovingUnitsUnmarksTheirTypeAtZeroAndDropsTheEmptySettlement) {
    GameEntity& first = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& second = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& archer = Joined(EObjectType::HumanArcher, a, EUnitProfessionType::Warrior);

    cache.RemoveUnit(a, first, EUnitProfessionType::Worker);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::Human, 1}, {EObjectType::HumanArcher, 1}}));
    EXPECT_EQ(first.RetainCount(), 1);
    cache.RemoveUnit(a, second, EUnitProfessionType::Worker);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::HumanArcher, 1}}));
    EXPECT_TRUE(cache.GetUnitsWithType(a, EUnitProfessionType::Worker).empty());
    cache.RemoveUnit(a, archer, EUnitProfessionType::Warrior);
    EXPECT_TRUE(cache.GetSettlementUnitsCount(a).empty());
    EXPECT_TRUE(cache.GetSettlementUnits(a).empty());
    EXPECT_EQ(cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior).Count, 0);
    EXPECT_EQ(archer.RetainCount(), 1);
}

TEST_F(ProfessionFixture, WhatWasNotFiledIsNotRemovedAndWhatCannotBeFiledIsNot) {
    GameEntity& worker = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& stranger = Unit(EObjectType::Human, a);
    // A unit can fail to match what is filed in three ways: never filed, filed under another
    // profession, or filed in another settlement. RemoveUnit throws for each and must leave counts
    // and retains alone, since a stray release would take away a hold that something else relies
    // on.
    EXPECT_THROW(cache.RemoveUnit(a, stranger, EUnitProfessionType::Worker), std::invalid_argument);
    EXPECT_THROW(cache.RemoveUnit(a, worker, EUnitProfessionType::Warrior), std::invalid_argument);
    EXPECT_THROW(cache.RemoveUnit(b, worker, EUnitProfessionType::Worker), std::invalid_argument);
    EXPECT_EQ(stranger.RetainCount(), 1);
    EXPECT_EQ(worker.RetainCount(), 2);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::Human, 1}}));

    GameEntity& homeless = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    EXPECT_THROW(cache.AddUnit(homeless, EUnitProfessionType::Worker), std::invalid_argument);
    // Type 400 would need index 200, past the last slot 198. The failed call must leave nothing
    // half done, neither a retain on the hut nor a warrior in the count.
    GameEntity& hut = Unit(EObjectType::HumanMainHut, a);  // type 400: no unit slot
    EXPECT_THROW(cache.AddUnit(hut, EUnitProfessionType::Warrior), std::out_of_range);
    EXPECT_EQ(hut.RetainCount(), 1);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a, EUnitProfessionType::Warrior), 0);

    cache.AddUnit(worker, EUnitProfessionType::Worker);  // again: counted and held once
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::Human, 1}}));
    EXPECT_EQ(worker.RetainCount(), 2);
}

TEST_F(ProfessionFixture, TheLargestArmyIsTheLaterOfEqualsAndNamesItsSettlement) {
    EXPECT_EQ(cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior).Uid, Uid::Empty);
    EXPECT_EQ(cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior).Count, 0);
    // After the loop a and b have three warriors each. b follows a both in filing and in id, and
    // it wins the tie.
    for (int i = 0; i < 3; ++i) {
        Joined(EObjectType::HumanArcher, a, EUnitProfessionType::Warrior);
        Joined(EObjectType::HumanHeavyWarrior, b, EUnitProfessionType::Warrior);
    }
    // This gives a four units in all against three for b. The tie still goes to b, since a worker
    // does not count towards the army.
    Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    const CountUnitInSettlementByProfession tie = cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior);
    EXPECT_EQ(tie.Uid, b);
    EXPECT_EQ(tie.Count, 3);
    EXPECT_EQ(tie.ProfessionType, EUnitProfessionType::Warrior);

    Joined(EObjectType::HumanArcher, a, EUnitProfessionType::Warrior);
    EXPECT_EQ(cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior).Uid, a);
    const CountUnitInSettlementByProfession workers = cache.GetMaxUnitsOfType(EUnitProfessionType::Worker);
    EXPECT_EQ(workers.Uid, a);
    EXPECT_EQ(workers.Count, 1);
}

TEST_F(ProfessionFixture, DisposeForgetsEveryUnitAndLetsGoOfIt) {
    GameEntity& worker = Joined(EObjectType::Human, a, EUnitProfessionType::Worker);
    GameEntity& warrior = Joined(EObjectType::HumanArcher, b, EUnitProfessionType::Warrior);
    cache.Dispose();
    EXPECT_EQ(worker.RetainCount(), 1);
    EXPECT_EQ(warrior.RetainCount(), 1);
    EXPECT_TRUE(cache.GetSettlementUnits(a).empty());
    EXPECT_TRUE(cache.GetSettlementUnitsCount(b).empty());
    EXPECT_EQ(cache.GetMaxUnitsOfType(EUnitProfessionType::Warrior).Count, 0);
    // filing starts afresh
    cache.AddUnit(worker, EUnitProfessionType::Worker);
    EXPECT_EQ(cache.GetSettlementUnitsCount(a), (Entries{{EObjectType::Human, 1}}));
}

TEST_F(ProfessionFixture, ACacheThatGoesLetsGoOfItsUnits) {
    GameEntity& worker = Unit(EObjectType::Human, a);
    {
        // The inner scope ends the cache's life while the unit lives on, so the count falling from
        // 2 to 1 shows that destruction alone releases units, with no call to Dispose.
        Impls::SettlementUnitProfessionCache gone;
        gone.AddUnit(worker, EUnitProfessionType::Worker);
        EXPECT_EQ(worker.RetainCount(), 2);
    }
    EXPECT_EQ(worker.RetainCount(), 1);
}

}  // namespace
}  // namespace terrarch::world::settlements

namespace terrarch::world::settlements {
namespace {

// The search for an idle unit, which is not made again while no unit can have turned idle, answers as
// the walk of the group does, through changes of brain, action and inside, a unit filed late and a
// replaced brain; each state is asked twice, so the second answer comes from what the first noted. A
// unit of a second context, which the cache does not hear, makes every search walk.
TEST_F(ProfessionFixture, TheSearchForAnIdleUnitFindsTheOneTheWalkFinds) {
    const auto file = [&](GameEntity& unit, EUnitProfessionType profession) { cache.AddUnit(unit, profession); };
    GameEntity& w1 = Unit(EObjectType::Human, a);
    GameEntity& w2 = Unit(EObjectType::Human, a);
    GameEntity& late = Unit(EObjectType::Human, a);
    GameEntity& soldier = Unit(EObjectType::HumanArcher, a);
    GameEntity& elsewhere = Unit(EObjectType::Human, b);
    file(w1, EUnitProfessionType::Worker);
    file(w2, EUnitProfessionType::Worker);
    file(soldier, EUnitProfessionType::Warrior);
    file(elsewhere, EUnitProfessionType::Worker);
    // A null brain is enough to be idle: what counts is that the component is there, not what it
    // holds. The unit stays out of the cache until the last step, so no search before then may
    // return it.
    late.AddBrain(nullptr);  // idle before it is filed
    elsewhere.AddBrain(nullptr);
    // This unit has a brain but acts through all the steps, so the searches in b keep answering
    // nullptr.
    elsewhere.AddAction(data::EActionType::HarvestTree);

    // Steps build on each other: a change is applied to the state the previous ones left. worker
    // names the idle worker expected in a after it, nullptr for none.
    const struct {
        const char* step;
        void (*change)(GameEntity& w1, GameEntity& w2, GameEntity& late, GameEntity& soldier);
        GameEntity* (*worker)(GameEntity& w1, GameEntity& w2, GameEntity& late);
    } steps[] = {
        {"nobody has a brain", [](GameEntity&, GameEntity&, GameEntity&, GameEntity&) {},
         [](GameEntity&, GameEntity&, GameEntity&) -> GameEntity* { return nullptr; }},
        {"w2 gets a brain", [](GameEntity&, GameEntity& w2, GameEntity&, GameEntity&) { w2.AddBrain(nullptr); },
         [](GameEntity&, GameEntity& w2, GameEntity&) { return &w2; }},
        {"w2 acts", [](GameEntity&, GameEntity& w2, GameEntity&, GameEntity&) { w2.AddAction(data::EActionType::HarvestTree); },
         [](GameEntity&, GameEntity&, GameEntity&) -> GameEntity* { return nullptr; }},
        {"w1 goes inside with a brain",
         [](GameEntity& w1, GameEntity&, GameEntity&, GameEntity& soldier) {
             // Inside comes before the brain, so w1 is at no moment idle in between; the other way
             // round it would be for an instant.
             w1.AddInside(Uid{9});
             w1.AddBrain(nullptr);
             // The soldier turns idle while no worker does, so an answer noted for one profession
             // must not serve for the other in the same settlement.
             soldier.AddBrain(nullptr);
         },
         [](GameEntity&, GameEntity&, GameEntity&) -> GameEntity* { return nullptr; }},
        {"w1 comes out", [](GameEntity& w1, GameEntity&, GameEntity&, GameEntity&) { w1.RemoveInside(); },
         [](GameEntity& w1, GameEntity&, GameEntity&) { return &w1; }},
        {"w1 acts", [](GameEntity& w1, GameEntity&, GameEntity&, GameEntity&) { w1.AddAction(data::EActionType::HarvestTree); },
         [](GameEntity&, GameEntity&, GameEntity&) -> GameEntity* { return nullptr; }},
        {"w2 stops", [](GameEntity&, GameEntity& w2, GameEntity&, GameEntity&) { w2.RemoveAction(); },
         [](GameEntity&, GameEntity& w2, GameEntity&) { return &w2; }},
        {"w2's brain replaced", [](GameEntity&, GameEntity& w2, GameEntity&, GameEntity&) { w2.ReplaceBrain(nullptr); },
         [](GameEntity&, GameEntity& w2, GameEntity&) { return &w2; }},
        {"w2 loses its brain", [](GameEntity&, GameEntity& w2, GameEntity&, GameEntity&) { w2.RemoveBrain(); },
         [](GameEntity&, GameEntity&, GameEntity&) -> GameEntity* { return nullptr; }},
        {"the idle unit is filed", [](GameEntity&, GameEntity&, GameEntity&, GameEntity&) {},
         [](GameEntity&, GameEntity&, GameEntity& late) { return &late; }},
    };
    for (const auto& s : steps) {
        s.change(w1, w2, late, soldier);
        // Only the last step expects late, so it is filed there, after that step's empty change.
        // No component changes at this point, which means filing itself has to prompt a new
        // search.
        if (s.worker(w1, w2, late) == &late) file(late, EUnitProfessionType::Worker);
        for (const Uid settlement : {a, b}) {
            for (const EUnitProfessionType profession : {EUnitProfessionType::Worker, EUnitProfessionType::Warrior}) {
                GameEntity* walked = cache.FindUnitWithType(settlement, profession, &ISettlementUnitProfessionCache::IsIdle);
                EXPECT_EQ(cache.FindIdleUnitWithType(settlement, profession), walked) << s.step;
                EXPECT_EQ(cache.FindIdleUnitWithType(settlement, profession), walked) << s.step << ", asked again";
            }
        }
        // Checks the walk itself against the expected unit, since the search and the walk could
        // agree and both be wrong.
        EXPECT_EQ(cache.FindUnitWithType(a, EUnitProfessionType::Worker, &ISettlementUnitProfessionCache::IsIdle),
                  s.worker(w1, w2, late))
            << s.step;
    }
    EXPECT_EQ(cache.FindIdleUnitWithType(a, EUnitProfessionType::Warrior), &soldier);

    ecs::core::Contexts other;
    ecs::core::Impls::GameUtils otherGame{other.Game()};
    GameEntity& stranger = otherGame.CreateUnit(EObjectType::Human, {0, 0}, 0);
    stranger.AddInSettlement(b);
    stranger.AddBrain(nullptr);
    // Acting when it is filed, the unit makes the first search below answer nullptr. That answer
    // must not be reused, because the change that outdates it never reaches the cache.
    stranger.AddAction(data::EActionType::HarvestTree);
    file(stranger, EUnitProfessionType::Worker);
    EXPECT_EQ(cache.FindIdleUnitWithType(b, EUnitProfessionType::Worker), nullptr);
    stranger.RemoveAction();  // unheard
    EXPECT_EQ(cache.FindIdleUnitWithType(b, EUnitProfessionType::Worker), &stranger);
    // The local context is destroyed at the end of this body, before the fixture's cache. The unit
    // has to leave first; otherwise the cache would go on holding a unit whose context is gone.
    cache.RemoveUnit(b, stranger, EUnitProfessionType::Worker);
}

}  // namespace
}  // namespace terrarch::world::settlements
