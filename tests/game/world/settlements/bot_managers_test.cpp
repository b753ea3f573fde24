// The settlement bot's managers: unlocked building and unit levels, collectors and their holds, the choice
// of a worker, and the making of work from plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/data/building_races.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/world/settlements/bot/settlement_bot_managers.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/settlements/bot_doubles.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EActionType;
using data::EItemType;
using data::EObjectType;
using data::ERaceType;
using ecs::core::Uid;
using ecs::generated::GameEntity;

/// Races by building type; a type it does not list has race None.
class FakeRaces final : public data::IBuildingRaceDatabase {
  public:
    // A type outside the map comes back as None without an error; HumanMine and ZombieHouse, asked
    // about below, are both such types.
    ERaceType GetRace(EObjectType type) const override {
        const auto it = races.find(type);
        return it == races.end() ? ERaceType::None : it->second;
    }
    const std::vector<EObjectType>& GetRaceBuildings(ERaceType) const override { test::NotAsked("GetRaceBuildings"); }
    std::map<EObjectType, ERaceType> races{{EObjectType::HumanBarrack, ERaceType::Human},
                                           {EObjectType::HumanHut, ERaceType::Human}};
};

TEST(AvailableBuilding, ItsTextNamesTheTypeAndTheLevel) {
    EXPECT_EQ(ToString(AvailableBuilding(EObjectType::HumanBarrack, 2)), "Type: HumanBarrack, Level: 2");
    EXPECT_EQ(ToString(AvailableBuilding(EObjectType::HumanHut)), "Type: HumanHut, Level: 0");
}

// Levels are thresholds: an unlock at level 2 answers yes for 2 and no for 3. A type without an
// unlock answers no even for level 0, so a missing entry and an entry at 0 are different states.
TEST(AvailableBuildingManager, KeepsTheHighestLevelPerTypeInUnlockOrderPerRace) {
    FakeRaces races;
    Impls::AvailableBuildingManager unlocks(races);
    EXPECT_FALSE(unlocks.IsUpgradeAvailable(EObjectType::HumanBarrack, 0));
    EXPECT_TRUE(unlocks.GetAvailableTechnologies(ERaceType::Human).empty());

    // The barrack is unlocked at 2 and again at 1, with the hut in between. The second call must
    // neither lower the level nor move the barrack behind the hut, which the listed texts further
    // down would show.
    unlocks.AddAvailableBuilding(EObjectType::HumanBarrack, 2);
    unlocks.AddAvailableBuilding(EObjectType::HumanHut, -3);  // a negative level leaves the new entry at 0
    unlocks.AddAvailableBuilding(EObjectType::HumanBarrack, 1);
    EXPECT_TRUE(unlocks.IsUpgradeAvailable(EObjectType::HumanBarrack, 2));
    EXPECT_FALSE(unlocks.IsUpgradeAvailable(EObjectType::HumanBarrack, 3));
    EXPECT_TRUE(unlocks.IsUpgradeAvailable(EObjectType::HumanHut, 0));
    EXPECT_FALSE(unlocks.IsUpgradeAvailable(EObjectType::HumanHut, 1));
    // a Human type never unlocked, and a type of a race without a list
    EXPECT_FALSE(unlocks.IsUpgradeAvailable(EObjectType::HumanMine, 0));
    EXPECT_FALSE(unlocks.IsUpgradeAvailable(EObjectType::ZombieHouse, 0));

    std::vector<std::string> listed;
    for (const AvailableBuilding& b : unlocks.GetAvailableTechnologies(ERaceType::Human))
        listed.push_back(ToString(b));
    EXPECT_EQ(listed, (std::vector<std::string>{"Type: HumanBarrack, Level: 2", "Type: HumanHut, Level: 0"}));
    // The queries about types of race None must not have left a building listed under it.
    EXPECT_TRUE(unlocks.GetAvailableTechnologies(ERaceType::None).empty());
}

