// The settlement bot's bindings: every contract resolves to its class over the services a game scene gives,
// the planning manager receives the seven planners in order, and a registered substitute takes its place.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_races.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/bot/building_planners.hpp"
#include "game/world/settlements/bot/needs_planners.hpp"
#include "game/world/settlements/bot/production_processor.hpp"
#include "game/world/settlements/bot/settlement_bot_bindings.hpp"
#include "game/world/settlements/bot/settlement_bot_driver.hpp"
#include "game/world/settlements/bot/settlement_bot_processors.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "tests/game/world/settlements/bot_doubles.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using IPlanner = IPlanningSettlementBotProcessor;

// Stands in for the building race database because the container needs some instance to bind. Both
// methods have a return type but no return statement, so they rely on test::NotAsked not coming
// back to the caller. Building the bot's objects must therefore never read a race.
class NoRaces final : public data::IBuildingRaceDatabase {
  public:
    data::ERaceType GetRace(data::EObjectType) const override { test::NotAsked("GetRace"); }
    const std::vector<data::EObjectType>& GetRaceBuildings(data::ERaceType) const override {
        test::NotAsked("GetRaceBuildings");
    }
};
class NoWeights final : public data::IItemsCollectWeightDatabase {
  public:
    const data::ResourceCollectWeight& GetWeight(data::EItemType) const override { test::NotAsked("GetWeight"); }
};
// The void methods end in NotAsked too, so constructing the bot's graph must not add or remove a
// settlement, apply an event or read attitudes.
class NoDiplomacy final : public ISettlementDiplomaticService {
  public:
    void Add(ecs::core::Uid) override { test::NotAsked("Add"); }
    void Remove(ecs::core::Uid) override { test::NotAsked("Remove"); }
    void ApplyEvent(ecs::core::Uid, ecs::core::Uid, const ADiplomaticEvent&) override { test::NotAsked("ApplyEvent"); }
    std::vector<SettlementAttitude> GetAttitudes(ecs::core::Uid) override { test::NotAsked("GetAttitudes"); }
};

/// A scripted planning manager as a scenario would register it: it keeps the planners it was given.
class KeepingPlanningManager final : public IPlanningSettlementBotManager {
  public:
    using Inject = engine::di::Inject<std::vector<IPlanner*>>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotManager>;
    // In the initialiser, the name inside the parentheses is the parameter, which hides the member
    // of the same name. The list holds plain pointers, so this manager does not own its planners.
    explicit KeepingPlanningManager(std::vector<IPlanner*> planners) : planners(std::move(planners)) {}
    // Leaves the caller's list as it was, so with this manager in place no planner is ever added
    // for evaluation.
    void GetForEvaluate(std::vector<IPlanner*>&) override {}
    std::vector<IPlanner*> planners;
};

// Holds one instance of everything the bot's rows depend on, so a test only has to call BindAll
// and then resolve. Member order matters: grid takes three other members by name, and factories
// takes the journal.
struct BotBindingsFixture : test::PlannerFixture {
    // The substitution registry is static and outlives a single test. Without this call the
    // KeepingPlanningManager of one test would still be registered when the next one expects the
    // built-in manager. A destructor also runs after a failed ASSERT has left the test body early.
    ~BotBindingsFixture() override { core::ResourceSubstitute::Clear(); }

