// The harvest, planning, item and eating leaf tasks: which plant a settler plans and for how much, the
// timed harvest into the settlement's store, meals from the settlement's reserved food, the hand-over of
// carried items, and creatures eating the tile or object they target.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/tasks/harvest_tasks.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/harvest_doubles.hpp"

namespace terrarch::world::units {
namespace {

using S = ETaskStatus;
using data::EConsumeFoodStrategy;
using data::EItemType;
using data::EObjectType;
using data::ItemVo;
using ecs::core::Uid;
using settlements::ECooldownType;

/// The warnings logged while it lives.
struct WarningLog {
    // Stands above `connection`, so it exists before the observer is added and goes away after the
    // connection does. The observer captures `this`, so a WarningLog has to stay where it was
    // made.
    std::vector<std::string> lines;
    engine::app::Connection connection = engine::app::Log::AddObserver([this](engine::app::LogLevel level, std::string_view line) {
        // Other levels are dropped, so a test can compare `lines` exactly without being upset by
        // messages of another kind.
        if (level == engine::app::LogLevel::Warning) lines.emplace_back(line);
    });
};

// The clock, contexts, entity utils and NewUnit come from WorldFixture. Added here are cooldowns
// on that clock, the services over those contexts, one settlement and a Human who belongs to it.
// The settlement is made by the utils inside `world`, so `world` has to stand above it. GoogleTest
// builds a new fixture for each test, so no state carries over.
struct HarvestFixture : testing::WorldFixture {
    testing::FakeCooldowns cooldowns{time};
    testing::HarvestWorld world{contexts};
    ecs::generated::SettlementEntity& settlement = world.settlementUtils.Create();
    GameEntity& settler = NewUnit(EObjectType::Human);

    HarvestFixture() { settler.AddInSettlement(SettlementUid()); }