// Units keep one level per type, without races: Human goes to 3, then gets a 0 that is ignored,
// then rises to 5.
TEST(AvailableUnitManager, ALowerLevelChangesNothingAndAnUnknownTypeIsUnavailable) {
    Impls::AvailableUnitManager unlocks;
    EXPECT_FALSE(unlocks.IsUnitAvailable(EObjectType::Human, 0));
    unlocks.AddAvailableUnit(EObjectType::Human, 3);
    unlocks.AddAvailableUnit(EObjectType::Human, 0);
    EXPECT_TRUE(unlocks.IsUnitAvailable(EObjectType::Human, 3));
    EXPECT_FALSE(unlocks.IsUnitAvailable(EObjectType::Human, 4));
    unlocks.AddAvailableUnit(EObjectType::Human, 5);
    EXPECT_TRUE(unlocks.IsUnitAvailable(EObjectType::Human, 5));
    EXPECT_FALSE(unlocks.IsUnitAvailable(EObjectType::HumanArcher, 0));
}

// itemsManager takes the library, and unitManager takes the worker cache and itemsManager. Members
// are initialised in the order of their declaration, so each must stay below those handed to it.
struct CollectorsFixture : test::PlannerFixture {
    ecs::core::test::ManualTime time;
    test::HarvestLibrary library;
    Impls::ItemsManager itemsManager{library};
    test::FakeWorkerCache workerCache;
    Impls::UnitManager unitManager{workerCache, itemsManager};

    /// A settlement worker with a brain, filed in the worker cache.
    GameEntity& Worker() {
        GameEntity& unit = Unit(EObjectType::Human, 0);
        unit.AddBrain(std::make_shared<units::Impls::Brain>(unit, time));
        workerCache.workers[settlement.Uid().Value].push_back(&unit);
        return unit;
    }
    /// A worker sent to collect the item type.
    GameEntity& Collector(EItemType type) {
        GameEntity& unit = Worker();
        // EXPECT is needed here: the ASSERT macros return without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(itemsManager.CollectItem(bot, unit, type));
        return unit;
    }
    std::size_t SetSize(EItemType type) {
        // find leaves the map alone, where operator[] would insert an empty set and spoil a later
        // check that the map is empty. A missing set and an empty one both count as 0.
        const auto it = bot.collectors.find(type);
        return it == bot.collectors.end() ? 0 : it->second.size();
    }
};

// The same worker is refused for Stone and then accepted for Wood, so the refusal must leave no
// action, no set and no hold that would upset the count at the end.
TEST_F(CollectorsFixture, CollectingGivesTheHarvestWorkFilesAndHoldsTheWorkerUnlessNoActionHarvestsTheType) {
    GameEntity& worker = Worker();
    const int held = worker.RetainCount();
    EXPECT_FALSE(itemsManager.CollectItem(bot, worker, EItemType::Stone));
    EXPECT_FALSE(worker.HasAction());
    EXPECT_TRUE(bot.collectors.empty());

    EXPECT_TRUE(itemsManager.CollectItem(bot, worker, EItemType::Wood));
    ASSERT_TRUE(worker.HasAction());
    EXPECT_EQ(worker.Action().Value, EActionType::HarvestTree);
    EXPECT_EQ(worker.Brain().Value->Works().size(), 1u);
    EXPECT_EQ(SetSize(EItemType::Wood), 1u);
    // The one extra hold belongs to the membership in the set; RemoveCollect and Release give it
    // back.
    EXPECT_EQ(worker.RetainCount(), held + 1);
    EXPECT_TRUE(itemsManager.IsUnitHarvestItem(worker));
}

