// The plant, unit-creation, eating and unit-upgrade work actions driven through real brains, and the
// settlement spawn service: tile after tile of a bed, births paid whole or not at all, meals that happen
// by chance and give uneaten food back, and upgrades that replace the unit only when the price is there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/random.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/bot/unit_work_actions.hpp"
#include "game/world/settlements/core/settlement_spawn_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/world/settlements/work_action_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using test::EActionType;
using test::EItemType;
using test::EObjectType;
using test::ETaskStatus;
using units::ETargetType;
using units::ETaskType;

// Two kinds of work are tested here. Planting, eating and upgrading give a unit an action and are
// driven with Tick and then Step, while a birth does everything inside Execute. The fakes script
// what the works ask for: tiles still to plant, the draw that decides a meal, the size of a bite.
// Goods are counted twice, in the settlement's stock and in the bot's free amounts, and many
// checks are about how those two counts move between reservation, payment and Dispose.
class UnitWorkActionsTest : public test::WorkActionFixture {
  protected:
    // Answers each question with the next of its scripted lists, and with no tiles once they are
    // used up.
    test::PlantableTiles beds;
    test::ScriptedValues draws;
    // The tiles a planting work receives come from the scripted lists, not from this rectangle.
    // The pointer is shared so that one test can drop the bed while a plan still refers to it.
    std::shared_ptr<GardenBedArea> bed = std::make_shared<GardenBedArea>(core::RectPoints(1, 1, 3, 1));
    const Uid missing = Uid(987654);

    // One archer of level 1 costs 3 wood and 2 stone. Two kinds of item make it possible to be
    // short of one while the other would suffice.
    UnitWorkActionsTest() { prices.prices[{EObjectType::HumanArcher, 1}].price = {{EItemType::Wood, 3}, {EItemType::Stone, 2}}; }

    std::unique_ptr<IWorkAction> Plant() {
        return std::make_unique<PlantWorkAction>(1, PlantPlannedAction(EObjectType::None, bed, 1), bot, units, library,
                                                 beds);
    }
    std::unique_ptr<IWorkAction> Create(Uid building) {
        return std::make_unique<UnitCreateWorkAction>(
            1, UnitCreatePlannedAction(building, EObjectType::HumanArcher, 1, 1), bot, GameUtils(), prices, items,
            spawns);
    }
    // The random source is a parameter so that one test can use the real generator; the shorter
    // overload below uses the scripted draw. Every meal is planned with 4 wheat.
    std::unique_ptr<IWorkAction> Eat(Uid unit, float weight, ecs::core::IRandomProvider& random) {
        return std::make_unique<UnitEatWorkAction>(1, UnitEatPlannedAction(bot, unit, 4, weight), bot, GameUtils(),
                                                   library, random, itemsManager, meals);
    }
    std::unique_ptr<IWorkAction> Eat(Uid unit, float weight) { return Eat(unit, weight, draws); }
    std::unique_ptr<IWorkAction> Upgrade(Uid building, Uid unit) {
        return std::make_unique<UnitUpgradeWorkAction>(
            1, UnitUpgradePlannedAction(building, unit, EObjectType::HumanArcher, 1, 1), bot, GameUtils(), prices,
            items, library, spawns, itemsManager);
    }
    // Reads the settlement's real stock. Reserving does not change it, while Available shows what
    // the bot still counts as free; only a payment lowers this one.
    std::int32_t InStock(EItemType type) { return items.GetItemAmount(settlement.Uid().Value, type); }
    /// How much wheat was handed back to the bot.
    std::int32_t WheatBack() const {
        // The bot's list of returned items keeps growing, so a test with several meals has to
        // clear it between them to read one meal's share.
        std::int32_t wheat = 0;
        for (const data::ItemVo& item : bot.added)
            if (item.type == EItemType::Wheat) wheat += item.amount;
        return wheat;
    }
};

