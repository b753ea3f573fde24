// Planned actions: the same job across weights, never across kinds; the pinned hashes; the refund of a
// refused eat plan.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EObjectType;
using ecs::core::Uid;

// records the items handed back in `added`
using RecordingBot = test::FakeBotContext;

// Each pair is compared in both directions, since a comparison across kinds runs a different
// class's Equals depending on which side it starts from.
TEST(PlannedActions, EqualityFollowsTheIdentifyingFieldsAndTheKindNeverTheWeight) {
    RecordingBot bot;
    const auto bed = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    // Equal coordinates but a separate object: a bed is identified by the object itself, so plans
    // on these two beds must differ.
    const auto sameRectangle = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    auto gone = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    // Both plans have to be made before the reset below, which drops the only owner of this bed.
    // Their identity must outlast it: they stay equal to each other, yet differ from a plan on the
    // twin bed and from a plan with no bed.
    const PlantPlannedAction onGone(EObjectType::Wheat, gone, 1.0f), onGoneAgain(EObjectType::Wheat, gone, 2.0f);
    gone.reset();  // removed from its settlement: the plans hold it no longer
    struct Case {
        const char* name;
        // The cases hold references, so the plans are named locals that outlive the vector; a
        // temporary would dangle.
        const IPlannedAction& a;
        const IPlannedAction& b;
        bool equal;
    };
    const BuildingPlacementPlannedAction hutLight(EObjectType::HumanHut, 1, 0.5f), hutHeavy(EObjectType::HumanHut, 1, 9.0f),
        hutNext(EObjectType::HumanHut, 2, 0.5f);
    // Construction and upgrade share uid 7 and weight 1, which leaves the kind as their only
    // difference.
    const BuildingConstructionPlannedAction construct(Uid(7), 1.0f);
    const BuildingUpgradePlannedAction upgrade(Uid(7), 1.0f);
    const BuildingProduceResourcePlannedAction produce(Uid(7), 1.0f), produceAgain(Uid(7), 3.0f);
    const PlantPlannedAction onBed(EObjectType::Wheat, bed, 1.0f), onBedAgain(EObjectType::Wheat, bed, 2.0f),
        onTwin(EObjectType::Wheat, sameRectangle, 1.0f), nowhere(EObjectType::Wheat, {}, 1.0f),
        nowhereAgain(EObjectType::Wheat, {}, 4.0f);
    // The amount of food is no part of the identity: 2 and 5 for unit 3 make equal plans, so a
    // unit cannot have two distinct eat plans at once.
    const UnitEatPlannedAction eat(bot, Uid(3), 2, 1.0f), eatMore(bot, Uid(3), 5, 8.0f), eatOther(bot, Uid(4), 2, 1.0f);
    const UnitCreatePlannedAction create(Uid(7), EObjectType::Human, 0, 1.0f), createLevel(Uid(7), EObjectType::Human, 1, 1.0f);
    const UnitUpgradePlannedAction up(Uid(7), Uid(3), EObjectType::Human, 1, 1.0f), upOther(Uid(7), Uid(4), EObjectType::Human, 1, 1.0f);
    const GardenBedBuildingPlannedAction lay({4, 5}, 1.0f), layAgain({4, 5}, 6.0f), layElsewhere({5, 4}, 1.0f);
    const std::vector<Case> cases = {
        {"placements across weights", hutLight, hutHeavy, true},
        {"placements across levels", hutLight, hutNext, false},
        {"construction and upgrade of one building", construct, upgrade, false},
        {"production across weights", produce, produceAgain, true},
        {"plants on one bed", onBed, onBedAgain, true},
        {"plants on two beds of one rectangle", onBed, onTwin, false},
        {"plants on no bed", nowhere, nowhereAgain, true},
        {"a plant on a bed and one on none", onBed, nowhere, false},
        {"plants on one removed bed", onGone, onGoneAgain, true},
        {"a plant on a removed bed and one on its twin", onGone, onTwin, false},
        {"a plant on a removed bed and one on none", onGone, nowhere, false},
        {"eating of one unit", eat, eatMore, true},
        {"eating of two units", eat, eatOther, false},
        {"unit creation across levels", create, createLevel, false},
        {"upgrades of two units", up, upOther, false},
        {"beds at one tile", lay, layAgain, true},
        {"beds at two tiles", lay, layElsewhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
        // Equal plans must hash alike or a hashed container would miss duplicates. Unequal plans
        // may collide, so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
        }
    }
}

TEST(PlannedActions, HashesWrapInThirtyTwoBits) {
    RecordingBot bot;
    const auto bed = std::make_shared<GardenBedArea>(core::RectPoints(10, 20, 3, 5));
    // EObjectType values: HumanHut and Human as the table numbers them
    const auto hut = static_cast<std::int32_t>(EObjectType::HumanHut);
    const auto human = static_cast<std::int32_t>(EObjectType::Human);
    EXPECT_EQ(BuildingPlacementPlannedAction(EObjectType::HumanHut, 3, 0).GetHashCode(), (hut * 397) ^ 3);
    EXPECT_EQ(BuildingConstructionPlannedAction(Uid(123456), 0).GetHashCode(), 123456);
    EXPECT_EQ(UnitEatPlannedAction(bot, Uid(-5), 1, 0).GetHashCode(), -5);
    // Worked out, 4 × 33 = 132, and 132 ^ 5 = 129.
    EXPECT_EQ(GardenBedBuildingPlannedAction({4, 5}, 0).GetHashCode(), (4 * 33) ^ 5);
    // ((2,000,000,000 × 397) wraps
    const std::int32_t wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(2000000000) * 397u);
    // The product 794,000,000,000 keeps its low 32 bits, which read as signed give -568,949,760.
    // The multiplication is done unsigned because signed overflow is undefined behaviour. The type
    // and then the level are folded in afterwards.
    EXPECT_EQ(UnitCreatePlannedAction(Uid(2000000000), EObjectType::Human, 2, 0).GetHashCode(),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped ^ human) * 397u) ^ 2);
    // The fields enter in the order building, unit, type, level, so swapping the two uids changes
    // the hash. The first step is 397 ^ 2 = 399; with uids this small, nothing overflows.
    const std::int32_t upgrade = UnitUpgradePlannedAction(Uid(1), Uid(2), EObjectType::Human, 3, 0).GetHashCode();
    EXPECT_EQ(upgrade, ((((1 * 397) ^ 2) * 397 ^ human) * 397) ^ 3);
    // A missing bed contributes zero, leaving just the type times 397. For a plan with a bed only
    // the difference is checked, and no value is pinned.
    EXPECT_EQ(PlantPlannedAction(EObjectType::Wheat, {}, 0).GetHashCode(),
              static_cast<std::int32_t>(EObjectType::Wheat) * 397);
    EXPECT_NE(PlantPlannedAction(EObjectType::Wheat, bed, 0).GetHashCode(),
              PlantPlannedAction(EObjectType::Wheat, {}, 0).GetHashCode());
}

TEST(PlannedActions, ARefusedEatPlanGivesItsWheatBackToTheBot) {
    RecordingBot bot;
    UnitEatPlannedAction plan(bot, Uid(3), 4, 1.0f);
    // Dispose hands the plan's amount, 4, back through the bot given at construction, so the bot
    // has to outlive the plan. Exactly one item is expected, so the refund is neither split nor
    // repeated.
    plan.Dispose();
    ASSERT_EQ(bot.added.size(), 1u);
    EXPECT_EQ(bot.added[0], (data::ItemVo{data::EItemType::Wheat, 4}));
}

}  // namespace
}  // namespace terrarch::world::settlements