TEST_F(CollectorsFixture, TheLargestSetWithALivingMemberGivesItsFirstLivingOneTiesToTheFirstInMapOrder) {
    // Three dead collectors make Wood the largest set, 3 against Straw's 2, yet it has to be
    // passed over. A search that settled on the largest set before looking for a living member
    // would find nobody.
    for (int i = 0; i < 3; ++i)
        Collector(EItemType::Wood).IsDead(true);
    GameEntity& deadStraw = Collector(EItemType::Straw);
    deadStraw.IsDestroyed(true);
    GameEntity& livingStraw = Collector(EItemType::Straw);
    EXPECT_EQ(itemsManager.GetFreeCollector(bot), std::make_pair(EItemType::Straw, &livingStraw));

    // Size counts dead members too, so with a second Wheat worker the sizes are Wood 3, Wheat 2
    // and Straw 2. A later set must be strictly larger to win.
    GameEntity& wheat1 = Collector(EItemType::Wheat);
    Collector(EItemType::Wheat);
    // Wheat comes first in map order; Wood's larger set has no living member, and Straw's 2 do not beat 2.
    EXPECT_EQ(itemsManager.GetFreeCollector(bot), std::make_pair(EItemType::Wheat, &wheat1));

    // a held worker whose entity is gone: its set's size counts, but it is handed to no one
    bot.collectors.clear();
    // The set still holds this pointer after Destroy, so the search itself has to notice that the
    // entity is gone.
    GameEntity& gone = Collector(EItemType::Wood);
    Collector(EItemType::Wood);
    gone.Destroy();
    ASSERT_FALSE(gone.IsEnabled());
    GameEntity* wood = itemsManager.GetFreeCollector(bot).second;
    ASSERT_NE(wood, nullptr);
    EXPECT_NE(wood, &gone);
    EXPECT_TRUE(wood->IsEnabled());

    // a member handed another job since is no collector to take: taking it would drop that job
    bot.collectors.clear();
    GameEntity& placing = Collector(EItemType::Wood);
    // ReplaceWork swaps the harvest for wandering but leaves the bot's sets alone, so Wood still
    // lists this worker. Membership alone does not prove that a worker harvests.
    ecs::core::GameEntityExtensions::ReplaceWork(placing, library.wander);
    // The cast gives the pair the same type as the returned one; a bare nullptr would make its
    // second part a std::nullptr_t.
    EXPECT_EQ(itemsManager.GetFreeCollector(bot), std::make_pair(EItemType::None, static_cast<GameEntity*>(nullptr)));
    GameEntity& harvesting = Collector(EItemType::Wood);
    EXPECT_EQ(itemsManager.GetFreeCollector(bot), std::make_pair(EItemType::Wood, &harvesting));

    bot.collectors.clear();
    EXPECT_EQ(itemsManager.GetFreeCollector(bot), std::make_pair(EItemType::None, static_cast<GameEntity*>(nullptr)));
}

// RemoveCollect ends the membership and its hold in both cases, but drops the work only if it is a
// harvest. Otherwise a job handed out in the meantime would be lost.
TEST_F(CollectorsFixture, ACollectorLeavesItsSetAndItsHoldButKeepsAWorkThatIsNoHarvest) {
    struct Case {
        const char* name;
        bool replacedByWandering;
        bool actionAfter;
    };
    for (const Case& c : {Case{"harvesting", false, false}, Case{"wandering since", true, true}}) {
        SCOPED_TRACE(c.name);
        GameEntity& worker = Collector(EItemType::Wood);
        // Read after collecting, so the set's hold is already in the number and its return must
        // give held - 1.
        const int held = worker.RetainCount();
        if (c.replacedByWandering) ecs::core::GameEntityExtensions::ReplaceWork(worker, library.wander);
        itemsManager.RemoveCollect(bot, worker);
        EXPECT_EQ(SetSize(EItemType::Wood), 0u);
        EXPECT_EQ(worker.RetainCount(), held - 1);
        EXPECT_EQ(worker.HasAction(), c.actionAfter);
    }
}

