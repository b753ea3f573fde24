// The planners that steer by personality: which buildings get construction, placement and upgrade plans
// and at what weight (each planner forms the settlement's current profile its own way), and which unit
// plans a producing building gets.
//
// The rows are chosen so that the current profile comes out as (1, 0, 0): a candidate (0, 1, 0) then weighs
// 0.69013 and a candidate (1, 0, 0) exactly 1, and a profile formed wrongly shows as another weight.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/settlements/bot/building_planners.hpp"
#include "game/data/unit_enums.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EObjectType;
using ecs::generated::GameEntity;

// The weight is 1 minus the angle between the gaps before and after, divided by 180 degrees.
// Before: D - C = (-0.423, 0.577, 0.577). After: D - normalized(1, 1, 0) = (-0.130, -0.130,
// 0.577). The angle is about 55.8 degrees, so 1 - 55.8 / 180 gives 0.690.
constexpr float kAcross = 0.69013f;  // D = One.Normalized, C = (1, 0, 0), B = (0, 1, 0)

// Tests fill the fakes, run one planner and read what it appended to plans. In the calls to
// Building, the second argument is the level and the third the progress, where 0 means finished
// and -1 leaves the progress out.
struct BuildingPlanners : test::PlannerFixture {
    test::FakeBuildingBehaviours rows;
    test::FakeGroupCache groups;
    test::FakeSettlementBuildings settlementBuildings;
    test::FakeBuildingService buildingService;
    test::FakeUnlocks unlocks;
    test::FakeBuildingParameters parameters;
    PlannedActions plans;

    // The placement, upgrade and unit planners find buildings through the group cache, so a
    // building has to be filed here for them to see it. The construction planner reads the game
    // context and needs no filing.
    void File(GameEntity& building, data::EBuildingGroup group = data::EBuildingGroup::Static) {
        groups.File(settlement.Uid().Value, group, building);
    }
    // Only the number of levels is set, and the entries keep their default contents. A count of 1
    // means that level 0 is the only one.
    void Levels(EObjectType type, int count) { parameters.Row(type).levels.resize(static_cast<std::size_t>(count)); }
};

TEST_F(BuildingPlanners, ConstructionPlansTheUnfinishedAndCountsTheFinished) {
    rows.Row(EObjectType::HumanHut, {0, -0.5f, -0.5f}, 2);  // finished: One + (0, -1, -1) = (1, 0, 0)
    rows.Row(EObjectType::HumanBarrack, {0, 1, 0});
    rows.Row(EObjectType::HumanMine, {1, 0, 0});
    Building(EObjectType::HumanHut, 0, 0);
    GameEntity& barrack = Building(EObjectType::HumanBarrack, 0, 1);
    // Progress 40 is as unfinished as progress 1: whatever is not zero still gets a plan.
    GameEntity& mine = Building(EObjectType::HumanMine, 0, 40);
    Unit(EObjectType::Human, 0);  // in the settlement, but not a building
    // A building of settlement 901 must get no plan here, although it lives in the same game
    // context.
    ecs::generated::SettlementEntity& other = MakeSettlement(ecs::core::Uid(901));
    game.CreateBuilding(EObjectType::HumanMine, {1, 1}).AddInSettlement(other.Uid().Value);

    Impls::BuildingConstructionSettlementBotProcessor planner(game, rows);
    planner.EvaluatePlans(bot, plans);

    const auto built = Plans<BuildingConstructionPlannedAction>(plans);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->TargetUid, barrack.Uid().Value);
    EXPECT_NEAR(built[0]->Weight(), kAcross, 1e-4f) << "Progress 1 gets a plan and does not count";
    EXPECT_EQ(built[1]->TargetUid, mine.Uid().Value);
    // C + B = (2, 0, 0) normalizes back to C, so the gap does not turn and the weight is exactly
    // 1.
    EXPECT_EQ(built[1]->Weight(), 1.0f) << "parallel to the unit-length profile";
}

