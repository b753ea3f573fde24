// The planners of a settlement's needs: farmland per inhabitant and wheat on unplanted beds, the wheat
// stock handed out to hungry units (and what goes back), and workers at finished resource buildings.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/settlements/bot/needs_planners.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EItemType;
using data::EObjectType;
using data::ItemVo;
using ecs::generated::GameEntity;

// GoogleTest builds a new fixture for each test, so the fakes start empty every time. Tests fill
// them first and then construct a planner on top of them.
struct NeedsPlanners : test::PlannerFixture {
    test::FakeGardenBeds beds;
    test::FakeProfessionCache professions;
    test::FakeGroupCache groups;
    test::FakeResourceSettings resources;
    // One list serves every evaluation within a test.
    PlannedActions plans;

    /// A member of the settlement with Hunger and MaxHunger.
    GameEntity& Hungry(std::int32_t hunger, std::int32_t maxHunger) {
        GameEntity& unit = Unit(EObjectType::Human, 0);
        unit.AddHunger(hunger);
        unit.AddMaxHunger(maxHunger);
        // Filing the unit makes it visible to the food planner; the order of these calls is the
        // order of the expected meals.
        professions.units[settlement.Uid().Value].push_back(&unit);
        return unit;
    }
    // Sets the inhabitants and the free wheat, then runs the food planner once. With wheat 0 no
    // entry is added, so available does not end up holding an item with count 0. Units must be
    // added before this call.
    void Feed(std::int32_t population, std::int32_t wheat) {
        settlement.ReplacePopulation(population);
        if (wheat > 0) bot.available.push_back(ItemVo{EItemType::Wheat, wheat});
        Impls::FoodBufferBotProcessor(professions).EvaluatePlans(bot, plans);
    }
    // A plain copy of what matters in an eating plan, so that whole lists can be compared in one
    // check.
    struct Meal {
        ecs::core::Uid unit;
        std::int32_t food;
        float weight;
        // Weights are compared exactly. That works here because the expected values, 0.5 and 0.25,
        // have exact binary forms.
        friend bool operator==(const Meal&, const Meal&) = default;
    };
    std::vector<Meal> Meals() const {
        std::vector<Meal> meals;
        for (const auto* eat : Plans<UnitEatPlannedAction>(plans)) meals.push_back({eat->UnitUid, eat->FoodCount, eat->Weight()});
        return meals;
    }
};

// Five inhabitants minus 2 farmland tiles leaves 3 to lay. The fake repeats its single offered
// tile, so all three plans name the same position. The weight of 0.4 equals 2 / 5.
TEST_F(NeedsPlanners, FarmingAimsAtOneGardenBedTilePerInhabitant) {
    settlement.ReplacePopulation(5);
    beds.farmland = 2;
    beds.offered = {{4, 5}};

    Impls::FarmingProduceBotProcessor(beds).EvaluatePlans(bot, plans);

    const auto laid = Plans<GardenBedBuildingPlannedAction>(plans);
    // An ASSERT, because the indexing below needs three elements.
    ASSERT_EQ(laid.size(), 3u);
    for (const auto* plan : laid) {
        EXPECT_EQ(plan->Position, (core::Vector2Short{4, 5}));
        EXPECT_FLOAT_EQ(plan->Weight(), 0.4f);
    }
    EXPECT_TRUE(laid[0]->Equals(*laid[2])) << "so only one of them becomes work";
}

// Three inhabitants minus 1 tile gives 2 requests, and the first refusal must not end the loop.
TEST_F(NeedsPlanners, FarmingAsksForATileOncePerMissingTileEvenWhenNoneIsOffered) {
    settlement.ReplacePopulation(3);
    beds.farmland = 1;
    Impls::FarmingProduceBotProcessor farming(beds);
    farming.EvaluatePlans(bot, plans);
    EXPECT_TRUE(plans.empty());
    EXPECT_EQ(beds.positionCalls, 2) << "each refusal may lay out a new bed";

    // Farmland now equals the population, so nothing is missing and the running call count stays
    // at 2.
    beds.farmland = 3;
    farming.EvaluatePlans(bot, plans);
    EXPECT_EQ(beds.positionCalls, 2) << "enough farmland: nothing asked";
    EXPECT_TRUE(plans.empty());
}