    Uid SettlementUid() const { return settlement.Uid().Value; }
    static Uid UidOf(const GameEntity& e) { return e.Uid().Value; }
    // Sets the exact position and the tile together so that they cannot disagree. The cast cuts
    // the fraction: x = 5.9 would give tile 5.
    static void Place(GameEntity& e, core::Vector2 p) {
        e.ReplacePosition(p);
        e.ReplaceMapPosition(core::Vector2Short(static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y)));
    }
    // Makes the vision on the first call and then adds to it, so the order of the calls is the
    // vision order. A unit this is not called for may have no vision component at all, which the
    // straw test relies on.
    static void Sees(GameEntity& seer, GameEntity& seen) {
        if (!seer.HasVision()) seer.AddVision(std::make_shared<map::VisionContext>());
        seer.Vision().Value->GetGroupWithWriteAccess(map::EVisibleObjectGroup::Plants).Add(&seen);
    }
    // With an amount of 0 AddItems is not called, so the plant stands without any stock. IsTree is
    // set for a Tree alone, which keeps a Bush holding wood apart from a real tree in the planning
    // cases.
    GameEntity& Plant(EObjectType type, core::Vector2Short at, ItemVo holds = {}) {
        GameEntity& plant = utils.CreatePlant(type, at);
        if (type == EObjectType::Tree) plant.IsTree(true);
        if (holds.amount > 0) world.items.AddItems(UidOf(plant), holds);
        return plant;
    }
    std::int32_t Amount(Uid owner, EItemType type) { return world.items.GetItemAmount(owner, type); }
};

// ---- planning by vision

struct PlanningFixture : HarvestFixture {
    PlanTreeHarvestingTask trees{world.items, utils};
    PlanStrawHarvestingTask straw{world.items, utils};
};

// The settler's new Harvesting target is enough to claim the tree at once, before any harvesting
// has begun. The second unit is turned away although it stands just 2 tiles from the tree.
TEST_F(PlanningFixture, OfTwoSettlersSeeingOneTreeTheFirstPlansItsWholeStockAndTheSecondFindsNone) {
    GameEntity& tree = Plant(EObjectType::Tree, {3, 0}, {EItemType::Wood, 7});
    GameEntity& other = NewUnit(EObjectType::Human);
    Place(other, {5.0f, 0.0f});
    Sees(settler, tree);
    Sees(other, tree);

    EXPECT_EQ(trees.OnUpdate(settler), S::Success);
    EXPECT_EQ(settler.PlanedHarvest().Item, (ItemVo{EItemType::Wood, 7}));
    EXPECT_EQ(settler.Target().Uid, UidOf(tree));
    EXPECT_EQ(settler.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(settler.Target().TargetType, ETargetType::GameEntity);

    EXPECT_EQ(trees.OnUpdate(other), S::Failure);  // the first is now a Harvesting interactor
    EXPECT_FALSE(other.HasPlanedHarvest());
    EXPECT_FALSE(other.HasTarget());
    EXPECT_EQ(Amount(UidOf(tree), EItemType::Wood), 7);  // planning takes nothing
}

// A case passes when the planner picks the plant at index `expected` of `seen`. The distances in
// the cases are meant from {0, 0}.
TEST_F(PlanningFixture, TheNearestFittingPlantWithStockIsPlannedAndTheLaterOfEquallyNearOnesWins) {
    struct Case {
        const char* what;
        std::function<void(std::vector<GameEntity*>&)> arrange;  // fills the plants seen, in vision order
        int expected;                                             // index of the plant planned, -1 for none
    };
    const std::vector<Case> cases{
        {"a tree without wood is never planned, however close",
         [&](auto& seen) {
             // This tree gets no items, so the one at distance 6 with 2 wood is planned instead.
             seen.push_back(&Plant(EObjectType::Tree, {1, 0}));
             seen.push_back(&Plant(EObjectType::Tree, {6, 0}, {EItemType::Wood, 2}));
         },
         1},
        {"a tree holding only straw is no wood",
         [&](auto& seen) { seen.push_back(&Plant(EObjectType::Tree, {1, 0}, {EItemType::Straw, 3})); }, -1},
        {"the nearest of several",
         [&](auto& seen) {
             // The distances are 9, 2 and about 5.7. The nearest tree is neither first nor last,
             // so picking by vision order would miss it.
             seen.push_back(&Plant(EObjectType::Tree, {9, 0}, {EItemType::Wood, 1}));
             seen.push_back(&Plant(EObjectType::Tree, {0, 2}, {EItemType::Wood, 1}));
             seen.push_back(&Plant(EObjectType::Tree, {4, 4}, {EItemType::Wood, 1}));
         },
         1},
        {"equally near: the later one",
         [&](auto& seen) {
             // Both are 3 away, and index 1 is expected: a later plant replaces an earlier one at
             // the same distance, not just when it is nearer.
             seen.push_back(&Plant(EObjectType::Tree, {0, 3}, {EItemType::Wood, 1}));
             seen.push_back(&Plant(EObjectType::Tree, {3, 0}, {EItemType::Wood, 1}));
         },
         1},
        {"a bush is no tree",
         [&](auto& seen) { seen.push_back(&Plant(EObjectType::Bush, {1, 0}, {EItemType::Wood, 4})); }, -1},
        {"a destroyed tree is passed by",
         [&](auto& seen) {
             seen.push_back(&Plant(EObjectType::Tree, {1, 0}, {EItemType::Wood, 4}));
             // The entity stays in the vision after the flag is set, so the planner itself has to
             // look at it.
             seen.back()->IsDestroyed(true);
             seen.push_back(&Plant(EObjectType::Tree, {2, 0}, {EItemType::Wood, 4}));
         },
         1},
        {"a tree already playing its destroy animation is passed by: it is gone before the harvest",
         [&](auto& seen) {
             seen.push_back(&Plant(EObjectType::Tree, {1, 0}, {EItemType::Wood, 4}));
             // The tree is not yet marked as destroyed here; the pending timer alone has to rule
             // it out.
             seen.back()->AddDestroyAfterTime(2.0f);
             seen.push_back(&Plant(EObjectType::Tree, {2, 0}, {EItemType::Wood, 4}));
         },
         1},
        {"a tree another unit harvests is passed by",
         [&](auto& seen) {
             seen.push_back(&Plant(EObjectType::Tree, {1, 0}, {EItemType::Wood, 4}));
             // Another unit's target with the task type Harvesting is what makes a tree taken. The
             // next case differs from this one in the task type alone.
             NewUnit().AddTarget(UidOf(*seen.back()), ETaskType::Harvesting, ETargetType::GameEntity);
         },
         -1},
        {"one another unit merely walks to still counts as free",
         [&](auto& seen) {
             seen.push_back(&Plant(EObjectType::Tree, {1, 0}, {EItemType::Wood, 4}));
             NewUnit().AddTarget(UidOf(*seen.back()), ETaskType::Walking, ETargetType::GameEntity);
         },
         0},
    };
    for (const Case& c : cases) {
        // A new unit per case sees just the plants of that case, so trees left from earlier cases
        // do not compete.
        GameEntity& unit = NewUnit(EObjectType::Human);
        std::vector<GameEntity*> seen;
        c.arrange(seen);
        for (GameEntity* plant : seen)
            Sees(unit, *plant);
        // On failure neither a target nor a plan may be left on the unit.
        EXPECT_EQ(trees.OnUpdate(unit), c.expected < 0 ? S::Failure : S::Success) << c.what;
        if (c.expected < 0) {
            EXPECT_FALSE(unit.HasTarget()) << c.what;
            EXPECT_FALSE(unit.HasPlanedHarvest()) << c.what;
        } else {
            EXPECT_EQ(unit.Target().Uid, UidOf(*seen[static_cast<std::size_t>(c.expected)])) << c.what;
        }
    }
}

// The straw planner goes by stock and not by plant type, so a Bush qualifies. The plan takes the
// whole stock it finds, here 3.
TEST_F(PlanningFixture, StrawIsPlannedFromAnyPlantThatHoldsIt) {
    GameEntity& tree = Plant(EObjectType::Tree, {1, 0}, {EItemType::Wood, 5});
    GameEntity& bush = Plant(EObjectType::Bush, {2, 0}, {EItemType::Straw, 3});
    Sees(settler, tree);
    Sees(settler, bush);
    EXPECT_EQ(straw.OnUpdate(settler), S::Success);  // the nearer tree has no straw
    EXPECT_EQ(settler.Target().Uid, UidOf(bush));
    EXPECT_EQ(settler.PlanedHarvest().Item, (ItemVo{EItemType::Straw, 3}));

    // straw under a building just placed is on its way out: the settler takes the farther plant
    GameEntity& doomed = Plant(EObjectType::Straw, {1, 0}, {EItemType::Straw, 4});
    // This plant is nearer than the bush and holds more, 4 against 3. It loses through the pending
    // destruction alone.
    doomed.AddDestroyAfterTime(2.0f);
    GameEntity& other = NewUnit(EObjectType::Human);
    Sees(other, doomed);
    Sees(other, bush);
    // The settler's Harvesting target from the first half still claims the bush; unless it is
    // removed, the other unit would find no free straw.
    settler.RemoveTarget();  // the bush is free again
    EXPECT_EQ(straw.OnUpdate(other), S::Success);
    EXPECT_EQ(other.Target().Uid, UidOf(bush));

    GameEntity& blind = NewUnit(EObjectType::Human);  // no vision at all
    EXPECT_EQ(straw.OnUpdate(blind), S::Failure);
    EXPECT_EQ(trees.OnUpdate(blind), S::Failure);
    EXPECT_FALSE(blind.HasTarget());
}

// ---- wheat on the garden beds

struct WheatFixture : HarvestFixture {
    // Unlike the two planners by vision, this one finds its plants through the garden beds of the
    // unit's settlement.
    PlanWheatHarvestingTask wheat{world.items, utils, world.settlementUtils, world.gardenBeds, world.plants,
                                  world.mapMath};

    /// Wheat standing on a garden-bed tile, ripe unless told otherwise.
    GameEntity& Wheat(core::Vector2Short at, std::int32_t grains, bool ripe = true,
                      EObjectType type = EObjectType::Wheat) {
        // With 0 grains the plant holds no wheat item. The uid placed on the tile leads from tile
        // to plant, and the tile also has to be listed in `gardenBeds`, since that is what the
        // planner searches. Ripeness is membership in `mature` and does not depend on the type.
        GameEntity& plant = Plant(type, at, {EItemType::Wheat, grains});
        const map::MapEntity tile = world.holder.GetEntity(at);
        tile.AddPlacedOnTile(UidOf(plant));
        world.gardenBeds.tiles.push_back(tile);
        if (ripe) world.plants.mature.insert(&plant);
        return plant;
    }
};

// Seen from {8, 8}, the wheat at {9, 8} is unripe, that at {8, 9} is claimed by another unit, and
// {8, 7} has no plant. That leaves the wheat one diagonal step away at {7, 9}, well ahead of {1,
// 1}. Its empty stock does not rule it out, as it would for a tree, and the plan is made for 0
// wheat.
TEST_F(WheatFixture, TheRipeWheatNearestTheSettlersTileIsPlannedEvenWhenItHoldsNoGrain) {
    Place(settler, {8.0f, 8.0f});
    Wheat({1, 1}, 6);
    Wheat({9, 8}, 0, false);  // nearest, but not ripe
    GameEntity& empty = Wheat({7, 9}, 0);
    Wheat({8, 10}, 0, true, EObjectType::Bush);  // no wheat
    GameEntity& taken = Wheat({8, 9}, 5);
    NewUnit().AddTarget(UidOf(taken), ETaskType::Harvesting, ETargetType::GameEntity);
    world.gardenBeds.tiles.push_back(world.holder.GetEntity(8, 7));  // a bed tile with nothing on it

    EXPECT_EQ(wheat.OnUpdate(settler), S::Success);
    EXPECT_EQ(settler.Target().Uid, UidOf(empty));
    EXPECT_EQ(settler.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(settler.PlanedHarvest().Item, (ItemVo{EItemType::Wheat, 0}));
    // One update makes one search, in the settler's own settlement.
    ASSERT_EQ(world.gardenBeds.asked.size(), 1u);
    EXPECT_EQ(world.gardenBeds.asked[0], &settlement);
}

TEST_F(WheatFixture, WithoutASettlementOrRipeWheatNothingIsPlanned) {
    Wheat({2, 2}, 4, false);
    EXPECT_EQ(wheat.OnUpdate(settler), S::Failure);  // nothing ripe

    GameEntity& loner = NewUnit(EObjectType::Human);
    world.plants.mature.clear();
    // Ripe wheat is now on the beds, so the two failures that follow come from the loner's
    // settlement and not from a lack of wheat.
    Wheat({3, 3}, 4);
    EXPECT_EQ(wheat.OnUpdate(loner), S::Failure);  // belongs nowhere
    loner.AddInSettlement(ecs::core::UidGenerator::Next());
    EXPECT_EQ(wheat.OnUpdate(loner), S::Failure);  // its settlement is gone
    EXPECT_FALSE(loner.HasTarget());
    EXPECT_FALSE(settler.HasTarget());
    // The count is still 1 from the settler's call: both calls for the loner gave up before the
    // beds were asked.
    EXPECT_EQ(world.gardenBeds.asked.size(), 1u);  // only the settler's settlement was searched
}

// ---- harvest for settlement

struct HarvestingFixture : HarvestFixture {
    HarvestForSettlementTask harvest{world.items, cooldowns, utils, world.plague};
    GameEntity& tree = Plant(EObjectType::Tree, {2, 0}, {EItemType::Wood, 3});

    HarvestingFixture() {
        settler.AddPlanedHarvest({EItemType::Wood, 3});
        settler.AddTarget(UidOf(tree), ETaskType::Harvesting, ETargetType::GameEntity);
        // The clock starts at 0, so this wait ends at 4.0. It is already running when a test makes
        // its first update.
        cooldowns.AddCooldown(UidOf(settler), ECooldownType::Harvest, 4.0f);  // the "harvest cooldown" wait
    }
    // `at` throws when the settler has no such cooldown, so one that was not set fails the test
    // instead of reading as 0.
    float End(ECooldownType type) { return cooldowns.ends.at({static_cast<std::int32_t>(UidOf(settler)), type}); }
};

// Two cooldowns run side by side. Harvest, ending at 4.0, holds back the result, while Interaction
// spaces out the visible work. Set at 0 it ends at 1.0, so the update at 0.5 shows nothing; the
// one at 1.5 shows the work again and sets the end to 2.5, counted from that update and not from
// the old end.
TEST_F(HarvestingFixture, TheWorkShowsOnceASecondAndTheItemsGoToTheSettlementOnceTheWaitIsOver) {
    EXPECT_EQ(harvest.OnUpdate(settler), S::Continue);
    EXPECT_EQ(settler.Task().Value, ETaskType::Harvesting);
    EXPECT_FLOAT_EQ(End(ECooldownType::Interaction), 1.0f);
    EXPECT_TRUE(tree.IsInteracted());

    // Cleared by hand, so the flag can become true again only through the task.
    tree.IsInteracted(false);  // the plant played its animation
    time.time = 0.5f;
    EXPECT_EQ(harvest.OnUpdate(settler), S::Continue);
    EXPECT_FALSE(tree.IsInteracted());  // not again within the second
    time.time = 1.5f;
    EXPECT_EQ(harvest.OnUpdate(settler), S::Continue);
    EXPECT_TRUE(tree.IsInteracted());
    EXPECT_FLOAT_EQ(End(ECooldownType::Interaction), 2.5f);
    EXPECT_EQ(Amount(UidOf(tree), EItemType::Wood), 3);
    EXPECT_TRUE(world.plague.spreads.empty());

    // This is exactly the end of the wait, and the cooldown no longer holds. The whole plan moves
    // in this one update: the tree goes from 3 to 0 and the store from 0 to 3.
    time.time = 4.0f;
    EXPECT_EQ(harvest.OnUpdate(settler), S::Success);
    EXPECT_EQ(Amount(UidOf(tree), EItemType::Wood), 0);
    EXPECT_EQ(Amount(SettlementUid(), EItemType::Wood), 3);
    EXPECT_EQ(Amount(UidOf(settler), EItemType::Wood), 0);  // straight to the store, not carried
    ASSERT_EQ(world.plague.spreads.size(), 1u);
    EXPECT_EQ(world.plague.spreads[0], (std::pair<Uid, Uid>{UidOf(tree), UidOf(settler)}));
    EXPECT_FALSE(settler.HasPlanedHarvest());
}

// Membership is not checked until the wait is over, so the first update continues and the second
// fails. The plan stays on the unit, and no plague is spread, since no harvest took place.
TEST_F(HarvestingFixture, AUnitThatLeftItsSettlementFailsAfterTheCooldownsMovingNothing) {
    settler.RemoveInSettlement();
    EXPECT_EQ(harvest.OnUpdate(settler), S::Continue);  // the wait runs as for anyone
    time.time = 4.0f;
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Amount(UidOf(tree), EItemType::Wood), 3);
    EXPECT_EQ(Amount(SettlementUid(), EItemType::Wood), 0);
    EXPECT_TRUE(world.plague.spreads.empty());
    EXPECT_TRUE(settler.HasPlanedHarvest());
}

// Time 5.0 is past the wait, so these failures come from the stock. A plan of 4 against the 3 wood
// held moves nothing at all, rather than the 3 that are there. The plan is kept on both failures.
TEST_F(HarvestingFixture, AHarvestFailsWithoutMovingWhenTheTargetHoldsTooLittleOrNoneOfThePlannedType) {
    time.time = 5.0f;
    settler.ReplacePlanedHarvest({EItemType::Wood, 4});  // the tree was partly emptied meanwhile
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);
    settler.ReplacePlanedHarvest({EItemType::Stone, 1});
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Amount(UidOf(tree), EItemType::Wood), 3);
    EXPECT_EQ(Amount(SettlementUid(), EItemType::Wood), 0);
    EXPECT_TRUE(settler.HasPlanedHarvest());
    EXPECT_TRUE(world.plague.spreads.empty());
}

