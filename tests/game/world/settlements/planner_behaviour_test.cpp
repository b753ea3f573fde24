// The personality vector's operations, the zero vector for a vector too short to normalize, the
// profitability measure on the pinned cases, and the planners' call cadences.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/world/settlements/bot/behaviour_parameters.hpp"
#include "game/world/settlements/bot/building_planners.hpp"
#include "game/world/settlements/bot/needs_planners.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using data::BehaviourParameters;
using BehaviourUtils::CalculateProfitability;

TEST(PlannerBehaviour, OperationsWorkComponentByComponent) {
    const BehaviourParameters a{1, -2, 4}, b{2, 4, -8};
    EXPECT_EQ(a + b, (BehaviourParameters{3, 2, -4}));
    EXPECT_EQ(a - b, (BehaviourParameters{-1, -6, 12}));
    EXPECT_EQ(a * b, (BehaviourParameters{2, -8, -32}));
    EXPECT_EQ(a / b, (BehaviourParameters{0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(3 + a, (BehaviourParameters{4, 1, 7}));
    EXPECT_EQ(3 - a, (BehaviourParameters{2, 5, -1}));
    EXPECT_EQ(a * 0.5f, (BehaviourParameters{0.5f, -1, 2}));
    EXPECT_EQ(0.5f * a, a * 0.5f);
    EXPECT_EQ(a / 2.0f, (BehaviourParameters{0.5f, -1, 2}));
    EXPECT_EQ(data::Dot(a, b), 2 - 8 - 32);
    EXPECT_EQ(data::SqrMagnitude(a), 21);
    EXPECT_EQ(data::GetWeight(a), 4);
    EXPECT_EQ(data::GetWeight(BehaviourParameters{-1, -2, -3}), 0) << "never below 0";
    const engine::scene::Vector3 v = data::ToVector3(a);
    EXPECT_EQ((std::vector<float>{v.x, v.y, v.z}), (std::vector<float>{1, -2, 4}));
}

TEST(PlannerBehaviour, NormalizingGivesUnitLengthAndTheZeroVectorForAVectorTooShort) {
    const BehaviourParameters unit = data::Normalized(data::BehaviourOne);
    const float third = 1.0f / std::sqrt(3.0f);
    EXPECT_NEAR(unit.warlike, third, 1e-7f);
    EXPECT_NEAR(unit.collector, third, 1e-7f);
    EXPECT_NEAR(unit.trader, third, 1e-7f);
    EXPECT_EQ(data::Normalized(BehaviourParameters{0, 3, 4}), (BehaviourParameters{0, 0.6f, 0.8f}));

    // No direction: the zero vector rather than non-finite components.
    struct Case {
        const char* name;
        BehaviourParameters p;
    };
    for (const Case& c : {Case{"zero", data::BehaviourZero}, Case{"length 0.00001", {0.00001f, 0, 0}},
                          Case{"length 0.000005", {0, -0.000003f, 0.000004f}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(data::Normalized(c.p), data::BehaviourZero);
        BehaviourParameters inPlace = c.p;
        data::Normalize(inPlace);
        EXPECT_EQ(inPlace, data::BehaviourZero);
    }
    // Just above the limit still has a direction.
    EXPECT_NEAR(data::Normalized(BehaviourParameters{0.00002f, 0, 0}).warlike, 1.0f, 1e-6f);
    BehaviourParameters inPlace{0, 0, -5};
    data::Normalize(inPlace);
    EXPECT_EQ(inPlace, (BehaviourParameters{0, 0, -1}));
}

TEST(PlannerBehaviour, ProfitabilityOfTheDefaultPersonality) {
    const BehaviourParameters desired = data::Normalized(data::BehaviourOne);
    const BehaviourParameters current{1, 0, 0};
    // A candidate across the current profile turns the gap by about 55.8 degrees.
    EXPECT_NEAR(CalculateProfitability(desired, current, {0, 1, 0}), 0.69013f, 1e-4f);
    EXPECT_NEAR(CalculateProfitability(desired, current, {0, 0, 1}), 0.69013f, 1e-4f);
    // One parallel to a unit-length current profile leaves normalized(C + B) = C: no turn at all.
    EXPECT_EQ(CalculateProfitability(desired, current, {1, 0, 0}), 1.0f);
    // A settlement already at its personality: the gap is zero, so every candidate weighs 1.
    EXPECT_EQ(CalculateProfitability(desired, desired, {5, -1, 0}), 1.0f);
    // normalized (3, 3, 3) is one rounding step off One.Normalized: no gap rather than a direction of noise
    // (which would weigh 0.42398), and a candidate that lands on that point closes the gap (not 0).
    const BehaviourParameters threes = data::Normalized(BehaviourParameters{3, 3, 3});
    ASSERT_NE(threes, desired) << "the rounding this case is about";
    EXPECT_EQ(CalculateProfitability(desired, threes, {0, 1, 0}), 1.0f);
    EXPECT_EQ(CalculateProfitability(desired, data::BehaviourZero, {3, 3, 3}), 1.0f);
    // C + B too short to normalize counts as zero, so the gap after is D itself (a direction taken from the
    // short sum would give 0.8178 instead).
    EXPECT_NEAR(CalculateProfitability(desired, {0.5f, 0, 0}, {-0.499999f, 0, 0}), 0.83415f, 1e-4f);
    EXPECT_NEAR(CalculateProfitability({1, 0, 0}, {0, 1, 0}, {0, -1, 0}), 0.75f, 1e-6f)
        << "gap (1, -1, 0) against D = (1, 0, 0): 45 degrees";
    // A candidate that closes the gap exactly leaves no gap after: 1; one that reverses it weighs 0.
    EXPECT_EQ(CalculateProfitability({1, 0, 0}, {0.5f, 0, 0}, {10, 0, 0}), 1.0f);
    EXPECT_NEAR(CalculateProfitability({0.5f, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0.0f, 1e-6f)
        << "gap (0.5, 0, 0) becomes (-0.5, 0, 0)";
}

struct PlannerCadence : test::PlannerFixture {};

TEST_F(PlannerCadence, PlannersAreDueOnEveryFrequencyThCall) {
    test::FakeBuildingBehaviours buildingRows;
    test::FakeUnitBehaviours unitRows;
    test::FakeGroupCache groups;
    test::FakeProfessionCache professions;
    test::FakeSettlementBuildings settlementBuildings;
    test::FakeBuildingService buildingService;
    test::FakeUnlocks unlocks;
    test::FakeProduction production;
    test::FakeResourceSettings resources;
    test::FakeGardenBeds beds;
    test::FakeBuildingParameters parameters;

    Impls::BuildingConstructionSettlementBotProcessor construction(game, buildingRows);
    Impls::BuildingProduceSettlementBotProcessor placement(groups, buildingRows, unlocks, settlementBuildings,
                                                           parameters);
    Impls::BuildingUpgradeSettlementBotProcessor upgrade(groups, buildingRows, buildingService);
    Impls::UnitProduceSettlementBotProcessor units(unlocks, professions, unitRows, groups, production, production);
    Impls::FarmingProduceBotProcessor farming(beds);
    Impls::FoodBufferBotProcessor food(professions);
    Impls::ResourceProduceSettlementBotProcessor resource(groups, resources);

    struct Case {
        const char* name;
        IPlanningSettlementBotProcessor& planner;
        int frequency;
    };
    const std::vector<Case> cases = {{"construction", construction, 60}, {"placement", placement, 10},
                                     {"upgrade", upgrade, 10},           {"units", units, 10},
                                     {"farming", farming, 10},           {"food", food, 120},
                                     {"resource", resource, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> due;
        for (int call = 1; call <= 250; ++call) {
            if (c.planner.IsEvaluateTime()) due.push_back(call);
        }
        std::vector<int> expected;
        for (int call = c.frequency; call <= 250; call += c.frequency) expected.push_back(call);
        EXPECT_EQ(due, expected);
    }
}

}  // namespace
}  // namespace terrarch::world::settlements