TEST_F(CollectorsFixture, AWorkerNoSetHoldsIsNotReleasedButLosesItsHarvest) {
    GameEntity& worker = Worker();
    // The harvest is added straight to the worker, past CollectItem, so there is a work to drop
    // but neither a set entry nor a hold to give back.
    ecs::core::GameEntityExtensions::AddWork(worker, library.tree);
    const int held = worker.RetainCount();
    itemsManager.RemoveCollect(bot, worker);
    // A release without a matching hold would take away one that belongs to somebody else, so the
    // count must not move.
    EXPECT_EQ(worker.RetainCount(), held);
    EXPECT_FALSE(worker.HasAction());
}

// Unlike RemoveCollect, Release leaves the works alone: both workers go on harvesting, but the bot
// no longer lists them as collectors.
TEST_F(CollectorsFixture, ReleaseLetsEveryCollectorGoAndEmptiesTheMapButKeepsTheirWorks) {
    GameEntity& wood = Collector(EItemType::Wood);
    GameEntity& straw = Collector(EItemType::Straw);
    const int woodHeld = wood.RetainCount(), strawHeld = straw.RetainCount();
    itemsManager.Release(bot);
    EXPECT_TRUE(bot.collectors.empty());
    EXPECT_EQ(wood.RetainCount(), woodHeld - 1);
    EXPECT_EQ(straw.RetainCount(), strawHeld - 1);
    EXPECT_TRUE(wood.HasAction());
    EXPECT_TRUE(straw.HasAction());
}

// Collectors are a second choice, used when nobody is idle. The workers filed before the idle one
// fail one condition apiece: the collector and the wanderer have work, one has no brain, and one
// is inside.
TEST_F(CollectorsFixture, AnIdleWorkerOutsideIsPreferredToEveryCollector) {
    Collector(EItemType::Wood);
    Unit(EObjectType::Human, 0);  // no brain, and not filed: never a candidate
    GameEntity& brainless = Worker();
    brainless.RemoveBrain();
    GameEntity& inside = Worker();
    inside.AddInside(Uid(77));
    GameEntity& busy = Worker();
    ecs::core::GameEntityExtensions::AddWork(busy, library.wander);
    GameEntity& idle = Worker();

    EXPECT_EQ(unitManager.FindFreeWorker(bot), &idle);
    EXPECT_EQ(unitManager.GetFreeWorker(bot), &idle);
    EXPECT_EQ(SetSize(EItemType::Wood), 1u);
}

// Straw has two collectors against one for Wood, so its first is chosen. FindFreeWorker merely
// looks, while GetFreeWorker also takes the worker out of its set, gives back the hold and ends
// the harvest, which leaves it ready for another job.
TEST_F(CollectorsFixture, WithoutAnIdleWorkerACollectorIsFoundWithoutChangeAndTakenOffItsHarvest) {
    Collector(EItemType::Wood);
    GameEntity& straw1 = Collector(EItemType::Straw);
    Collector(EItemType::Straw);
    const int held = straw1.RetainCount();

    EXPECT_EQ(unitManager.FindFreeWorker(bot), &straw1);
    EXPECT_EQ(SetSize(EItemType::Straw), 2u);
    EXPECT_TRUE(straw1.HasAction());

    EXPECT_EQ(unitManager.GetFreeWorker(bot), &straw1);
    EXPECT_EQ(SetSize(EItemType::Straw), 1u);
    EXPECT_EQ(straw1.RetainCount(), held - 1);
    EXPECT_FALSE(straw1.HasAction());

    ecs::core::GameEntityExtensions::AddWork(straw1, library.wander);  // busy again, and no collector left
    // The other two collectors leave their sets here but keep their harvest works, so they do not
    // count as idle either and both methods end with nullptr.
    itemsManager.Release(bot);
    EXPECT_EQ(unitManager.FindFreeWorker(bot), nullptr);
    EXPECT_EQ(unitManager.GetFreeWorker(bot), nullptr);
}

/// A kind of plan no factory makes.
class MysteryPlan final : public APlannedAction<MysteryPlan> {
  public:
    MysteryPlan() : APlannedAction(1.0f) {}
    using APlannedAction::Equals;
    // All plans of this kind are equal, and the constant hash below keeps the rule that equal
    // plans have equal hashes. Without the using line above, this overload would hide the
    // inherited ones.
    bool Equals(const MysteryPlan&) const { return true; }
    std::int32_t GetHashCode() const override { return 0; }
};