// The clock stays at 0 with the wait still running, so Failure instead of Continue shows that the
// plan and the target are checked before the wait.
TEST_F(HarvestingFixture, AVanishedTargetIsWarnedAboutAndALeftOutPlanOrTargetFailsChangingNothing) {
    WarningLog log;
    // A freshly generated uid that was given to no entity, so the lookup finds nothing.
    const Uid gone = ecs::core::UidGenerator::Next();
    settler.ReplaceTarget(gone, ETaskType::Harvesting, ETargetType::GameEntity);
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Target is null, uid: " + gone.ToString()}));

    settler.ReplaceTarget(UidOf(tree), ETaskType::Harvesting, ETargetType::GameEntity);
    settler.RemovePlanedHarvest();
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);
    settler.AddPlanedHarvest({EItemType::Wood, 3});
    settler.RemoveTarget();
    EXPECT_EQ(harvest.OnUpdate(settler), S::Failure);

    // The failed updates also have to stop before the visible work: no Harvesting task, no
    // Interaction cooldown and no sign on the tree.
    EXPECT_FALSE(settler.HasTask() && settler.Task().Value == ETaskType::Harvesting);
    EXPECT_FALSE(cooldowns.HasCooldown(UidOf(settler), ECooldownType::Interaction));
    EXPECT_FALSE(tree.IsInteracted());
    // Still the one line from the vanished target: a unit without a plan or a target fails
    // silently.
    EXPECT_EQ(log.lines.size(), 1u);
}