TEST_F(BuildingPlanners, ConstructionWeighsOneWhenTheFinishedBuildingsMatchThePersonality) {
    // One + 2 × (1, 1, 1) normalizes to the personality give or take a rounding step.
    rows.Row(EObjectType::HumanHut, {1, 1, 1});
    rows.Row(EObjectType::HumanBarrack, {0, 1, 0});
    // This row points well away from the personality, yet it weighs 1 like the other, because
    // without a gap there is no direction to judge a candidate by.
    rows.Row(EObjectType::HumanMine, {3, 0, -1});
    Building(EObjectType::HumanHut, 0, 0);
    Building(EObjectType::HumanHut, 1, 0);
    Building(EObjectType::HumanBarrack, 0, 2);
    Building(EObjectType::HumanMine, 0, 1);

    Impls::BuildingConstructionSettlementBotProcessor(game, rows).EvaluatePlans(bot, plans);

    const auto built = Plans<BuildingConstructionPlannedAction>(plans);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->Weight(), 1.0f);
    EXPECT_EQ(built[1]->Weight(), 1.0f);
}

TEST_F(BuildingPlanners, ConstructionCountsABuildingWithoutProgressAsFinished) {
    rows.Row(EObjectType::HumanHut, {0, -1, -1});
    rows.Row(EObjectType::HumanBarrack, {0, 1, 0});
    // The hut has no progress at all and must still count: One + (0, -1, -1) = (1, 0, 0). Left
    // out, the profile would equal the personality and the barrack would weigh 1 instead of
    // 0.69013.
    Building(EObjectType::HumanHut, 0, -1);
    Building(EObjectType::HumanBarrack, 0, 1);

    Impls::BuildingConstructionSettlementBotProcessor(game, rows).EvaluatePlans(bot, plans);

    const auto built = Plans<BuildingConstructionPlannedAction>(plans);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_NEAR(built[0]->Weight(), kAcross, 1e-4f);
}

// The planned level is the smaller of the unlocked level and the lowest level among the
// settlement's buildings, here 1. The mine gets min(3, 1) = 1 and the hut min(0, 1) = 0. A type is
// dropped when its parameters lack that level, when it may not be built, or when it is unlocked
// for another race.
TEST_F(BuildingPlanners, PlacementPlansUnlockedTypesAtTheLowestLevelTheSettlementHas) {
    rows.Row(EObjectType::HumanHut, {0, -0.5f, -0.5f});
    rows.Row(EObjectType::HumanBarrack, {1, 0, 0});
    rows.Row(EObjectType::HumanMine, {0, 1, 0});
    // Levels 2 and 1, the level-1 one unfinished: both count in the profile and in the lowest level.
    File(Building(EObjectType::HumanHut, 2, 0));
    File(Building(EObjectType::HumanHut, 1, 30));
    Levels(EObjectType::HumanMine, 4);
    Levels(EObjectType::HumanBarrack, 1);  // has no level 1
    // The warehouse has a level 1 and is unlocked, so its absence from the buildable list is what
    // rules it out.
    Levels(EObjectType::HumanWarehouse, 4);
    unlocks.buildings[data::ERaceType::Human] = {AvailableBuilding(EObjectType::HumanMine, 3),
                                                 AvailableBuilding(EObjectType::HumanWarehouse, 3),
                                                 AvailableBuilding(EObjectType::HumanBarrack, 2),
                                                 AvailableBuilding(EObjectType::HumanHut, 0)};
    unlocks.buildings[data::ERaceType::None] = {AvailableBuilding(EObjectType::ZombieHouse, 0)};  // another race
    settlementBuildings.buildable = {EObjectType::HumanMine, EObjectType::HumanBarrack, EObjectType::HumanHut,
                                     EObjectType::ZombieHouse};
    Levels(EObjectType::HumanHut, 3);
    // The zombie house is buildable and has a level 0, which leaves the race of its unlock as the
    // one reason it gets no plan.
    Levels(EObjectType::ZombieHouse, 1);

    Impls::BuildingProduceSettlementBotProcessor planner(groups, rows, unlocks, settlementBuildings, parameters);
    planner.EvaluatePlans(bot, plans);

    const auto placed = Plans<BuildingPlacementPlannedAction>(plans);
    ASSERT_EQ(placed.size(), 2u) << "the warehouse may not be built, the barrack has no level 1";
    EXPECT_EQ(placed[0]->ObjectType, EObjectType::HumanMine);
    EXPECT_EQ(placed[0]->Level, 1) << "unlocked at 3 over buildings of level 1";
    EXPECT_NEAR(placed[0]->Weight(), kAcross, 1e-4f);
    EXPECT_EQ(placed[1]->ObjectType, EObjectType::HumanHut);
    EXPECT_EQ(placed[1]->Level, 0) << "never above the unlocked level";
}

