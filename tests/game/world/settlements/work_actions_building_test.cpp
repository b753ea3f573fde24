// The building and garden-bed work actions driven through real brains: when each hands its worker the unit
// action, what the worker is told at the begin, which ends complete the work, the placement's reservation
// and its search for a position, and what Dispose takes back. Also the binding of the nine factories.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/container.hpp"
#include "game/world/settlements/bot/building_work_actions.hpp"
#include "game/world/settlements/bot/unit_work_actions.hpp"
#include "game/world/settlements/bot/work_action_bindings.hpp"
#include "tests/game/world/settlements/work_action_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using test::ETaskStatus;
using units::ETargetType;
using units::ETaskType;
using test::EActionType;
using test::EItemType;
using test::EObjectType;

// Each test sets the scene through shared fakes, makes one work action, gives it a chance to start
// with Tick, then plays the worker's brain with Step so that the run ends in a chosen status.
// `units.free` is the worker on offer and `positions.position` the place on offer to a placement;
// both must be set before the Tick that is meant to use them. Dispose comes last, and what remains
// on the worker and in the bot's reserves is the result.
class BuildingWorkActionsTest : public test::WorkActionFixture {
  protected:
    test::FakePositions positions;
    test::FakeBuildingPrices buildingPrices;
    // A uid taken from no entity the tests create, so looking it up behaves like looking up a
    // building that has gone.
    const Uid missing = Uid(987654);

    std::unique_ptr<IWorkAction> Construction(Uid building) {
        return std::make_unique<BuildingConstructionWorkAction>(1, BuildingConstructionPlannedAction(building, 1), bot,
                                                                library, GameUtils(), units);
    }
    // The price is looked up when the placement is made, so an entry for level 0 has to exist
    // first. An empty one is added only when the test has set none, which lets a placement start
    // without stock; a test that wants a price must write it before calling this.
    std::unique_ptr<IWorkAction> Placement(EObjectType type = EObjectType::HumanHut) {
        if (!buildingPrices.items.count({type, 0})) buildingPrices.items[{type, 0}] = {};
        return std::make_unique<BuildingPlacementWorkAction>(1, BuildingPlacementPlannedAction(type, 0, 1), bot, units,
                                                             library, buildingPrices, positions);
    }
    std::unique_ptr<IWorkAction> Produce(Uid building) {
        return std::make_unique<BuildingProduceResourceWorkAction>(
            1, BuildingProduceResourcePlannedAction(building, 1), bot, units, library, GameUtils());
    }
    std::unique_ptr<IWorkAction> Upgrade(Uid building) {
        return std::make_unique<BuildingUpgradeWorkAction>(1, BuildingUpgradePlannedAction(building, 1), bot, library,
                                                           GameUtils(), units);
    }
    // The plan carries map coordinates, not a uid, so this work also needs the map holder to turn
    // them into a tile entity.
    std::unique_ptr<IWorkAction> GardenBed(core::Vector2Short tile) {
        return std::make_unique<GardenBedCreationWorkAction>(1, GardenBedBuildingPlannedAction(tile, 1), bot, units,
                                                             library, Holder());
    }
};

TEST_F(BuildingWorkActionsTest, ConstructionTargetsItsBuildingAndEndsOnlyOnSuccess) {
    GameEntity& hut = Building();
    GameEntity& worker = Worker();
    units.free = &worker;
    auto work = Construction(hut.Uid().Value);

    Tick(*work);
    ASSERT_TRUE(work->InProgress());
    EXPECT_TRUE(HasAction(worker, EActionType::BuildingConstruction));
    // The target is read only after a step, because it is written when the run begins and not when
    // the action is handed over.
    Step(worker, EActionType::BuildingConstruction, ETaskStatus::Failure);
    EXPECT_EQ(worker.Target().Uid, hut.Uid().Value);
    EXPECT_EQ(worker.Target().TaskType, ETaskType::Construct);
    EXPECT_EQ(worker.Target().TargetType, ETargetType::GameEntity);
    EXPECT_FALSE(work->IsComplete());  // the same worker tries again
    EXPECT_TRUE(work->InProgress());

    worker.Brain().Value->Execute();  // a brain whose every work failed rests one run
    Step(worker, EActionType::BuildingConstruction, ETaskStatus::Success);
    EXPECT_TRUE(work->IsComplete());
    // The action on the unit and the work in its brain are two separate records, and disposal has
    // to clear both; the checks below look at each.
    work->Dispose();
    EXPECT_FALSE(work->InProgress());
    EXPECT_FALSE(worker.HasAction());
    EXPECT_TRUE(worker.Brain().Value->Works().empty());
}