// ---- consume settlement food

struct SettlementFoodFixture : HarvestFixture {
    ConsumeSettlementFoodActionBuilder eat{world.items, cooldowns, world.food, world.botContexts,
                                           world.settlementUtils};

    SettlementFoodFixture() {
        // This stock satisfies the task's check that the store holds the planned kind. The food
        // fake takes nothing from it, so it stays at 10 through repeated meals.
        world.items.AddItems(SettlementUid(), ItemVo{EItemType::Wheat, 10});
        settler.AddPlanedHarvest({EItemType::Wheat, 3});
        // the target names the store the settler was sent to; the meal comes from its own settlement
        settler.AddTarget(ecs::core::UidGenerator::Next(), ETaskType::ConsumingFood, ETargetType::GameEntity);
    }
    /// A bot context for the settlement whose food reservation holds `reserved` Wheat.
    testing::FoodReserveContext& Reserve(std::int32_t reserved) {
        // The same amount is free and wanted, so all of it gets reserved. The assignment destroys
        // the context of an earlier call, so a reference returned by that call must not be used
        // afterwards; File then makes Find answer the new one.
        context = std::make_unique<testing::FoodReserveContext>(
            settlement, std::vector<ItemVo>{{EItemType::Wheat, reserved}},
            std::vector<ItemVo>{{EItemType::Wheat, reserved}});
        world.botContexts.File(SettlementUid(), *context);
        return *context;
    }
    // Owned by the fixture, because the holder in `world` keeps just a pointer to it.
    std::unique_ptr<testing::FoodReserveContext> context;
};