/// A kind derived from the produce-resource plan: its factory makes it too.
class NightShiftPlan final : public BuildingProduceResourcePlannedAction {
  public:
    using BuildingProduceResourcePlannedAction::BuildingProduceResourcePlannedAction;
};

// The factories are given the journal, and works refers to a manager inside the factories, so
// these three members must keep their order.
struct WorkManagerFixture : test::PlannerFixture {
    test::WorkJournal journal;
    test::NineFactories factories{journal};
    IWorkManager& works = factories.manager;
};

// Ten plans go to nine factories, the last two to the same one. Several share target 5 without
// being refused, because plans of different kinds are not equal.
TEST_F(WorkManagerFixture, EachKindOfPlanGoesToItsFactoryWithTheNextIdAndTheContext) {
    const auto area = std::make_shared<GardenBedArea>();
    const Uid target(5), unit(6);
    std::vector<std::unique_ptr<IPlannedAction>> plans;
    plans.push_back(std::make_unique<BuildingPlacementPlannedAction>(EObjectType::HumanHut, 1, 1.0f));
    plans.push_back(std::make_unique<BuildingConstructionPlannedAction>(target, 2.0f));
    plans.push_back(std::make_unique<GardenBedBuildingPlannedAction>(core::Vector2Short{1, 2}, 3.0f));
    plans.push_back(std::make_unique<PlantPlannedAction>(EObjectType::Wheat, area, 4.0f));
    plans.push_back(std::make_unique<UnitCreatePlannedAction>(target, EObjectType::Human, 0, 5.0f));
    plans.push_back(std::make_unique<UnitUpgradePlannedAction>(target, unit, EObjectType::HumanArcher, 1, 6.0f));
    plans.push_back(std::make_unique<UnitEatPlannedAction>(bot, unit, 3, 7.0f));
    plans.push_back(std::make_unique<BuildingUpgradePlannedAction>(target, 8.0f));
    plans.push_back(std::make_unique<BuildingProduceResourcePlannedAction>(target, 9.0f));
    // The uid must differ from the 5 of the produce plan above: a NightShiftPlan for the same
    // target would be equal to that plan and be refused.
    plans.push_back(std::make_unique<NightShiftPlan>(Uid(7), 10.0f));
    for (const auto& plan : plans)
        EXPECT_TRUE(works.CreateWork(bot, *plan));

    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"make placement 1 1", "make construction 2 2", "make garden-bed 3 3",
                                        "make plant 4 4", "make unit-create 5 5", "make unit-upgrade 6 6",
                                        "make eat 7 7", "make building-upgrade 8 8", "make produce 9 9",
                                        "make produce 10 10"}));
    ASSERT_EQ(bot.works.size(), 10u);
    for (std::size_t i = 0; i < bot.works.size(); ++i)
        EXPECT_EQ(bot.works[i]->Id(), static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(factories.plant.contexts, (std::vector<ISettlementBotContext*>{&bot}));
}

TEST_F(WorkManagerFixture, APlanEqualToARunningWorksPlanIsRefusedAndUsesNoId) {
    EXPECT_TRUE(works.CreateWork(bot, BuildingUpgradePlannedAction(Uid(5), 0.5f)));
    // The last argument plays no part in equality: 0.9 against 0.5 is still the same upgrade of
    // target 5.
    EXPECT_FALSE(works.CreateWork(bot, BuildingUpgradePlannedAction(Uid(5), 0.9f)));
    EXPECT_EQ(bot.works.size(), 1u);
    // The check for an equal plan comes before the id is drawn; otherwise the refusal would leave
    // a gap and the next work would get id 3 instead of 2.
    EXPECT_EQ(bot.workId, 1);

    EXPECT_TRUE(works.CreateWork(bot, BuildingUpgradePlannedAction(Uid(6), 0.5f)));
    ASSERT_EQ(bot.works.size(), 2u);
    EXPECT_EQ(bot.works[1]->Id(), 2);
    // the same target and so the same hash, but another kind of job
    EXPECT_TRUE(works.CreateWork(bot, BuildingConstructionPlannedAction(Uid(5), 0.5f)));
    EXPECT_EQ(bot.works.size(), 3u);
}