// The expected weights fit 1 - free / 15: 15 free cells give 0 and 3 free cells give 1 - 3 / 15 =
// 0.8.
TEST_F(NeedsPlanners, WheatIsPlantedOnEveryUnplantedBedWeighedByItsFreeCells) {
    const auto full = beds.Bed({0, 0, 3, 5}, 15);
    const auto mostlyPlanted = beds.Bed({10, 0, 3, 5}, 3);

    Impls::FarmingProduceBotProcessor(beds).EvaluatePlans(bot, plans);  // population 0: no farmland plans

    const auto planted = Plans<PlantPlannedAction>(plans);
    ASSERT_EQ(planted.size(), 2u);
    EXPECT_EQ(planted[0]->ObjectType, EObjectType::Wheat);
    // The plan does not own the bed, so the pointer is locked before it is compared with the one
    // the fake handed out.
    EXPECT_EQ(planted[0]->Area.lock(), full);
    EXPECT_FLOAT_EQ(planted[0]->Weight(), 0.0f);
    EXPECT_EQ(planted[1]->Area.lock(), mostlyPlanted);
    EXPECT_FLOAT_EQ(planted[1]->Weight(), 0.8f);
}

// The 25 wheat go out as 10, 10 and 5. All three units are equally hungry, so the last weight, 5 /
// 20 = 0.25, shows that weight follows the food handed out and not the unit's gap.
TEST_F(NeedsPlanners, FoodIsHandedOutUntilTheStockRunsOut) {
    const GameEntity& a = Hungry(10, 20);
    const GameEntity& b = Hungry(10, 20);
    const GameEntity& c = Hungry(10, 20);

    Feed(4, 25);

    EXPECT_EQ(Meals(), (std::vector<Meal>{{a.Uid().Value, 10, 0.5f}, {b.Uid().Value, 10, 0.5f},
                                          {c.Uid().Value, 5, 0.25f}}));
    EXPECT_TRUE(bot.added.empty()) << "nothing is left to give back";
    // The target is 40: the 15 missing are required, and the reserve holds nothing once it is handed out.
    EXPECT_TRUE(bot.available.empty());
    ASSERT_EQ(bot.required.size(), 1u);
    EXPECT_EQ(bot.required[0].ItemType, EItemType::Wheat);
    EXPECT_EQ(bot.required[0].Count, 15);
    EXPECT_EQ(bot.FoodReserve().GetReservedCount(EItemType::Wheat), 0);
}

// The full unit comes first to show that it is passed over without ending the round. The second
// takes 10 of the 25, and the other 15 are returned.
TEST_F(NeedsPlanners, WhatNobodyEatsGoesBackAfterTheUnits) {
    Hungry(20, 20);
    const GameEntity& hungry = Hungry(10, 20);

    Feed(4, 25);

    EXPECT_EQ(Meals(), (std::vector<Meal>{{hungry.Uid().Value, 10, 0.5f}}));
    EXPECT_EQ(bot.added, (std::vector<ItemVo>{{EItemType::Wheat, 15}}));
}

TEST_F(NeedsPlanners, AUnitFullerThanItsMaximumAddsNoWheat) {
    // A lowered maximum under a full unit: its gap counts as 0, not as wheat to hand back.
    Hungry(25, 20);
    const GameEntity& hungry = Hungry(10, 20);
    // Has neither Hunger nor MaxHunger, so the planner has to pass over it without reading them.
    GameEntity& noHunger = Unit(EObjectType::Human, 0);
    professions.units[settlement.Uid().Value].push_back(&noHunger);

    Feed(3, 12);

    EXPECT_EQ(Meals(), (std::vector<Meal>{{hungry.Uid().Value, 10, 0.5f}}));
    // 12 - 10 = 2. Counting the overfull unit's gap as 20 - 25 = -5 would have made this 7.
    EXPECT_EQ(bot.added, (std::vector<ItemVo>{{EItemType::Wheat, 2}}));
}