// The running meal of 3 matches the plan, so the empty reservation is not what stops it. The eater
// takes 0 of the 3, and that makes the task fail, with nothing handed back to the free stock.
TEST_F(SettlementFoodFixture, AMealTheEaterCannotTakeFailsAndThePlanStays) {
    testing::FoodReserveContext& reserve = Reserve(0);
    reserve.works.push_back(std::make_unique<testing::RunningMeal>(reserve, UidOf(settler), 3));
    world.food.storeBite = 0;  // an empty store, or an eater that is not hungry
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(settler.HasPlanedHarvest());
    EXPECT_TRUE(context->added.empty());

    // without any bot context for the settlement (the game's state until the bot runs) nothing is eaten
    world.food.storeBite = 1000;
    world.food.storeMeals.clear();
    // Swaps in an empty holder, so Find answers null. The task then has to stop before it asks the
    // food service, which the empty `storeMeals` shows.
    world.botContexts = {};
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(settler.HasPlanedHarvest());
    EXPECT_TRUE(world.food.storeMeals.empty());
}

// The food planner takes a meal's wheat out of the food reservation when it plans the meal, so the bot's
// own meal must not take it from there a second time (the bot's stock then fell below the store by each
// meal); a meal the unit's brain chose by itself is taken from the reservation. Either way what the eater
// leaves goes back to the free stock. A plan of another amount than the running meal's (the rest of an
// interrupted harvest) is the brain's own meal; the bot's meal, once eaten, is told so, so that it is not
// given back whole when the unit's work ends otherwise than well.
TEST_F(SettlementFoodFixture, TheBotsMealEatsItsOwnWheatAndTheBrainsMealTheReservations) {
    struct Case {
        std::int32_t mealFood;  // of the bot's running meal for the settler, 0: none
        std::int32_t bite;      // what the eater takes of the 3 planned
        std::int32_t back;      // to the bot's free stock
        std::int32_t reserved;  // left in the reservation of 4
    };
    // Plan 3, reservation 4. With a bot meal of 3 the reservation stays at 4, and a bite of 2
    // sends 3 - 2 = 1 back. Without a bot meal, 3 come out of the reservation, leaving 4 - 3 = 1,
    // and the bite again decides what goes back. A bot meal of 2 does not match the plan of 3, so
    // the last case counts like one without a bot meal.
    for (const Case c : {Case{3, 5, 0, 4}, Case{3, 2, 1, 4}, Case{0, 5, 0, 1}, Case{0, 2, 1, 1}, Case{2, 5, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << "bot meal of " << c.mealFood << ", bite " << c.bite);
        world.food.storeMeals.clear();
        world.food.storeBite = c.bite;
        // A successful meal removes the plan, so it has to be set again for the next round.
        settler.ReplacePlanedHarvest({EItemType::Wheat, 3});
        // A new context per round starts with a full reservation of 4 and an empty `added`.
        testing::FoodReserveContext& reserve = Reserve(4);
        testing::RunningMeal* meal = nullptr;
        if (c.mealFood > 0) {
            auto running = std::make_unique<testing::RunningMeal>(reserve, UidOf(settler), c.mealFood);
            // The pointer stays valid after the move below, which passes on the ownership and
            // leaves the object where it is.
            meal = running.get();
            reserve.works.push_back(std::move(running));
        }
        EXPECT_EQ(eat.OnUpdate(settler), S::Success);
        if (meal) {
            // A running meal of another amount must not be told that it was eaten.
            EXPECT_EQ(meal->eaten, c.mealFood == 3);
        }
        ASSERT_EQ(world.food.storeMeals.size(), 1u);
        EXPECT_EQ(world.food.storeMeals[0].consumer, UidOf(settler));
        EXPECT_EQ(world.food.storeMeals[0].owner, SettlementUid());
        EXPECT_EQ(world.food.storeMeals[0].amount, std::min(c.bite, 3));
        EXPECT_EQ(reserve.FoodReserve().GetReservedCount(EItemType::Wheat), c.reserved);
        const std::vector<ItemVo> back =
            c.back == 0 ? std::vector<ItemVo>{} : std::vector<ItemVo>{{EItemType::Wheat, c.back}};
        EXPECT_EQ(reserve.added, back);
        EXPECT_FALSE(settler.HasPlanedHarvest());
    }
}

// The store still holds 10 wheat, but the task does not fall back on it: with nothing reserved,
// the meal fails before the food service is asked, and the plan stays.
TEST_F(SettlementFoodFixture, ABrainsMealWithNothingReservedFails) {
    Reserve(0);
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(settler.HasPlanedHarvest());
    EXPECT_TRUE(world.food.storeMeals.empty());
}

TEST_F(SettlementFoodFixture, TheWaitContinuesAndAMissingPlanSettlementOrGrainFails) {
    Reserve(5);
    // Eating waits on the same Harvest cooldown as the harvest itself.
    cooldowns.AddCooldown(UidOf(settler), ECooldownType::Harvest, 4.0f);
    EXPECT_EQ(eat.OnUpdate(settler), S::Continue);
    time.time = 4.0f;

    WarningLog log;
    // A case breaks one condition and then restores it, so the next failure has a single cause.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const Uid gone = ecs::core::UidGenerator::Next();
    const std::vector<Case> cases{
        {"no plan", [&] { settler.RemovePlanedHarvest(); }, [&] { settler.AddPlanedHarvest({EItemType::Wheat, 3}); }},
        {"no target", [&] { settler.RemoveTarget(); },
         [&] { settler.AddTarget(gone, ETaskType::ConsumingFood, ETargetType::GameEntity); }},
        {"belongs nowhere", [&] { settler.RemoveInSettlement(); }, [&] { settler.AddInSettlement(SettlementUid()); }},
        {"its settlement is gone", [&] { settler.ReplaceInSettlement(gone); },
         [&] { settler.ReplaceInSettlement(SettlementUid()); }},
        {"the store holds none of the planned kind", [&] { settler.ReplacePlanedHarvest({EItemType::Berry, 3}); },
         [&] { settler.ReplacePlanedHarvest({EItemType::Wheat, 3}); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(eat.OnUpdate(settler), S::Failure) << c.what;
        c.undo();
    }
    // No failure gets as far as a meal, and the reservation keeps its full 5.
    EXPECT_TRUE(world.food.storeMeals.empty());
    EXPECT_EQ(context->FoodReserve().GetReservedCount(EItemType::Wheat), 5);
    // Five failures and one line: the other four cases fail without a warning.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[AHarvest] Target " + gone.ToString() + " is null"}));
}

// ---- move items to target

struct HandOverFixture : HarvestFixture {
    MoveItemsToTargetTask handOver{world.items};
};

// A load smaller than the plan is a reason to wait and not a failure, so the task answers Continue
// until enough is carried. It moves the planned amount in one go or nothing.
TEST_F(HandOverFixture, TheWholePlannedLoadGoesToTheSettlementAndAShortOneWaits) {
    settler.AddPlanedHarvest({EItemType::Stone, 4});
    world.items.AddItems(UidOf(settler), ItemVo{EItemType::Stone, 2});
    world.items.SetItemDelivering(UidOf(settler), EItemType::Stone, true);
    // Reads the flag from the item entity itself. It also answers false when no stone is carried,
    // so the ASSERT_TRUE below first makes sure the flag was really set.
    auto delivering = [&] {
        for (auto* item : world.itemUtils.GetEntitiesWithOwner(UidOf(settler)))
            if (item->ItemType().Value == EItemType::Stone) return item->IsDelivering();
        return false;
    };
    ASSERT_TRUE(delivering());
    // With 2 of 4 carried, repeated updates must change nothing beyond clearing the flag.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(handOver.OnUpdate(settler), S::Continue) << call;
    EXPECT_FALSE(delivering());  // cleared first, so the short load stays the unit's own
    EXPECT_EQ(Amount(UidOf(settler), EItemType::Stone), 2);
    EXPECT_EQ(Amount(SettlementUid(), EItemType::Stone), 0);

    // Now 2 + 3 = 5 are carried against a plan of 4: the store gets 4 and the 1 left over stays
    // with the unit.
    world.items.AddItems(UidOf(settler), ItemVo{EItemType::Stone, 3});
    EXPECT_EQ(handOver.OnUpdate(settler), S::Success);
    EXPECT_EQ(Amount(UidOf(settler), EItemType::Stone), 1);
    EXPECT_EQ(Amount(SettlementUid(), EItemType::Stone), 4);
    EXPECT_FALSE(settler.HasPlanedHarvest());
    // With the plan gone the task answers Success, where the harvest task fails without a plan.
    EXPECT_EQ(handOver.OnUpdate(settler), S::Success);  // nothing left to hand over
}

// Carrying none of the planned kind fails at once, while carrying too few waits. In the second
// half the stone is there and the settlement is not, and both the stone and the plan stay with the
// unit.
TEST_F(HandOverFixture, WithoutASettlementOrTheItemTheHandOverFails) {
    settler.AddPlanedHarvest({EItemType::Stone, 1});
    EXPECT_EQ(handOver.OnUpdate(settler), S::Failure);  // carries no stone
    world.items.AddItems(UidOf(settler), ItemVo{EItemType::Stone, 1});
    settler.RemoveInSettlement();
    EXPECT_EQ(handOver.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Amount(UidOf(settler), EItemType::Stone), 1);
    EXPECT_TRUE(settler.HasPlanedHarvest());
}

// ---- consume target as food

struct EatingFixture : HarvestFixture {
    ConsumeTargetAsFoodTask eat{world.food,       world.consumables, world.tileEating, world.objectParameters,
                                world.map,        utils};

    // A Tile target names its tile by uid, so the tile is given a fresh one in the map's uid layer
    // before a test aims at it.
    map::MapEntity TileOf(data::ETileType type, core::Vector2Short at) {
        const map::MapEntity tile = world.holder.GetEntity(at);
        world.map.Uids().Set(at, ecs::core::UidGenerator::Next());
        tile.ReplaceTileType(type);
        return tile;
    }
};

// Plain offers Grass and Berry, and the Human's list begins with Berry, so a single berry meal is
// expected. The eater's order decides, and the tile only has to know the strategy.
TEST_F(EatingFixture, ATileIsEatenTheFirstWayOfTheEatersOrderThatTheTileKnows) {
    const map::MapEntity plain = TileOf(data::ETileType::Plain, {4, 4});
    settler.AddTarget(plain.Uid(), ETaskType::ConsumingFood, ETargetType::Tile);
    EXPECT_EQ(eat.OnUpdate(settler), S::Success);
    // a Human eats berries before grass, though the tile lists grass first
    EXPECT_EQ(world.food.tileMeals, (std::vector<EConsumeFoodStrategy>{EConsumeFoodStrategy::Berry}));
    world.food.eats = false;
    // The service is asked and refuses. The task passes the refusal on as Failure, and the call is
    // still noted, which makes the count 2.
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);
    EXPECT_EQ(world.food.tileMeals.size(), 2u);

    world.food.tileMeals.clear();
    const map::MapEntity sand = TileOf(data::ETileType::Sand, {5, 5});
    settler.ReplaceTarget(sand.Uid(), ETaskType::ConsumingFood, ETargetType::Tile);
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);  // no way of the Human's eats sand
    settler.ReplaceTarget(ecs::core::UidGenerator::Next(), ETaskType::ConsumingFood, ETargetType::Tile);
    EXPECT_EQ(eat.OnUpdate(settler), S::Failure);  // no such tile
    // Neither the sand nor the unknown uid may reach the food service.
    EXPECT_TRUE(world.food.tileMeals.empty());
}

TEST_F(EatingFixture, AnObjectIsEatenWhenItsCompositionAtItsLevelIsOneOfTheEatersWays) {
    // The bush holds no items, yet it can be eaten: the task goes by the composition in the
    // parameter table, not by stock. At level 0 that is Berry, which is on the Human's list.
    GameEntity& bush = Plant(EObjectType::Bush, {1, 1});
    bush.AddLevel(0);
    settler.AddTarget(UidOf(bush), ETaskType::ConsumingFood, ETargetType::GameEntity);
    EXPECT_EQ(eat.OnUpdate(settler), S::Success);
    EXPECT_EQ(world.food.entityMeals, (std::vector<EConsumeFoodStrategy>{EConsumeFoodStrategy::Berry}));

    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // These cases have no undo and build on one another, so their order matters.
    const std::vector<Case> cases{
        {"wood at level 1 is no food for a Human", [&] { bush.ReplaceLevel(1); }},
        {"a destroyed bush",
         [&] {
             // Back to level 0, which was edible above, so that the destroyed flag alone causes
             // this failure.
             bush.ReplaceLevel(0);
             bush.IsDestroyed(true);
         }},
        {"a gone entity",
         [&] { settler.ReplaceTarget(ecs::core::UidGenerator::Next(), ETaskType::ConsumingFood, ETargetType::GameEntity); }},
        {"a settlement target",
         [&] { settler.ReplaceTarget(SettlementUid(), ETaskType::ConsumingFood, ETargetType::SettlementUid); }},
        {"no target", [&] { settler.RemoveTarget(); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(eat.OnUpdate(settler), S::Failure) << c.what;
    }
    // Still the one meal from before the cases, so none of the five reached the food service.
    EXPECT_EQ(world.food.entityMeals.size(), 1u);
    EXPECT_TRUE(world.food.tileMeals.empty());
}

}  // namespace
}  // namespace terrarch::world::units