// A plant plan's hash depends on its bed, which can change while the work runs. A hash remembered
// from the work's creation would be out of date and let the duplicate through.
TEST_F(WorkManagerFixture, ARunningPlantWorkRefusesItsBedAfterTheBedChangedOrWentAway) {
    auto bed = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    EXPECT_TRUE(works.CreateWork(bot, PlantPlannedAction(EObjectType::Wheat, bed, 1.0f)));
    EXPECT_TRUE(works.CreateWork(bot, BuildingUpgradePlannedAction(Uid(5), 0.5f)));  // reads the plant work's hash
    bed->Zone = core::RectPoints(11, 20, 4, 5);  // a new zone: a new hash for the running plan too
    EXPECT_FALSE(works.CreateWork(bot, PlantPlannedAction(EObjectType::Wheat, bed, 2.0f)));
    // Built while the bed still exists. The plan does not keep the bed alive, so the reset below
    // ends it for this plan and for the running one.
    const PlantPlannedAction onRemoved(EObjectType::Wheat, bed, 3.0f);
    bed.reset();  // removed: both plans hash by their kind alone now
    EXPECT_FALSE(works.CreateWork(bot, onRemoved));
    EXPECT_EQ(bot.works.size(), 2u);
}

// The plans a batch refuses, in the order it refused them (its callback can capture nothing).
std::vector<const IPlannedAction*> gRefused;