// Population sets the target while the unit list decides who eats. Here there are 2 inhabitants
// but no units filed, so wheat is claimed and no meal is planned.
TEST_F(NeedsPlanners, WithoutUnitsAllThatCameOutGoesBack) {
    Feed(2, 30);  // target 20: the reserve claims 20, 10 stay free

    EXPECT_TRUE(plans.empty());
    EXPECT_EQ(bot.available, (std::vector<ItemVo>{{EItemType::Wheat, 10}}));
    EXPECT_EQ(bot.added, (std::vector<ItemVo>{{EItemType::Wheat, 20}}));
}

// Starts with wheat already held, then evaluates with population 0. The release goes directly to
// available and not through ItemsAdded, which is why added stays empty.
TEST_F(NeedsPlanners, ASettlementWithoutPeopleReleasesItsHeldWheat) {
    std::vector<ItemVo> target = {{EItemType::Wheat, 10}};
    bot.available = {{EItemType::Wheat, 10}};
    bot.FoodReserve().UpdateRequired(bot.available, bot.required, target);
    // Confirms that the wheat really left the free stock; otherwise the later check on available
    // would pass without any release.
    ASSERT_EQ(bot.FoodReserve().GetReservedCount(EItemType::Wheat), 10);

    Feed(0, 0);

    EXPECT_EQ(bot.available, (std::vector<ItemVo>{{EItemType::Wheat, 10}})) << "back in the free stock";
    EXPECT_EQ(bot.FoodReserve().GetReservedCount(EItemType::Wheat), 0);
    EXPECT_TRUE(bot.required.empty());
    EXPECT_TRUE(bot.added.empty()) << "nothing came out of the reserve";
    EXPECT_TRUE(plans.empty());
}

// Covers four cases: finished with Progress 0, finished without Progress, still under construction
// at 8, and finished with no workers. The first two yield 3 + 1 plans and the others none.
TEST_F(NeedsPlanners, EveryFinishedResourceBuildingGetsOnePlanPerWorker) {
    GameEntity& mine = Building(EObjectType::HumanMine, 1, 0);
    GameEntity& sawmill = Building(EObjectType::HumanSawmill, 0, -1);
    GameEntity& unfinished = Building(EObjectType::HumanQuarry, 0, 8);
    GameEntity& idle = Building(EObjectType::HumanMine, 0, 0);
    // Filing order sets the order of the expected targets.
    for (GameEntity* b : {&mine, &sawmill, &unfinished, &idle})
        groups.File(settlement.Uid().Value, data::EBuildingGroup::ResourceProduce, *b);
    // The unfinished quarry has 2 workers on file, so its absence from the plans comes from its
    // progress and not from a count of 0. The two mines differ only by level, which shows that the
    // level is part of the lookup.
    resources.workers = {{{EObjectType::HumanMine, 1}, 3},
                         {{EObjectType::HumanMine, 0}, 0},
                         {{EObjectType::HumanSawmill, 0}, 1},
                         {{EObjectType::HumanQuarry, 0}, 2}};

    Impls::ResourceProduceSettlementBotProcessor(groups, resources).EvaluatePlans(bot, plans);

    const auto produce = Plans<BuildingProduceResourcePlannedAction>(plans);
    std::vector<ecs::core::Uid> targets;
    for (const auto* plan : produce) {
        targets.push_back(plan->TargetUid);
        EXPECT_EQ(plan->Weight(), 400.0f);
    }
    const ecs::core::Uid m = mine.Uid().Value, s = sawmill.Uid().Value;
    EXPECT_EQ(targets, (std::vector<ecs::core::Uid>{m, m, m, s}));
    EXPECT_TRUE(produce[0]->Equals(*produce[2])) << "one resource work per building at a time";
}

}  // namespace
}  // namespace terrarch::world::settlements