// Completion must not depend on a run having ended here: the work never gets as far as giving the
// worker an action, yet the bot has to be able to drop it.
TEST_F(BuildingWorkActionsTest, AVanishedBuildingCompletesTheWorkOnceAWorkerIsFoundWithoutGivingItAnything) {
    // Makers are stored instead of finished works, so that each work is created inside the loop
    // after the free worker has been reset. Only the kinds that name an existing building are
    // listed; a placement and a garden bed have none to lose.
    const std::vector<std::function<std::unique_ptr<IWorkAction>()>> kinds = {
        [&] { return Construction(missing); }, [&] { return Produce(missing); }, [&] { return Upgrade(missing); }};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        // The previous pass left its own worker on offer, which would let this work find one on
        // its first Tick.
        units.free = nullptr;
        auto work = kinds[i]();
        Tick(*work);
        EXPECT_FALSE(work->IsComplete());  // waits for a worker

        GameEntity& worker = Worker();
        units.free = &worker;
        Tick(*work);
        EXPECT_TRUE(work->IsComplete());
        EXPECT_FALSE(work->InProgress());
        EXPECT_FALSE(worker.HasAction());
        work->Dispose();
    }
}

TEST_F(BuildingWorkActionsTest, EachBuildingWorkEndsAsItsRunEnds) {
    GameEntity& hut = Building();
    positions.position = core::Vector2Short(5, 5);
    // One line of the table: how to make the work, the action its worker should receive, and
    // whether each of the two final statuses completes it.
    struct Row {
        const char* name;
        std::function<std::unique_ptr<IWorkAction>()> make;
        EActionType action;
        bool completeOnSuccess, completeOnFailure;
    };
    const Uid target = hut.Uid().Value;
    // Construction is the only row that a failure leaves open, since its worker goes on trying;
    // the other four are over after one run, whatever its result.
    const std::vector<Row> rows = {
        {"construction", [&] { return Construction(target); }, EActionType::BuildingConstruction, true, false},
        {"placement", [&] { return Placement(); }, EActionType::FoundationPlacement, true, true},
        {"produce", [&] { return Produce(target); }, EActionType::BuildingProduceResource, true, true},
        {"upgrade", [&] { return Upgrade(target); }, EActionType::BuildingUpgrade, true, true},
        {"garden bed", [&] { return GardenBed({3, 3}); }, EActionType::GardenBedCreation, true, true},
    };
    // Five kinds by two statuses give ten cases. Each has a new worker, because a produce run that
    // succeeds leaves its brain stopped and a failed run makes a brain rest, and either would
    // disturb the next case.
    for (const Row& row : rows) {
        for (const ETaskStatus status : {ETaskStatus::Success, ETaskStatus::Failure}) {
            SCOPED_TRACE(std::string(row.name) + (status == ETaskStatus::Success ? " success" : " failure"));
            GameEntity& worker = Worker();
            units.free = &worker;
            auto work = row.make();
            Tick(*work);
            ASSERT_TRUE(HasAction(worker, row.action));
            Step(worker, row.action, status);
            // For example, construction with Failure expects false, while upgrade with Failure
            // expects true.
            EXPECT_EQ(work->IsComplete(), status == ETaskStatus::Success ? row.completeOnSuccess : row.completeOnFailure);
            // only a produce run that succeeds stops the worker's brain
            EXPECT_EQ(worker.Brain().Value->IsStopped(),
                      row.action == EActionType::BuildingProduceResource && status == ETaskStatus::Success);
            // A failed construction is still in progress at this point, so disposal is also what
            // ends that case.
            work->Dispose();
        }
    }
}