TEST_F(UnitWorkActionsTest, OneWorkerPlantsTileAfterTileUntilTheBedIsDone) {
    GameEntity& worker = Worker();
    units.free = &worker;
    // The first question offers tiles (1, 1) and (2, 1), the second only (2, 1), and the third
    // nothing, which is how the work learns that the bed is done.
    beds.lists = {{Tile(1, 1), Tile(2, 1)}, {Tile(2, 1)}};
    auto work = Plant();

    Tick(*work);
    ASSERT_TRUE(HasAction(worker, EActionType::WheatPlanting));
    Step(worker, EActionType::WheatPlanting, ETaskStatus::Success);
    // The work has already chosen the next tile by now, but the target still names the first,
    // since it is written when the next run begins.
    EXPECT_EQ(worker.Target().Uid, Tile(1, 1).Uid());
    EXPECT_EQ(worker.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(worker.Target().TargetType, ETargetType::Tile);
    EXPECT_FALSE(work->IsComplete());
    Step(worker, EActionType::WheatPlanting, ETaskStatus::Success);  // then nothing is left to plant
    EXPECT_EQ(worker.Target().Uid, Tile(2, 1).Uid());
    EXPECT_TRUE(work->IsComplete());
    // Three questions: one at the start and one after each planted tile. The bed is asked again
    // every time, so tiles that were planted meanwhile are not visited from an old list.
    EXPECT_EQ(beds.asked, (std::vector<const GardenBedArea*>{bed.get(), bed.get(), bed.get()}));
    // The worker stays with the work from tile to tile and is not looked for again.
    EXPECT_EQ(units.taken, 1);
    work->Dispose();
    EXPECT_FALSE(worker.HasAction());
}

TEST_F(UnitWorkActionsTest, PlantingEndsWithARunThatFailsOrABedWithNothingToPlant) {
    GameEntity& worker = Worker();
    units.free = &worker;
    beds.lists = {{Tile(1, 1)}};
    auto failing = Plant();
    Tick(*failing);
    // A failed run ends the whole planting at once; the work does not go on to another tile.
    Step(worker, EActionType::WheatPlanting, ETaskStatus::Failure);
    EXPECT_TRUE(failing->IsComplete());
    failing->Dispose();

    GameEntity& other = Worker();
    units.free = &other;
    // The only scripted list was used by the first work, so this one is told that nothing is left
    // to plant.
    auto empty = Plant();
    Tick(*empty);
    EXPECT_TRUE(empty->IsComplete());
    EXPECT_TRUE(HasAction(other, EActionType::WheatPlanting));  // held, without a tile, until disposed
    // The run begins without a tile, and the begin must cope with that: no target is written.
    Step(other, EActionType::WheatPlanting, ETaskStatus::Continue);
    EXPECT_FALSE(other.HasTarget());
    empty->Dispose();
    EXPECT_FALSE(other.HasAction());
}

TEST_F(UnitWorkActionsTest, PlantingEndsOnceItsBedIsRemovedAndNeverReadsIt) {
    GameEntity& worker = Worker();
    units.free = &worker;
    beds.lists = {{Tile(1, 1), Tile(2, 1)}};
    auto work = Plant();
    Tick(*work);
    ASSERT_TRUE(HasAction(worker, EActionType::WheatPlanting));
    // The bed still exists and has a tile in work, so the completion that follows can only come
    // from dropping it.
    EXPECT_FALSE(work->IsComplete());

    bed.reset();  // the settlement's list held the last reference
    EXPECT_TRUE(work->IsComplete()) << "the plan is dropped at the next pass";
    Step(worker, EActionType::WheatPlanting, ETaskStatus::Success);  // the next tile would be of that bed
    // Still the one question from the start. A success would normally ask for the next tile, but
    // with the bed gone the service must not be called.
    EXPECT_EQ(beds.asked.size(), 1u);
    work->Dispose();
    EXPECT_FALSE(worker.HasAction());
}

TEST_F(UnitWorkActionsTest, PlantingIsNotHandedToAWorkerThatPlantsAlready) {
    GameEntity& worker = Worker();
    // Only the action is set, with no work in the brain. The empty brain at the end then proves
    // that the planting work added nothing.
    worker.AddAction(EActionType::WheatPlanting);
    units.free = &worker;
    beds.lists = {{Tile(1, 1)}};
    auto work = Plant();
    Tick(*work);
    // The refusal comes before the bed is asked, so no tile is looked up for a worker that cannot
    // take it.
    EXPECT_FALSE(work->InProgress());
    EXPECT_TRUE(beds.asked.empty());
    EXPECT_TRUE(worker.Brain().Value->Works().empty());
    work->Dispose();
}

TEST_F(UnitWorkActionsTest, ABirthIsPaidWholeFromTheStockOrNotAtAll) {
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    auto work = Create(barrack.Uid().Value);
    ASSERT_EQ(bot.reserves.size(), 2u);
    ASSERT_TRUE(work->CanExecute());
    // A birth needs no worker, so there is no brain to step: paying and spawning both happen
    // inside this call, and the work is complete when it returns.
    work->Execute();
    EXPECT_TRUE(work->IsComplete());
    EXPECT_FALSE(work->InProgress());
    ASSERT_EQ(spawns.births.size(), 1u);
    EXPECT_EQ(spawns.births[0].settlement, &settlement);
    EXPECT_EQ(spawns.births[0].building, &barrack);
    EXPECT_EQ(spawns.births[0].type, EObjectType::HumanArcher);
    EXPECT_EQ(spawns.births[0].level, 1);
    EXPECT_EQ(InStock(EItemType::Wood), 0);
    EXPECT_EQ(InStock(EItemType::Stone), 0);
    work->Dispose();
    EXPECT_EQ(Available(EItemType::Wood), 0);  // spent: nothing comes back
    EXPECT_EQ(bot.reserves.size(), 1u);

    // the bot counts 3 wood and 2 stone, the stock holds less stone: nothing is taken, no one is born
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    // Takes 1 stone from the stock behind the bot's back. The stock now holds 3 wood and 1 stone,
    // while the bot still counts 3 and 2.
    ASSERT_TRUE(items.RemoveItems(settlement.Uid().Value, data::ItemVo{EItemType::Stone, 1}));
    auto short_ = Create(barrack.Uid().Value);
    // Readiness is judged by the reservation, which the bot's count fills completely; the shortage
    // shows only when the stock is asked to pay.
    ASSERT_TRUE(short_->CanExecute());
    short_->Execute();
    EXPECT_TRUE(short_->IsComplete());
    // Still the single birth of the first half.
    EXPECT_EQ(spawns.births.size(), 1u);
    // The wood alone would have been enough, yet it is untouched: a price that cannot be paid in
    // full takes no part of itself.
    EXPECT_EQ(InStock(EItemType::Wood), 3);
    EXPECT_EQ(InStock(EItemType::Stone), 1);
    short_->Dispose();
    EXPECT_EQ(Available(EItemType::Wood), 3);  // the reservation is given back
}

TEST_F(UnitWorkActionsTest, ABirthAtAVanishedBuildingCompletesAndGivesTheReservationBack) {
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    auto work = Create(missing);
    // A creation reserves while it is made, before anyone has checked that its building exists.
    // The 3 wood are therefore held and must come back at the disposal.
    EXPECT_EQ(Available(EItemType::Wood), 0);
    ASSERT_TRUE(work->CanExecute());
    work->Execute();
    EXPECT_TRUE(work->IsComplete());
    EXPECT_TRUE(spawns.births.empty());
    work->Dispose();
    EXPECT_EQ(Available(EItemType::Wood), 3);
    EXPECT_EQ(Available(EItemType::Stone), 2);
    // The stock never moved, because a reservation only changes the bot's counts.
    EXPECT_EQ(InStock(EItemType::Wood), 3);
}

TEST_F(UnitWorkActionsTest, ABirthWaitsForItsReservation) {
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    // Covers the 3 wood of the price but none of its 2 stone.
    Stock({{EItemType::Wood, 3}});
    auto work = Create(barrack.Uid().Value);
    EXPECT_FALSE(work->CanExecute());
    // New items flow into the waiting reservation, so the same work becomes ready without being
    // made again.
    Stock({{EItemType::Stone, 2}});
    EXPECT_TRUE(work->CanExecute());
    work->Dispose();
}

TEST_F(UnitWorkActionsTest, AMealThatHappensUsesTheFoodAndOneThatDoesNotGivesItBack) {
    struct Row {
        const char* name;
        float draw;
        ETaskStatus end;
        std::int32_t wheatBack;
    };
    // With a weight of 0.5 a draw of 0.2 lets the meal happen and a draw of 0.6 refuses it. Of the
    // 4 planned wheat, 0 come back when the meal succeeds and 4 in the other two cases. The status
    // in the last row is not used, as no run takes place.
    for (const Row& row : {Row{"eaten", 0.2f, ETaskStatus::Success, 0}, Row{"failed meal", 0.2f, ETaskStatus::Failure, 4},
                           Row{"not hungry enough", 0.6f, ETaskStatus::Success, 4}}) {
        SCOPED_TRACE(row.name);
        bot.added.clear();
        GameEntity& eater = Worker();
        draws.value = row.draw;
        auto work = Eat(eater.Uid().Value, 0.5f);
        Tick(*work);
        if (row.draw <= 0.5f) {
            ASSERT_TRUE(HasAction(eater, EActionType::SettlementEat));
            Step(eater, EActionType::SettlementEat, row.end);
            if (row.end == ETaskStatus::Success) {
                // The begin hands the meal to the unit as its planned harvest, and after a success
                // that plan stays with it.
                EXPECT_EQ(eater.PlanedHarvest().Item, (data::ItemVo{EItemType::Wheat, 4}));
            } else {
                // the meal's wheat goes back: its plan must not stay for the unit's brain to eat later
                EXPECT_FALSE(eater.HasPlanedHarvest());
            }
        } else {
            EXPECT_FALSE(eater.HasAction());
        }
        EXPECT_TRUE(work->IsComplete());
        work->Dispose();
        // Read after the disposal, so the sum covers whatever was returned at the end of the run
        // and at Dispose together.
        EXPECT_EQ(WheatBack(), row.wheatBack);
        EXPECT_FALSE(eater.HasAction());
    }
}

TEST_F(UnitWorkActionsTest, AHarvesterStopsToEatAndABusyUnitEatsAtItsJob) {
    GameEntity& harvester = Worker();
    // AddWork gives the harvester a real work in its brain, unlike the builder below, which only
    // carries an action. The harvest has to be released before the meal can take its place.
    ecs::core::GameEntityExtensions::AddWork(harvester, library.Action(EActionType::HarvestTree));
    auto meal = Eat(harvester.Uid().Value, 1);
    Tick(*meal);
    EXPECT_EQ(itemsManager.released, (std::vector<GameEntity*>{&harvester}));
    EXPECT_TRUE(HasAction(harvester, EActionType::SettlementEat));
    meal->Dispose();

    // the plan holds its wheat, taken out of the food reserve by the food planner: the meal takes nothing
    // from the reserve again
    const std::vector<data::ItemVo> wheat{{EItemType::Wheat, 10}};
    // Puts 10 wheat into the bot's food reserve, so that a meal drawing on it a second time would
    // show.
    ReserveItemsUtils::ItemsAdded(bot.reserves, bot.available, bot.required, wheat);
    bot.food->UpdateRequired(bot.available, bot.required, wheat);
    GameEntity& builder = Worker();
    builder.AddAction(EActionType::BuildingConstruction);
    bot.added.clear();
    auto atWork = Eat(builder.Uid().Value, 1);
    // The meal is over within this one Tick, with no Step: a busy unit is fed directly through the
    // food service and keeps its action.
    Tick(*atWork);
    EXPECT_TRUE(atWork->IsComplete());
    EXPECT_TRUE(HasAction(builder, EActionType::BuildingConstruction)) << "its job is not interrupted";
    EXPECT_EQ(meals.meals, (std::vector<test::RecordingMeals::Meal>{{builder.Uid().Value, settlement.Uid().Value, 4}}));
    // Had the meal taken its 4 wheat from the reserve again, 6 would be left here.
    EXPECT_EQ(bot.food->GetReservedCount(EItemType::Wheat), 10);
    atWork->Dispose();
    EXPECT_EQ(WheatBack(), 0) << "the eaten wheat does not come back";

    // The bite limits how much of a meal the eater accepts. With 4 planned and a bite of 1, one
    // wheat is recorded as eaten and 4 - 1 = 3 go back.
    meals.bite = 1;  // an eater nearly full leaves 3 of its 4
    bot.added.clear();
    auto nearlyFull = Eat(builder.Uid().Value, 1);
    Tick(*nearlyFull);
    EXPECT_EQ(meals.meals.back(), (test::RecordingMeals::Meal{builder.Uid().Value, settlement.Uid().Value, 1}));
    nearlyFull->Dispose();
    EXPECT_EQ(WheatBack(), 3);
    meals.bite = 0;  // one that takes nothing is given no meal: all 4 come back
    bot.added.clear();
    auto full = Eat(builder.Uid().Value, 1);
    Tick(*full);
    full->Dispose();
    EXPECT_EQ(WheatBack(), 4);
    // Larger than any meal in this test, so the refusal that follows cannot be caused by a full
    // eater.
    meals.bite = 1000;
    bot.added.clear();

    draws.value = 0.9f;  // a meal the chance refuses: nothing is eaten and the food comes back
    // Compared with the count before the refusal, since earlier meals are still in the record.
    const std::size_t mealsBefore = meals.meals.size();
    auto refused = Eat(builder.Uid().Value, 0.5f);
    Tick(*refused);
    EXPECT_TRUE(refused->IsComplete());
    EXPECT_EQ(meals.meals.size(), mealsBefore);
    refused->Dispose();
    EXPECT_EQ(WheatBack(), 4);
}

TEST_F(UnitWorkActionsTest, AMealForAVanishedUnitCompletesAndGivesTheFoodBack) {
    auto work = Eat(missing, 1);
    // There is no unit to give the action to, so the work completes in its first pass and the 4
    // wheat it was planned with are returned at the disposal.
    Tick(*work);
    EXPECT_TRUE(work->IsComplete());
    work->Dispose();
    EXPECT_EQ(WheatBack(), 4);
}

TEST_F(UnitWorkActionsTest, AMealPlannedAtPointThreeFailsAboutSevenTimesInTen) {
    // A fixed seed makes the thousand draws repeat exactly from run to run, which the exact count
    // at the end relies on.
    engine::app::Random::InitState(42);
    ecs::core::Impls::MirelRandomProvider random;
    GameEntity& eater = Worker();
    int uneaten = 0;
    for (int i = 0; i < 1000; ++i) {
        auto work = Eat(eater.Uid().Value, 0.3f, random);
        Tick(*work);
        // A refused meal is complete right after its Tick. One that was granted is still waiting
        // for its run, because the brain is never stepped here, so this counts the refusals alone.
        if (work->IsComplete()) ++uneaten;
        // Takes the eating action off again; without it the same eater would start the next round
        // already busy.
        work->Dispose();
    }
    // With a weight of 0.3, about 1000 x 0.7 = 700 meals should be refused. The spread of such a
    // count is roughly 14.5, so 30 allows about two deviations.
    EXPECT_NEAR(uneaten, 700, 30);
    // Pins the sequence too: a change in how many numbers a meal draws, or in their order, would
    // shift this count even if the chance stayed right.
    EXPECT_EQ(uneaten, 696);  // the count of seed 42
    // Granted meals return their wheat as well, since each is disposed before its run begins: 1000
    // meals of 4 wheat.
    EXPECT_EQ(WheatBack(), 4 * 1000);  // nobody ate: every meal's food came back
}

TEST_F(UnitWorkActionsTest, AnUpgradeReservesOnItsFirstAskAndReplacesTheUnitAtTheBuilding) {
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    GameEntity& unit = Worker();
    ecs::core::GameEntityExtensions::AddWork(unit, library.Action(EActionType::HarvestTree));
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    auto work = Upgrade(barrack.Uid().Value, unit.Uid().Value);
    // Unlike a birth, which reserves while it is made, an upgrade leaves the bot's items alone
    // until it is first asked to run.
    EXPECT_EQ(bot.reserves.size(), 1u);  // nothing reserved before it is asked

    // One pass does it all when the price is in stock: it reserves, takes the unit off its harvest
    // and sends it walking to the building.
    Tick(*work);
    EXPECT_EQ(bot.reserves.size(), 2u);
    EXPECT_EQ(itemsManager.released, (std::vector<GameEntity*>{&unit}));  // taken off its harvest
    ASSERT_TRUE(HasAction(unit, EActionType::MoveToGameEntity));
    Step(unit, EActionType::MoveToGameEntity, ETaskStatus::Continue);
    EXPECT_EQ(unit.Target().Uid, barrack.Uid().Value);
    EXPECT_EQ(unit.Target().TaskType, ETaskType::Walking);
    EXPECT_EQ(unit.Target().TargetType, ETargetType::GameEntity);

    // Arrival is the moment of exchange. Only now is the price paid, the old unit destroyed and
    // the new one ordered, so a walk that is cut short costs nothing.
    Step(unit, EActionType::MoveToGameEntity, ETaskStatus::Success);
    EXPECT_TRUE(work->IsComplete());
    EXPECT_TRUE(unit.IsDestroyed());
    RaiseEvents();  // the old unit's end reaches the work action, which then leaves it alone
    ASSERT_EQ(spawns.births.size(), 1u);
    EXPECT_EQ(spawns.births[0].building, &barrack);
    EXPECT_EQ(spawns.births[0].type, EObjectType::HumanArcher);
    EXPECT_EQ(spawns.births[0].level, 1);
    EXPECT_EQ(InStock(EItemType::Wood), 0);
    EXPECT_EQ(InStock(EItemType::Stone), 0);
    work->Dispose();
    EXPECT_EQ(Available(EItemType::Wood), 0);
    EXPECT_EQ(bot.reserves.size(), 1u);
}

TEST_F(UnitWorkActionsTest, AnUpgradeTheStockCannotPayKeepsTheOldUnitAndSpawnsNothing) {
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    GameEntity& unit = Worker();
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    // Leaves 2 of the 3 wood in the stock, while the bot still counts 3 and lets the upgrade set
    // out.
    ASSERT_TRUE(items.RemoveItems(settlement.Uid().Value, data::ItemVo{EItemType::Wood, 1}));
    auto work = Upgrade(barrack.Uid().Value, unit.Uid().Value);
    Tick(*work);
    Step(unit, EActionType::MoveToGameEntity, ETaskStatus::Success);
    EXPECT_TRUE(work->IsComplete());
    // Payment has to come before the unit is destroyed; in the other order a failed payment would
    // cost the settlement a unit and give it none.
    EXPECT_FALSE(unit.IsDestroyed());
    EXPECT_TRUE(spawns.births.empty());
    EXPECT_EQ(InStock(EItemType::Wood), 2);
    // The 2 stone could have been paid but were not touched, the same whole-or-nothing rule as for
    // a birth.
    EXPECT_EQ(InStock(EItemType::Stone), 2);
    work->Dispose();
    EXPECT_FALSE(unit.HasAction());
    EXPECT_EQ(Available(EItemType::Wood), 3);  // the reservation is given back
}

TEST_F(UnitWorkActionsTest, AnUpgradeEndsWhenItsBuildingOrUnitIsGoneOrTheUnitIsBusy) {
    // Enough for several upgrades, so none of the endings below can come from a missing price.
    Stock({{EItemType::Wood, 9}, {EItemType::Stone, 9}});
    GameEntity& barrack = Building(EObjectType::HumanBarrack);

    GameEntity& walker = Worker();
    auto walking = Upgrade(barrack.Uid().Value, walker.Uid().Value);
    Tick(*walking);
    ASSERT_TRUE(walking->InProgress());
    barrack.IsDestroyed(true);  // while the unit walks
    // The walking work hears of the building's end through its listener, so the event has to be
    // delivered before it can complete.
    RaiseEvents();
    EXPECT_TRUE(walking->IsComplete());
    // The unit may still reach the place after the work has ended. That success must not pay,
    // spawn or destroy anything.
    Step(walker, EActionType::MoveToGameEntity, ETaskStatus::Success);  // arrives before the disposal
    EXPECT_TRUE(spawns.births.empty());
    EXPECT_FALSE(walker.IsDestroyed());
    walking->Dispose();

    GameEntity& busy = Worker();
    busy.AddAction(EActionType::BuildingConstruction);
    GameEntity& hut = Building(EObjectType::HumanBarrack);
    // The cases are a building that is gone, a unit that is gone, and a unit at another job with
    // its building standing.
    for (auto [building, unit] : {std::pair{missing, busy.Uid().Value}, std::pair{hut.Uid().Value, missing},
                                  std::pair{hut.Uid().Value, busy.Uid().Value}}) {
        auto work = Upgrade(building, unit);
        // Asking is what ends these works, so this call has to come before the completion is read;
        // no Tick is needed.
        EXPECT_FALSE(work->CanExecute());
        EXPECT_TRUE(work->IsComplete());
        work->Dispose();
    }
    EXPECT_TRUE(HasAction(busy, EActionType::BuildingConstruction));
    // None of the refused upgrades has left a reservation behind.
    EXPECT_EQ(bot.reserves.size(), 1u);
}

TEST_F(UnitWorkActionsTest, AnUpgradeWaitingForItsPriceEndsWhenItsUnitIsGoneAndLeavesTheItemsToTheNext) {
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    GameEntity& gone = Worker();
    GameEntity& next = Worker();
    // The order matters: both want the same price, and the one that reserves first would be served
    // first.
    auto orphan = Upgrade(barrack.Uid().Value, gone.Uid().Value);
    auto later = Upgrade(barrack.Uid().Value, next.Uid().Value);
    Tick(*orphan);  // reserves first, nothing in stock yet
    Tick(*later);
    // Lack of items only makes an upgrade wait. It stays open while its unit and its building are
    // there.
    EXPECT_FALSE(orphan->IsComplete());
    EXPECT_FALSE(later->InProgress());

    gone.Destroy();  // e.g. upgraded or killed while its order waits
    // The loss of the unit is noticed when the work is next asked, even though it never got as far
    // as setting out.
    Tick(*orphan);
    EXPECT_TRUE(orphan->IsComplete());
    // Must come before the stock arrives, as disposal takes the orphan out of the line of
    // reservations.
    orphan->Dispose();

    // Exactly one price. If the orphan's reservation were still standing, it would take these
    // items and the later order would go on waiting.
    Stock({{EItemType::Wood, 3}, {EItemType::Stone, 2}});
    Tick(*later);
    ASSERT_TRUE(later->InProgress());  // the price went to the order whose unit is there
    Step(next, EActionType::MoveToGameEntity, ETaskStatus::Success);
    EXPECT_EQ(spawns.births.size(), 1u);
    later->Dispose();
}

/// Queues the requests; Run() makes each unit and calls its completion, as the unit spawn system does.
class QueuedUnits final : public units::IUnitService {
  public:
    explicit QueuedUnits(ecs::core::IGameUtils& game) : game_(game) {}
    // Only stores the request together with its completion, so a test can look at the time between
    // ordering a unit and its existence.
    void Spawn(EObjectType type, core::Vector2 position, std::int32_t level, units::OnUnitSpawn onSpawn) override {
        queue.push_back({type, position, level, std::move(onSpawn)});
    }
    // Each unit is created first and then passed to its completion, so the completion receives a
    // finished entity. A request without a completion still makes its unit.
    void ExecuteRequests() override {
        for (Request& request : queue) {
            GameEntity& unit = game_.CreateUnit(request.type, request.position, request.level);
            made.push_back(&unit);
            if (request.onSpawn) request.onSpawn(unit);
        }
        // Emptied at the end, so a second run would not make the same units again.
        queue.clear();
    }
    struct Request {
        EObjectType type;
        core::Vector2 position;
        std::int32_t level;
        units::OnUnitSpawn onSpawn;
    };
    std::vector<Request> queue;
    // Plain pointers to units created by the game; this class does not own them.
    std::vector<GameEntity*> made;

  private:
    ecs::core::IGameUtils& game_;
};

TEST_F(UnitWorkActionsTest, ASpawnCountsTheBirthAtOnceAndTheUnitJoinsTheSettlementWhenMade) {
    QueuedUnits queue(GameUtils());
    SettlementSpawnService service(queue);
    GameEntity& barrack = Building(EObjectType::HumanBarrack);
    service.Spawn(settlement, barrack, EObjectType::HumanArcher, 1);
    service.Spawn(settlement, barrack, EObjectType::Human, 0);
    // Both births are counted although no unit exists yet. Counting only when units are made would
    // let a settlement order more than it has room for while requests wait.
    EXPECT_EQ(settlement.Born().Value, 2);
    ASSERT_EQ(queue.queue.size(), 2u);
    // The unit is to appear at the building's own position, which the service reads when the
    // request is made.
    EXPECT_EQ(queue.queue[0].position, barrack.Position().Value);
    EXPECT_EQ(queue.queue[0].type, EObjectType::HumanArcher);
    EXPECT_EQ(queue.queue[0].level, 1);
    queue.ExecuteRequests();
    ASSERT_EQ(queue.made.size(), 2u);
    // Membership is written by the completion the service attached to each request, so it can be
    // checked only after the queue has run.
    for (GameEntity* unit : queue.made)
        EXPECT_EQ(unit->InSettlement().Uid, settlement.Uid().Value);
}

}  // namespace
}  // namespace terrarch::world::settlements