    // Binds a contract to an object the fixture already holds. The cast picks the base that
    // matches the contract, which matters when one object serves several contracts.
    template <typename TContract, typename TObject>
    void Give(TObject& object) {
        c.Bind<TContract>().FromInstance(static_cast<TContract&>(object));
    }
    /// What a game scene gives, then the bot's rows in the installer's order, the factories in between.
    void BindAll() {
        Give<ecs::core::IGameUtils>(game);
        Give<ecs::core::ISettlementUtils>(settlementUtils);
        Give<ecs::core::IRandomProvider>(random);
        Give<data::IBuildingBehaviourParametersDatabase>(buildingBehaviours);
        Give<data::IBuildingParametersDatabase>(buildingParameters);
        Give<data::IBuildingRaceDatabase>(races);
        Give<data::IUnitBehaviourParametersDatabase>(unitBehaviours);
        // The same FakeProduction answers for both producing buildings and unit prices, so a test
        // that fills it sets up both contracts at once.
        Give<data::IUnitProducingBuildingDatabase>(production);
        Give<data::IUnitPricesDatabase>(production);
        Give<data::IResourceBuildingSettingsDatabase>(resourceSettings);
        Give<data::IItemsCollectWeightDatabase>(weights);
        Give<ISettlementBuildingGroupCache>(groups);
        Give<ISettlementBuildingService>(settlementBuildings);
        Give<IBuildingService>(buildings);
        Give<ISettlementUnitProfessionCache>(workers);
        Give<IGardenBedSettlementService>(gardenBeds);
        Give<IItemService>(items);
        Give<units::IActionLibrary>(library);
        Give<ISettlementDiplomaticService>(diplomacy);
        Give<ISettlementGridService>(grid);

        // Nothing may be resolved before BindAll ends. At this point the nine factories below are
        // still unbound, and Impls::WorkManager takes all nine in its constructor.
        BindSettlementBotManagers(c);
        Give<BuildingPlacementWorkActionFactory>(factories.placement);
        Give<UnitCreateWorkActionFactory>(factories.unitCreate);
        Give<UnitUpgradeWorkActionFactory>(factories.unitUpgrade);
        Give<GardenBedCreationWorkActionFactory>(factories.gardenBed);
        Give<PlantWorkActionFactory>(factories.plant);
        Give<BuildingConstructionWorkActionFactory>(factories.construction);
        Give<BuildingUpgradeWorkActionFactory>(factories.buildingUpgrade);
        Give<UnitEatWorkActionFactory>(factories.eat);
        Give<BuildingProduceResourceWorkActionFactory>(factories.produce);
        BindSettlementBotProcessors(c);
    }
    template <typename TContract>
    std::type_index TypeOf() {
        // Resolve yields a reference to a polymorphic contract, so typeid evaluates the call and
        // reports the class of the actual object. It would name only the contract if that had no
        // virtual functions.
        return typeid(c.Resolve<TContract>());
    }

    engine::di::Container c;
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    ecs::core::Impls::MirelRandomProvider random;
    test::FakeBuildingBehaviours buildingBehaviours;
    test::FakeBuildingParameters buildingParameters;
    NoRaces races;
    test::FakeUnitBehaviours unitBehaviours;
    test::FakeProduction production;
    test::FakeResourceSettings resourceSettings;
    NoWeights weights;
    test::FakeGroupCache groups;
    test::FakeSettlementBuildings settlementBuildings;
    test::FakeBuildingService buildings;
    test::FakeWorkerCache workers;
    test::FakeGardenBeds gardenBeds;
    test::FakeItemService items;
    test::HarvestLibrary library;
    NoDiplomacy diplomacy;
    test::FakeGridSettings gridSettings;
    // Uses the real grid service over fakes. It must stay below gridSettings, random and
    // buildingParameters, because members are initialised in the order they are declared.
    Impls::SettlementGridService grid{gridSettings, random, buildingParameters};
    test::WorkJournal journal;
    test::NineFactories factories{journal};
};