// CreateWorks over a list must match CreateWork called plan by plan. Two managers start from equal
// running works, one is driven each way, and then their refusals, journals and ids are compared.
TEST_F(WorkManagerFixture, ABatchMakesTheWorksRefusesThePlansAndUsesTheIdsThatOnePlanAtATimeDoes) {
    auto bed = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    // the running works, made the same way for both managers
    const auto startWith = [&bed](IWorkManager& manager, ISettlementBotContext& context) {
        EXPECT_TRUE(manager.CreateWork(context, BuildingUpgradePlannedAction(Uid(5), 0.5f)));
        EXPECT_TRUE(manager.CreateWork(context, PlantPlannedAction(EObjectType::Wheat, bed, 1.0f)));
        EXPECT_TRUE(manager.CreateWork(context, BuildingProduceResourcePlannedAction(Uid(8), 0.5f)));
        EXPECT_TRUE(manager.CreateWork(context, UnitEatPlannedAction(context, Uid(6), 2, 0.5f)));
    };
    test::WorkJournal batchJournal;
    test::NineFactories batchFactories{batchJournal};
    // Both contexts share the settlement but have their own works and id counter, so neither run
    // can refuse the other's plans.
    test::FakeBotContext batchBot{&settlement};
    startWith(works, bot);
    startWith(batchFactories.manager, batchBot);
    bed->Zone = core::RectPoints(11, 20, 4, 5);  // the running plant plan's hash changes with its bed

    // Each call builds new plans, so equal plans have different addresses in the two lists and
    // refusals have to be compared by place.
    const auto plansFor = [&bed](ISettlementBotContext& context) {
        std::vector<std::unique_ptr<IPlannedAction>> plans;
        plans.push_back(std::make_unique<BuildingUpgradePlannedAction>(Uid(5), 0.9f));       // running
        plans.push_back(std::make_unique<BuildingConstructionPlannedAction>(Uid(5), 0.9f));  // same hash, new kind
        plans.push_back(std::make_unique<BuildingConstructionPlannedAction>(Uid(5), 0.1f));  // made in this batch
        plans.push_back(std::make_unique<PlantPlannedAction>(EObjectType::Wheat, bed, 2.0f));  // the changed bed
        plans.push_back(std::make_unique<NightShiftPlan>(Uid(8), 1.0f));  // equal to the running produce plan
        // Accepted at place 5, after which the plain produce plan for 9 is refused at place 6.
        // Together with place 4 this shows that equality between the base kind and the derived one
        // holds in both directions.
        plans.push_back(std::make_unique<NightShiftPlan>(Uid(9), 1.0f));
        plans.push_back(std::make_unique<BuildingProduceResourcePlannedAction>(Uid(9), 1.0f));
        // The third argument is 1 here and 2 in the running plan, yet both count as the same plan
        // for unit 6.
        plans.push_back(std::make_unique<UnitEatPlannedAction>(context, Uid(6), 1, 1.0f));  // running
        // enough plans, some of them twice, for the table's probes to run into one another
        for (int i = 0; i < 300; ++i)
            plans.push_back(std::make_unique<UnitCreatePlannedAction>(Uid(100 + i % 200), EObjectType::Human, 0, 1.0f));
        return plans;
    };
    const auto onePlans = plansFor(bot);
    std::vector<const IPlannedAction*> oneRefused;
    for (const auto& plan : onePlans)
        if (!works.CreateWork(bot, *plan)) oneRefused.push_back(plan.get());
    const auto batchPlans = plansFor(batchBot);
    // The list is global, so refusals from an earlier run in the same process would be counted too
    // if it were not emptied.
    gRefused.clear();
    batchFactories.manager.CreateWorks(batchBot, batchPlans, [](IPlannedAction& plan) { gRefused.push_back(&plan); });

    std::vector<std::size_t> oneAt, batchAt;  // the refused plans' places in their lists
    for (const IPlannedAction* plan : oneRefused)
        oneAt.push_back(static_cast<std::size_t>(std::find_if(onePlans.begin(), onePlans.end(), [plan](const auto& p) {
                                                     return p.get() == plan;
                                                 }) - onePlans.begin()));
    for (const IPlannedAction* plan : gRefused)
        batchAt.push_back(static_cast<std::size_t>(
            std::find_if(batchPlans.begin(), batchPlans.end(), [plan](const auto& p) { return p.get() == plan; }) -
            batchPlans.begin()));
    // Places 1 and 5 hold new plans. The 300 unit plans start at place 8 with uids 100 + i % 200:
    // the first 200 are distinct, and at i = 200, place 208, uid 100 comes round again.
    std::vector<std::size_t> expected = {0, 2, 3, 4, 6, 7};
    for (std::size_t i = 208; i < 308; ++i)
        expected.push_back(i);
    EXPECT_EQ(oneAt, expected);
    EXPECT_EQ(batchAt, expected);
    EXPECT_EQ(batchJournal.lines, journal.lines);
    ASSERT_EQ(batchBot.works.size(), bot.works.size());
    // The 4 running works, the construction on 5 and the night shift on 9, and the 200 distinct
    // unit plans make 206.
    EXPECT_EQ(bot.works.size(), 4u + 2u + 200u);
    for (std::size_t i = 0; i < bot.works.size(); ++i)
        EXPECT_EQ(batchBot.works[i]->Id(), bot.works[i]->Id());
    EXPECT_EQ(batchBot.workId, bot.workId);
}

TEST_F(WorkManagerFixture, APlanOfAnUnknownKindUsesAnIdThenThrowsNamingIt) {
    // A try block serves here instead of EXPECT_THROW because the message is checked as well. FAIL
    // is reached when nothing was thrown.
    try {
        works.CreateWork(bot, MysteryPlan());
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[WorkManager] No factory for action MysteryPlan");
    }
    EXPECT_TRUE(bot.works.empty());
    // The id is drawn before the factory is looked up, so the failed call costs one: the counter
    // stands at 1 with no work to show for it.
    EXPECT_EQ(bot.workId, 1);
}

}  // namespace
}  // namespace terrarch::world::settlements