TEST_F(BuildingPlanners, PlacementWithoutBuildingsPlansLevelZeroWhereTheParametersHaveIt) {
    rows.Row(EObjectType::HumanMine, {1, 1, 1});
    rows.Row(EObjectType::HumanHut, {1, 1, 1});
    Levels(EObjectType::HumanMine, 2);
    // The hut is unlocked and buildable but has no levels, so not even level 0 can be planned for
    // it.
    Levels(EObjectType::HumanHut, 0);
    unlocks.buildings[data::ERaceType::Human] = {AvailableBuilding(EObjectType::HumanMine, 1),
                                                 AvailableBuilding(EObjectType::HumanHut, 1)};
    settlementBuildings.buildable = {EObjectType::HumanMine, EObjectType::HumanHut};

    Impls::BuildingProduceSettlementBotProcessor(groups, rows, unlocks, settlementBuildings, parameters)
        .EvaluatePlans(bot, plans);

    const auto placed = Plans<BuildingPlacementPlannedAction>(plans);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->ObjectType, EObjectType::HumanMine);
    // With no building to take a lowest level from, planning starts at 0 even though level 1 is
    // unlocked.
    EXPECT_EQ(placed[0]->Level, 0);
    // With no buildings the profile is One.Normalized, the personality itself.
    EXPECT_EQ(placed[0]->Weight(), 1.0f);
}

TEST_F(BuildingPlanners, UpgradeWeighsAgainstThePlainSumOfTheUpgradableBuildings) {
    rows.Row(EObjectType::HumanHut, {1, -1, -1});
    // A large value, so counting the barrack by mistake would pull the sum from (2, 0, 0) to (2,
    // 5, 0) and change the hut's weight clearly.
    rows.Row(EObjectType::HumanBarrack, {0, 5, 0});
    GameEntity& hut = Building(EObjectType::HumanHut, 0, 0);
    GameEntity& barrack = Building(EObjectType::HumanBarrack, 0, 0);
    File(hut);
    File(barrack, data::EBuildingGroup::UnitProduce);
    // The barrack is finished and filed but not upgradable, so it must neither get a plan nor
    // enter the sum.
    buildingService.upgradable = {&hut};

    Impls::BuildingUpgradeSettlementBotProcessor planner(groups, rows, buildingService);
    planner.EvaluatePlans(bot, plans);

    const auto upgrades = Plans<BuildingUpgradePlannedAction>(plans);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]->TargetUid, hut.Uid().Value);
    // S = One + (1, -1, -1) = (2, 0, 0), not normalized (that would give 0.90204), and without the barrack
    // (0.61983).
    EXPECT_NEAR(upgrades[0]->Weight(), 0.74778f, 1e-4f);
}

struct UnitPlanners : BuildingPlanners {
    test::FakeUnitBehaviours unitRows;
    test::FakeProfessionCache professions;
    test::FakeProduction production;
    GameEntity* barrack = nullptr;