// Continue is used in every step so that the begin has happened but no end has, and what the
// worker was told can be read while the run is still open.
TEST_F(BuildingWorkActionsTest, TheBeginTellsTheWorkerWhatToDo) {
    GameEntity& hut = Building();
    // The two coordinates differ, so a position passed on with x and y swapped would fail the
    // check on the planned building.
    positions.position = core::Vector2Short(6, 5);

    // Every work gets a worker of its own, because all four stay open side by side until the end
    // of the test.
    GameEntity& producer = Worker();
    units.free = &producer;
    auto produce = Produce(hut.Uid().Value);
    Tick(*produce);
    Step(producer, EActionType::BuildingProduceResource, ETaskStatus::Continue);
    EXPECT_EQ(producer.Target().Uid, hut.Uid().Value);
    EXPECT_EQ(producer.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(producer.Target().TargetType, ETargetType::GameEntity);

    GameEntity& upgrader = Worker();
    units.free = &upgrader;
    auto upgrade = Upgrade(hut.Uid().Value);
    Tick(*upgrade);
    Step(upgrader, EActionType::BuildingUpgrade, ETaskStatus::Continue);
    EXPECT_EQ(upgrader.Target().Uid, hut.Uid().Value);
    EXPECT_EQ(upgrader.Target().TaskType, ETaskType::Upgrade);

    GameEntity& farmer = Worker();
    units.free = &farmer;
    // Tile (3, 2) is not on the diagonal, so a lookup that swapped the coordinates would target
    // another tile.
    auto bed = GardenBed({3, 2});
    Tick(*bed);
    Step(farmer, EActionType::GardenBedCreation, ETaskStatus::Continue);
    EXPECT_EQ(farmer.Target().Uid, Tile(3, 2).Uid());
    EXPECT_EQ(farmer.Target().TaskType, ETaskType::GardenBedMaking);
    EXPECT_EQ(farmer.Target().TargetType, ETargetType::Tile);

    GameEntity& builder = Worker();
    units.free = &builder;
    // A type other than the helper's default shows that the building type comes from the plan.
    // Level 0 is what the helper puts in every placement plan.
    auto placement = Placement(EObjectType::HumanBarrack);
    Tick(*placement);
    Step(builder, EActionType::FoundationPlacement, ETaskStatus::Continue);
    EXPECT_EQ(builder.PlanedBuilding().BuildingType, EObjectType::HumanBarrack);
    EXPECT_EQ(builder.PlanedBuilding().Position, core::Vector2Short(6, 5));
    EXPECT_EQ(builder.PlanedBuilding().Level, 0);
    EXPECT_FALSE(placement->IsComplete());
    builder.Brain().Value->SetStop(true);  // a run cut short ends with Continue
    EXPECT_FALSE(placement->IsComplete());

    for (IWorkAction* work : {produce.get(), upgrade.get(), bed.get(), placement.get()})
        work->Dispose();
}

// The same work is asked again after each change and its answer follows, so the conditions are
// read afresh every time and no refusal is final.
TEST_F(BuildingWorkActionsTest, ProduceWaitsForAWorkerWithoutActionAndWithItsView) {
    GameEntity& hut = Building();
    GameEntity& worker = Worker();
    units.free = &worker;
    auto work = Produce(hut.Uid().Value);

    // AddAction marks the unit as busy without putting a work in its brain, which is enough for
    // the worker to be refused.
    worker.AddAction(EActionType::HarvestTree);
    EXPECT_FALSE(work->CanExecute());
    worker.RemoveAction();
    worker.IsInstantiated(false);
    EXPECT_FALSE(work->CanExecute());
    worker.IsInstantiated(true);
    EXPECT_TRUE(work->CanExecute());
    // The worker itself is still fit at this point; only the offer is withdrawn, so the last
    // refusal comes from having nobody to ask.
    units.free = nullptr;
    EXPECT_FALSE(work->CanExecute());
    work->Dispose();
}

TEST_F(BuildingWorkActionsTest, PlacementWaitsForItsReservationAndGivesItBack) {
    // Written before the placement is made, since the helper would otherwise register an empty
    // price and there would be nothing to wait for.
    buildingPrices.items[{EObjectType::HumanHut, 0}] = {{EItemType::Wood, 5}};
    GameEntity& worker = Worker();
    units.free = &worker;
    positions.position = core::Vector2Short(5, 5);
    auto work = Placement();
    // The fixture's bot starts with one reserve, for food. The second belongs to this placement
    // and is already there before any Tick, so making the work is what reserves.
    ASSERT_EQ(bot.reserves.size(), 2u);
    // Nothing is in stock, so the whole price of 5 wood is still missing and stands as one
    // required entry.
    ASSERT_EQ(bot.required.size(), 1u);
    EXPECT_EQ(bot.required[0].Count, 5);

    // Two passes show that an unpaid placement keeps waiting without even looking at the free
    // worker, let alone taking it from other work.
    Tick(*work);
    Tick(*work);
    EXPECT_EQ(units.looks + units.taken, 0);  // no worker picked while the price is missing
    EXPECT_FALSE(work->InProgress());

    // An unfilled reservation has no items to return, but its reserve and its required entry must
    // both go, or the bot would go on gathering wood for a work that no longer exists.
    work->Dispose();
    EXPECT_EQ(bot.reserves.size(), 1u);  // the food reserve alone
    EXPECT_TRUE(bot.required.empty());
}

TEST_F(BuildingWorkActionsTest, APlacementThatEndsWithoutSuccessReturnsItsPriceAndASuccessSpendsIt) {
    positions.position = core::Vector2Short(5, 5);
    for (const ETaskStatus status : {ETaskStatus::Success, ETaskStatus::Failure}) {
        SCOPED_TRACE(status == ETaskStatus::Success ? "success" : "failure");
        // Starts both passes from an empty count, so that the amounts below can only be 5 or 0 and
        // nothing carries over from the pass before.
        bot.available.clear();
        Stock({{EItemType::Wood, 5}});
        buildingPrices.items[{EObjectType::HumanHut, 0}] = {{EItemType::Wood, 5}};
        GameEntity& worker = Worker();
        units.free = &worker;
        auto work = Placement();
        ASSERT_TRUE(work->CanExecute());
        // The 5 wood have moved into the reservation, so the bot no longer counts them as free
        // although nothing has been built yet.
        EXPECT_EQ(Available(EItemType::Wood), 0);
        Tick(*work);
        Step(worker, EActionType::FoundationPlacement, status);
        ASSERT_TRUE(work->IsComplete());
        work->Dispose();
        // Traced for 5 wood: reserving brings the free count from 5 to 0. After a success it stays
        // at 0, because the price was used; after a failure disposal puts the 5 back.
        EXPECT_EQ(Available(EItemType::Wood), status == ETaskStatus::Success ? 0 : 5);
        // Spent or returned, the reservation itself is gone and the food reserve is left.
        EXPECT_EQ(bot.reserves.size(), 1u);
    }
}

TEST_F(BuildingWorkActionsTest, PlacementTakesAWorkerOnlyWhenThereIsAPositionNearIt) {
    // No position is set yet, so the search near this worker finds nothing.
    GameEntity& worker = Worker({2, 3});
    units.free = &worker;
    auto work = Placement();

    Tick(*work);
    Tick(*work);
    // The fake counts a look at the free worker apart from taking it. The placement has to look
    // first, as it needs the worker's tile for the search, and may take the worker only once that
    // search has found a place.
    EXPECT_EQ(units.looks, 2);
    EXPECT_EQ(units.taken, 0);  // no collector is stripped to be handed nothing
    // One question for each pass, both from the worker's own tile: a search that found nothing is
    // repeated, not remembered.
    EXPECT_EQ(positions.askedAt, (std::vector<core::Vector2Short>{{2, 3}, {2, 3}}));
    EXPECT_FALSE(worker.HasDeadAddedListener());  // nor watched
    EXPECT_FALSE(work->InProgress());

    // Nothing but the position changes, and the same work starts at its next pass.
    positions.position = core::Vector2Short(6, 6);
    Tick(*work);
    EXPECT_EQ(units.taken, 1);
    EXPECT_TRUE(work->InProgress());
    EXPECT_TRUE(HasAction(worker, EActionType::FoundationPlacement));
    EXPECT_TRUE(worker.HasDeadAddedListener());
    work->Dispose();
    EXPECT_FALSE(worker.HasAction());
    // The death listener has to go together with the action, or a later death of this worker would
    // still reach a work that has been disposed.
    EXPECT_FALSE(worker.HasDeadAddedListener());
}

TEST_F(BuildingWorkActionsTest, PlacementWaitsWhileTheFreeWorkerIsOffTheMap) {
    GameEntity& worker = Worker({2, 3});
    worker.RemoveMapPosition();  // a collector inside a building
    units.free = &worker;
    positions.position = core::Vector2Short(6, 6);
    auto work = Placement();
    Tick(*work);
    // The look did happen, so the worker was seen and its missing map position is what held the
    // work back, even with a place on offer.
    EXPECT_EQ(units.looks, 1);
    EXPECT_EQ(units.taken, 0);
    EXPECT_TRUE(positions.askedAt.empty()) << "no place is looked for from a tile it does not stand on";
    EXPECT_FALSE(work->InProgress());
    work->Dispose();
}

TEST_F(BuildingWorkActionsTest, TheDeathOfItsWorkerCompletesTheWorkAndDisposalLeavesTheDeadAlone) {
    GameEntity& hut = Building();
    GameEntity& worker = Worker();
    units.free = &worker;
    auto work = Construction(hut.Uid().Value);
    Tick(*work);
    worker.IsDead(true);
    // The work learns of the death through its listener, and listeners are called when events are
    // raised, so setting the flag alone is not enough.
    RaiseEvents();
    EXPECT_TRUE(work->IsComplete());
    work->Dispose();
    // The action is still there after the disposal, which shows that Dispose did not touch a dead
    // worker.
    EXPECT_TRUE(HasAction(worker, EActionType::BuildingConstruction));
}

TEST_F(BuildingWorkActionsTest, DisposalTakesBackOnlyTheActionItHandedOver) {
    GameEntity& hut = Building();
    GameEntity& worker = Worker();
    units.free = &worker;
    auto work = Upgrade(hut.Uid().Value);
    Tick(*work);
    // Swaps the worker's job while the upgrade still believes it has this worker. Disposal must
    // therefore check that the action is its own before it removes anything.
    ecs::core::GameEntityExtensions::ReplaceWork(worker, library.Action(EActionType::HarvestTree));
    work->Dispose();
    EXPECT_TRUE(HasAction(worker, EActionType::HarvestTree));
    // The brain is checked as well as the action, since removing the newer work from one of them
    // would leave the worker with half a job.
    ASSERT_EQ(worker.Brain().Value->Works().size(), 1u);
    EXPECT_EQ(worker.Brain().Value->Works()[0]->ActionType(), EActionType::HarvestTree);
}

// The bot may hand the same worker a newer job (a collector taken for another work loses its work, whatever
// it is): the first work must end then, before its run has begun or in the middle of it, or it would wait
// for ever for an end that never comes and the bot would never plan that job again.
TEST_F(BuildingWorkActionsTest, AWorkTakenOffItsWorkerByAnythingElseIsComplete) {
    GameEntity& hut = Building();
    positions.position = core::Vector2Short(5, 5);
    const Uid target = hut.Uid().Value;
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<IWorkAction>()>>> kinds = {
        {"construction", [&] { return Construction(target); }},
        {"placement", [&] { return Placement(); }},
        {"produce", [&] { return Produce(target); }},
        {"upgrade", [&] { return Upgrade(target); }},
        {"garden bed", [&] { return GardenBed({3, 3}); }},
    };
    for (const auto& [name, make] : kinds) {
        // A job can be lost at two moments: after it is handed over but before its begin, and
        // between the begin and the end. Neither brings the run to an end of its own.
        for (const bool running : {false, true}) {
            SCOPED_TRACE(std::string(name) + (running ? " while running" : " before its run"));
            GameEntity& worker = Worker();
            units.free = &worker;
            auto work = make();
            Tick(*work);
            ASSERT_TRUE(work->InProgress());
            if (running) {
                // The worker's current action is read back instead of named, which lets one line
                // step all five kinds.
                Step(worker, worker.Action().Value, ETaskStatus::Continue);
                // Continue by itself must not complete the work; otherwise the check after the
                // swap would prove nothing.
                ASSERT_FALSE(work->IsComplete());
            }
            ecs::core::GameEntityExtensions::RemoveWork(worker);
            ecs::core::GameEntityExtensions::AddWork(worker, library.Action(EActionType::HarvestTree));
            EXPECT_TRUE(work->IsComplete());
            work->Dispose();
            EXPECT_TRUE(HasAction(worker, EActionType::HarvestTree));  // the newer job stays
        }
    }
}

// The container of a scene: every service a work action asks for, and the nine factories.
class WorkActionBindingsTest : public BuildingWorkActionsTest {
  protected:
    test::PlantableTiles beds;
    test::ScriptedValues draws;
    engine::di::Container container;

    // Interfaces are bound to the same fakes the other tests use. The factories come from
    // BindWorkActionFactories alone, so a kind it left out could not be resolved below.
    WorkActionBindingsTest() {
        container.Bind<units::IActionLibrary>().FromInstance(library);
        container.Bind<ecs::core::IGameUtils>().FromInstance(GameUtils());
        container.Bind<IUnitManager>().FromInstance(units);
        container.Bind<data::IBuildingUpgradeDatabase>().FromInstance(buildingPrices);
        container.Bind<ISettlementBuildingService>().FromInstance(positions);
        container.Bind<map::IMapEntityHolder>().FromInstance(Holder());
        container.Bind<IGardenBedSettlementService>().FromInstance(beds);
        container.Bind<data::IUnitPricesDatabase>().FromInstance(prices);
        container.Bind<IItemService>().FromInstance(items);
        container.Bind<ISettlementSpawnService>().FromInstance(spawns);
        container.Bind<ecs::core::IRandomProvider>().FromInstance(draws);
        container.Bind<IItemsManager>().FromInstance(itemsManager);
        container.Bind<IConsumeFoodService>().FromInstance(meals);
        BindWorkActionFactories(container);
    }
    // The plan's type selects the factory and TWork names the class expected from it. The id 7
    // differs from the 1 used by the helpers and the plans, so it can only have come through
    // Create.
    template <typename TWork, typename TPlan>
    void ExpectMade(const TPlan& plan) {
        // All nine calls fail on the same lines of this helper, so the trace is what tells which
        // kind went wrong.
        SCOPED_TRACE(typeid(TWork).name());
        std::unique_ptr<IWorkAction> work = container.Resolve<WorkActionFactory<TPlan>>().Create(7, plan, bot);
        // A null result and a work of the wrong class both give a null cast. The test must stop
        // there, as the next lines use the pointer.
        ASSERT_NE(dynamic_cast<TWork*>(work.get()), nullptr);
        EXPECT_EQ(work->Id(), 7);
        EXPECT_TRUE(work->PlannedAction().Equals(plan));
        EXPECT_FALSE(work->InProgress());
        work->Dispose();
    }
};

TEST_F(WorkActionBindingsTest, EachFactoryMakesItsWorkActionWithItsServices) {
    // The plans below ask for level 1, so the prices are registered under that level. They must be
    // in place first, because placements and unit creations reserve while they are being made.
    buildingPrices.items[{EObjectType::HumanHut, 1}] = {};
    prices.prices[{EObjectType::Human, 1}] = data::UnitLevelPrice{};
    // Held by the test for its whole length, because a planting plan does not keep its bed alive.
    const auto bed = std::make_shared<GardenBedArea>(core::RectPoints(1, 1, 2, 2));
    ExpectMade<BuildingPlacementWorkAction>(BuildingPlacementPlannedAction(EObjectType::HumanHut, 1, 1));
    // The uids are plain numbers, not taken from entities: these works are made and disposed but
    // never ticked, so no such building or unit has to exist.
    ExpectMade<UnitCreateWorkAction>(UnitCreatePlannedAction(Uid(5), EObjectType::Human, 1, 1));
    ExpectMade<UnitUpgradeWorkAction>(UnitUpgradePlannedAction(Uid(5), Uid(6), EObjectType::Human, 1, 1));
    ExpectMade<GardenBedCreationWorkAction>(GardenBedBuildingPlannedAction({2, 2}, 1));
    ExpectMade<PlantWorkAction>(PlantPlannedAction(EObjectType::None, bed, 1));
    ExpectMade<BuildingConstructionWorkAction>(BuildingConstructionPlannedAction(Uid(5), 1));
    ExpectMade<BuildingUpgradeWorkAction>(BuildingUpgradePlannedAction(Uid(5), 1));
    ExpectMade<UnitEatWorkAction>(UnitEatPlannedAction(bot, Uid(6), 2, 1));
    ExpectMade<BuildingProduceResourceWorkAction>(BuildingProduceResourcePlannedAction(Uid(5), 1));
}

}  // namespace
}  // namespace terrarch::world::settlements