TEST_F(BotBindingsFixture, EveryRowResolvesToItsClassAndThePlanningManagerGetsTheSevenPlannersInOrder) {
    BindAll();
    EXPECT_EQ(TypeOf<ISettlementBotContextsHolder>(), typeid(Impls::SettlementBotContextsHolder));
    EXPECT_EQ(TypeOf<ISettlementBotManager>(), typeid(Impls::SettlementBotManager));
    EXPECT_EQ(TypeOf<IAvailableBuildingManager>(), typeid(Impls::AvailableBuildingManager));
    EXPECT_EQ(TypeOf<IAvailableUnitManager>(), typeid(Impls::AvailableUnitManager));
    EXPECT_EQ(TypeOf<IPlanningSettlementBotManager>(), typeid(Impls::PlanningSettlementBotManager));
    EXPECT_EQ(TypeOf<IWorkManager>(), typeid(Impls::WorkManager));
    EXPECT_EQ(TypeOf<IUnitManager>(), typeid(Impls::UnitManager));
    EXPECT_EQ(TypeOf<IItemsManager>(), typeid(Impls::ItemsManager));
    EXPECT_EQ(TypeOf<IProductionSettlementBotProcessor>(), typeid(Impls::ProductionSettlementBotProcessor));
    EXPECT_EQ(TypeOf<ICombatSettlementBotProcessor>(), typeid(CombatSettlementBotProcessor));
    EXPECT_EQ(TypeOf<IHarvestSettlementBotProcessor>(), typeid(HarvestSettlementBotProcessor));
    EXPECT_EQ(TypeOf<ISettlementBotExecutor>(), typeid(Impls::SettlementBotExecutor));

    // The order of this list is part of the expectation: types are compared position by position,
    // so two swapped planners fail even though all seven are present.
    const std::vector<IPlanner*> planners = c.ResolveAll<IPlanner>();
    std::vector<std::type_index> types;
    for (IPlanner* planner : planners)
        types.emplace_back(typeid(*planner));
    EXPECT_EQ(types, (std::vector<std::type_index>{
                         typeid(Impls::BuildingConstructionSettlementBotProcessor),
                         typeid(Impls::BuildingProduceSettlementBotProcessor),
                         typeid(Impls::BuildingUpgradeSettlementBotProcessor),
                         typeid(Impls::UnitProduceSettlementBotProcessor), typeid(Impls::FarmingProduceBotProcessor),
                         typeid(Impls::FoodBufferBotProcessor), typeid(Impls::ResourceProduceSettlementBotProcessor)}));

    // On the 120th call every planner is due, and they come in the manager's order.
    auto& manager = c.Resolve<IPlanningSettlementBotManager>();
    std::vector<IPlanner*> due;
    for (int call = 1; call <= 120; ++call) {
        // Clearing before each call leaves only the planners of the last one. Otherwise due would
        // pile up every planner from calls 1 to 120 and could not equal the list of seven. The
        // call number suits planners with different periods: 120 is a multiple of both 10 and 60.
        due.clear();
        manager.GetForEvaluate(due);
    }
    // Compares pointers rather than types, so the manager must hold the very planner objects that
    // ResolveAll returned, not a second set of the same classes.
    EXPECT_EQ(due, planners);
}

TEST_F(BotBindingsFixture, ARegisteredPlanningManagerReplacesTheBuiltInOneAndGetsTheSamePlanners) {
    // Registered before BindAll, so the substitute is already known whether the lookup happens
    // while binding or while resolving.
    core::ResourceSubstitute::AddSubstitute<IPlanningSettlementBotManager, KeepingPlanningManager>();
    BindAll();
    auto& manager = c.Resolve<IPlanningSettlementBotManager>();
    // This has to be an ASSERT, since the lines below cast down to KeepingPlanningManager without
    // a check, which is undefined behaviour for an object of another class.
    ASSERT_EQ(std::type_index(typeid(manager)), std::type_index(typeid(KeepingPlanningManager)));
    EXPECT_EQ(static_cast<KeepingPlanningManager&>(manager).planners, c.ResolveAll<IPlanner>());
    // Two empty lists would also compare equal above, so the count proves that planners really
    // were injected.
    EXPECT_EQ(static_cast<KeepingPlanningManager&>(manager).planners.size(), 7u);
}

}  // namespace
}  // namespace terrarch::world::settlements