    UnitPlanners() {
        // Two humans of count weight 2 and an archer: One + (0, -1, -1) + (1, 0, 0) normalizes to (1, 0, 0).
        unitRows.Row(EObjectType::Human, {0, -0.25f, -0.25f}, 2);
        unitRows.Row(EObjectType::HumanArcher, {1, 0, 0});
        unitRows.Row(EObjectType::HumanHeavyWarrior, {0, 1, 0});
        unitRows.Row(EObjectType::Necromancer, {0, 1, 0});
        barrack = &Building(EObjectType::HumanBarrack, 0, 0);
        File(*barrack, data::EBuildingGroup::UnitProduce);
        // Each entry tests one path: archer 0 can be made from a human, heavy warrior 0 has to be
        // made new, archer 1 is not unlocked, and necromancer 0 lacks its source unit.
        production.producing[{EObjectType::HumanBarrack, 0}] = {
            {EObjectType::HumanArcher, 0}, {EObjectType::HumanHeavyWarrior, 0},
            {EObjectType::HumanArcher, 1}, {EObjectType::Necromancer, 0}};
        unlocks.units = {{EObjectType::HumanArcher, 0}, {EObjectType::HumanHeavyWarrior, 0},
                         {EObjectType::Necromancer, 0}};
        Price(EObjectType::HumanArcher, 0, false, {{EObjectType::Human, 0}});
        // The heavy warrior asks for an archer of level 1. The tests add archers of level 0 only,
        // so the level mismatch leaves creation as the way to get one.
        Price(EObjectType::HumanHeavyWarrior, 0, false, {{EObjectType::HumanArcher, 1}});
        // This price needs a human of level 1 and allows no creation without a unit. With only
        // level 0 humans around, no plan can come of it.
        Price(EObjectType::Necromancer, 0, true, {{EObjectType::Human, 1}});
        settlement.ReplaceMaxPopulation(10);
        settlement.ReplacePopulation(3);
    }
    void Price(EObjectType type, int level, bool fromUnitOnly, std::vector<data::RequiredUnit> from) {
        data::UnitLevelPrice& price = production.prices[{type, level}];
        price.fromUnitOnly = fromUnitOnly;
        price.requiredUnits = std::move(from);
    }
    // The planner learns of units through the profession cache, so a unit made with Unit alone
    // would go unseen. Members are listed in the order of the calls, and that order decides which
    // idle unit is picked first.
    GameEntity& Member(EObjectType type, int level) {
        GameEntity& unit = Unit(type, level);
        professions.units[settlement.Uid().Value].push_back(&unit);
        return unit;
    }
    void Evaluate() {
        // The production fake is passed twice because it fills two of the planner's roles. The
        // planner itself is gone after this call, while its plans stay in the fixture for the
        // checks.
        Impls::UnitProduceSettlementBotProcessor planner(unlocks, professions, unitRows, groups, production, production);
        planner.EvaluatePlans(bot, plans);
    }
};

TEST_F(UnitPlanners, AnIdleUnitIsTurnedIntoTheProducedOneAndElseANewOneIsMade) {
    // The busy human comes first in the list and matches the archer's price, so its action alone
    // makes the planner move on to the next one.
    GameEntity& busy = Member(EObjectType::Human, 0);
    busy.AddAction(data::EActionType::Eating);
    GameEntity& idle = Member(EObjectType::Human, 0);
    Member(EObjectType::HumanArcher, 0);

    Evaluate();

    ASSERT_EQ(plans.size(), 2u) << "archers of level 1 are not unlocked; necromancers come only from a unit";
    const auto* upgrade = dynamic_cast<const UnitUpgradePlannedAction*>(plans[0].get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->TargetUid, barrack->Uid().Value);
    EXPECT_EQ(upgrade->UnitUid, idle.Uid().Value) << "the first unit without work";
    EXPECT_EQ(upgrade->ObjectType, EObjectType::HumanArcher);
    EXPECT_EQ(upgrade->Level, 0);
    // The archer's row is parallel to the members' profile of (1, 0, 0), hence exactly 1; the
    // heavy warrior's row lies across it and weighs 0.69013.
    EXPECT_EQ(upgrade->Weight(), 1.0f);
    const auto* create = dynamic_cast<const UnitCreatePlannedAction*>(plans[1].get());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->TargetUid, barrack->Uid().Value);
    EXPECT_EQ(create->ObjectType, EObjectType::HumanHeavyWarrior);
    EXPECT_EQ(create->Level, 0);
    EXPECT_NEAR(create->Weight(), kAcross, 1e-4f);
}

TEST_F(UnitPlanners, AFullSettlementStillUpgradesButMakesNoNewUnit) {
    Member(EObjectType::Human, 0);
    Member(EObjectType::Human, 0);
    Member(EObjectType::HumanArcher, 0);
    // Population equal to the maximum already counts as full. Turning a human into an archer adds
    // nobody and stays allowed, while the new heavy warrior is dropped.
    settlement.ReplacePopulation(10);

    Evaluate();

    ASSERT_EQ(plans.size(), 1u);
    EXPECT_NE(dynamic_cast<const UnitUpgradePlannedAction*>(plans[0].get()), nullptr);
}

TEST_F(UnitPlanners, AnUnfinishedProducingBuildingPlansNothing) {
    Member(EObjectType::Human, 0);
    // The idle human and the free population would otherwise yield an archer plan, so the
    // unfinished barrack is the only thing stopping it.
    barrack->ReplaceProgress(1);

    Evaluate();

    EXPECT_TRUE(plans.empty());
}

}  // namespace
}  // namespace terrarch::world::settlements
