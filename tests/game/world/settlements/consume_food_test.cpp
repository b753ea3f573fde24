// Food: what each strategy finds in sight (objects first, then tiles), whom a meat eater may eat, how much a
// unit gains from an object, a tile or its settlement's store, and the service's strategy slots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/settlements/economy/consume_food_service_impl.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EConsumeFoodStrategy;
using data::EItemType;
using data::EObjectSize;
using data::EObjectType;
using data::ETileType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using map::EVisibleObjectGroup;
using units::ETargetType;
using units::ETaskType;

/// One level (index 0) per type.
class FakeObjectParameters final : public data::IObjectParametersDatabase {
  public:
    std::map<EObjectType, data::ObjectParametersVo> rows;

    // Replaces the level list instead of adding to it, so a later call for the same type overrides
    // the earlier one. The size cases for meat eaters rely on this when they change the wolf and
    // the sheep in a loop.
    void Set(EObjectType type, EConsumeFoodStrategy composition, EItemType item, EObjectSize size = EObjectSize::Small) {
        data::ObjectParametersVo& row = rows[type];
        row.type = type;
        row.levelParameters = {{0, size, composition, item, 0}};
    }
    const data::ObjectParametersVo& Get(EObjectType type) const override {
        const auto it = rows.find(type);
        // A type without a row throws instead of yielding a default, so a test that forgot to set
        // one up fails at the lookup.
        if (it == rows.end()) throw std::runtime_error("[FakeObjectParameters] no row");
        return it->second;
    }
    EConsumeFoodStrategy GetObjectComposition(EObjectType type, int level) const override {
        // Only index 0 exists, so asking for any other level throws std::out_of_range.
        return Get(type).levelParameters.at(static_cast<std::size_t>(level)).compositionType;
    }
    EObjectSize GetObjectSize(EObjectType type, int level) const override {
        return Get(type).levelParameters.at(static_cast<std::size_t>(level)).objectSize;
    }
};

// Ignores the level and fills in the damage alone. A type missing from the map throws, so each
// type whose damage is looked up needs an entry.
class FakeCombat final : public data::ICombatDatabase {
  public:
    std::map<EObjectType, std::int32_t> damage;
    data::CombatLevelSettings Get(EObjectType type, int) const override {
        data::CombatLevelSettings settings;
        settings.damage = damage.at(type);
        return settings;
    }
};

class FakeTileEating final : public data::ITileEatingTransformationDatabase {
  public:
    std::vector<data::TileEatingTransformationVo> rows;
    // Lists the tile types with an entry of this kind, in row order and each row once. With the
    // fixture's rows, Grass gives Plain and Forest, Berry gives Plain, and Fish gives an empty
    // list.
    std::vector<ETileType> GetByConsumeStrategy(EConsumeFoodStrategy kind) const override {
        std::vector<ETileType> types;
        for (const auto& row : rows)
            for (const auto& entry : row.strategies)
                if (entry.consumeFoodStrategy == kind) {
                    types.push_back(row.tileType);
                    break;
                }
        return types;
    }
    const data::TileEatingTransformationVo& Get(ETileType type) const override {
        for (const auto& row : rows)
            if (row.tileType == type) return row;
        throw std::runtime_error("[FakeTileEating] no row");
    }
    ETileType GetTileAfterEating(ETileType, EConsumeFoodStrategy) const override {
        // What a tile turns into is left to the map service; a strategy that asked for it here
        // would fail the test.
        throw std::logic_error("[FakeTileEating] the strategies do not ask");
    }
};

// The order of the kinds listed for a type matters: it is the order in which the service tries
// them.
class FakeConsumables final : public data::IUnitConsumableDatabase {
  public:
    std::map<EObjectType, std::vector<EConsumeFoodStrategy>> kinds;
    const std::vector<EConsumeFoodStrategy>& GetByType(EObjectType type) const override { return kinds.at(type); }
};

// Keeps the pairs in argument order, so the tests can check who is passed first, the eater or the
// source of the food.
class RecordingPlague final : public units::IPlagueService {
  public:
    std::vector<std::pair<Uid, Uid>> spreads;
    void Spread(Uid first, Uid second) override { spreads.emplace_back(first, second); }
};

/// Records the tiles eaten and answers whether the type changed; the strategies call nothing else.
class RecordingMapService final : public map::IMapService {
  public:
    std::vector<std::pair<Uid, EConsumeFoodStrategy>> eaten;
    // The answer given for an eaten tile. A test sets it to false to play a tile that keeps its
    // type.
    bool changes = true;

    bool UpdateTileTypeByConsumingFood(Uid tile, EConsumeFoodStrategy kind) override {
        // Recorded before answering, so an eaten tile appears in the list even when the answer is
        // false.
        eaten.emplace_back(tile, kind);
        return changes;
    }
    void ConfigureTile(const map::MapEntity&) override { Unused(); }
    bool UpdateTileType(core::Vector2Short, ETileType, map::EReasonType, map::ToolType) override { return Unused(); }
    bool UpdateTileType(const map::MapEntity&, ETileType, map::EReasonType, map::ToolType) override { return Unused(); }
    bool UpdateTileTypeForce(core::Vector2Short, ETileType, map::EReasonType, map::ToolType) override {
        return Unused();
    }
    bool UpdateTileTypeForce(const map::MapEntity&, ETileType, map::EReasonType, map::ToolType) override {
        return Unused();
    }
    void ClearPlacedOnTile(const map::MapEntity&) override { Unused(); }
    void RemoveFire(const map::MapEntity&) override { Unused(); }
    void RemoveBurnt(const map::MapEntity&) override { Unused(); }
    void BurnTile(const map::MapEntity&) override { Unused(); }
    bool ChangeTileLevel(const map::MapEntity&, std::int32_t, map::EReasonType, data::EToolType) override {
        return Unused();
    }

  private:
    // Returns bool only so that the overrides with a result can write it in a return statement; it
    // throws and so never yields a value.
    static bool Unused() { throw std::logic_error("[RecordingMapService] not used"); }
};

/// A strategy that only says it was asked.
class AskedStrategy final : public IConsumeFoodStrategy {
  public:
    explicit AskedStrategy(EConsumeFoodStrategy kind) : kind_(kind) {}
    EConsumeFoodStrategy ConsumeFoodStrategy() const override { return kind_; }
    // The comma operator counts the call and then answers. Finding says false while both ways of
    // eating say true, and one counter serves all three.
    bool FindTargetForConsumed(GameEntity&) override { return ++asked, false; }
    bool ConsumeGameEntity(GameEntity&) override { return ++asked, true; }
    bool ConsumeTile(GameEntity&) override { return ++asked, true; }
    int asked = 0;

  private:
    EConsumeFoodStrategy kind_;
};

// Builds the real strategies and the service over small hand-filled tables, so each expected
// number can be traced to a row here. Sight is filled in by hand too: an object or tile counts as
// seen only after Seen or SeenTile has put it into the eater's vision.
class ConsumeFoodFixture : public test::SettlementsFixture {
  protected:
    // Runs after the strategies and the service have been constructed, so they meet empty tables
    // in their constructors. The rows have to be read when a question is asked, which also lets a
    // test change them later.
    ConsumeFoodFixture() {
        parameters.Set(EObjectType::Bush, EConsumeFoodStrategy::Berry, EItemType::Berry);
        parameters.Set(EObjectType::Tree, EConsumeFoodStrategy::Wood, EItemType::Wood);
        parameters.Set(EObjectType::Wheat, EConsumeFoodStrategy::Grass, EItemType::Straw);
        parameters.Set(EObjectType::Sheep, EConsumeFoodStrategy::Meat, EItemType::Meat, EObjectSize::Small);
        parameters.Set(EObjectType::Wolf, EConsumeFoodStrategy::Meat, EItemType::Meat, EObjectSize::Big);
        // The wolf can do harm and the sheep cannot; a meat eater with damage 0 finds no prey.
        combatTable.damage = {{EObjectType::Wolf, 4}, {EObjectType::Sheep, 0}};
        // Plain lists berry before grass with different amounts, 9 and 5, so taking the first
        // entry instead of the matching one would be noticed. No row has a Fish entry.
        tileEating.rows = {
            {ETileType::Plain, {{EConsumeFoodStrategy::Berry, ETileType::Sand, 9}, {EConsumeFoodStrategy::Grass, ETileType::GroundPlain, 5}}},
            {ETileType::Forest, {{EConsumeFoodStrategy::Grass, ETileType::Plain, 7}}},
            {ETileType::Sand, {{EConsumeFoodStrategy::Water, ETileType::Sand, 1}}},
        };
        // The cow eats wood, a kind for which the service below has no strategy; this sets up the
        // configuration error.
        consumables.kinds = {{EObjectType::Sheep, {EConsumeFoodStrategy::Berry, EConsumeFoodStrategy::Grass}},
                             {EObjectType::Wolf, {EConsumeFoodStrategy::Meat}},
                             {EObjectType::Cow, {EConsumeFoodStrategy::Wood}}};
    }

    /// A unit that sees; hunger 7 of 10 leaves room 3.
    GameEntity& Eater(EObjectType type, core::Vector2Short at, std::int32_t hunger = 7, std::int32_t maxHunger = 10) {
        GameEntity& unit = Unit(type, at);
        // Each unit gets a vision of its own, so several eaters can stand on one tile and still
        // see different things.
        unit.AddVision(std::make_shared<map::VisionContext>());
        unit.AddHunger(hunger);
        unit.AddMaxHunger(maxHunger);
        return unit;
    }
    GameEntity& Seen(GameEntity& eater, EVisibleObjectGroup group, GameEntity& object) {
        // Writes the object straight into the vision group, whatever its position. Position then
        // matters only for the distance.
        eater.Vision().Value->GetGroupWithWriteAccess(group).Add(&object);
        return object;
    }
    GameEntity& Plant(GameEntity& eater, EObjectType type, core::Vector2Short at, std::int32_t holding) {
        GameEntity& plant = GameUtils().CreatePlant(type, at);
        plant.AddLevel(0);
        // The item comes from the type's row, so a tree holds wood and a bush berries. With a
        // holding of 0 the plant gets no item at all, which makes it an empty one.
        if (holding > 0) items.AddItems(plant.Uid().Value, ItemVo{parameters.Get(type).levelParameters[0].objectItem, holding});
        // Returns the plant so that a test can set a flag such as growing or destroyed in the same
        // statement.
        return Seen(eater, EVisibleObjectGroup::Plants, plant);
    }
    Uid SeenTile(GameEntity& eater, std::int32_t x, std::int32_t y, ETileType type, std::int32_t uid) {
        const map::MapEntity tile = Tile(x, y);
        tile.ReplaceTileType(type);
        // The uid is registered only when it differs, so a test may show the same tile again to
        // another eater.
        if (tile.Uid() != Uid(uid)) Map().Uids().Set({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, Uid(uid));
        // Tiles are appended in call order, and the later of two equally distant ones wins, so the
        // order of calls decides ties.
        eater.Vision().Value->VisibleTiles.push_back(tile);
        return Uid(uid);
    }
    static void ExpectPlan(const GameEntity& eater, ItemVo item, Uid target, ETargetType type) {
        // The assertions guard the reads below them, but inside a helper they leave only the
        // helper; the calling test carries on.
        ASSERT_TRUE(eater.HasPlanedHarvest());
        ASSERT_TRUE(eater.HasTarget());
        EXPECT_EQ(eater.PlanedHarvest().Item, item);
        EXPECT_EQ(eater.Target().Uid, target);
        EXPECT_EQ(eater.Target().TaskType, ETaskType::ConsumingFood);
        EXPECT_EQ(eater.Target().TargetType, type);
    }

    // The tables, the recorders and the item service must be declared before the strategies, and
    // the strategies before the service, because each is passed to the ones after it.
    FakeObjectParameters parameters;
    FakeCombat combatTable;
    FakeTileEating tileEating;
    FakeConsumables consumables;
    RecordingPlague plague;
    RecordingMapService mapService;
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    Impls::ItemService items{itemUtils};
    Impls::BerryConsumeFoodStrategy berry{parameters, items, plague, GameUtils(), tileEating, mapService};
    Impls::FishConsumeFoodStrategy fish{parameters, items, plague, GameUtils(), tileEating, mapService};
    Impls::GrassConsumeFoodStrategy grass{parameters, items, plague, GameUtils(), tileEating, mapService};
    Impls::MeatConsumeFoodStrategy meat{parameters, items, plague, GameUtils(), tileEating, mapService, combatTable};
    // Each strategy takes the slot of its own kind. Wood and None have none here.
    Impls::ConsumeFoodService service{GameUtils(), items, plague, consumables, {&berry, &fish, &grass, &meat}};
};

// ---- finding ----

TEST_F(ConsumeFoodFixture, TheNearestSuitableBushWinsAndGrowingEmptyDestroyedTakenOrOtherPlantsAreSkipped) {
    GameEntity& sheep = Eater(EObjectType::Sheep, {0, 0});
    // Each plant nearer than the winner fails for one reason only: this one is still growing, the
    // next holds nothing, and the third is destroyed.
    Plant(sheep, EObjectType::Bush, {1, 0}, 5).IsGrowing(true);
    Plant(sheep, EObjectType::Bush, {0, 1}, 0);
    Plant(sheep, EObjectType::Bush, {1, 1}, 5).IsDestroyed(true);
    GameEntity& taken = Plant(sheep, EObjectType::Bush, {2, 0}, 5);
    // The pig's target is what marks the bush as taken; nothing on the bush itself changes.
    Unit(EObjectType::Pig, {3, 3}).AddTarget(taken.Uid().Value, ETaskType::ConsumingFood, ETargetType::GameEntity);
    Plant(sheep, EObjectType::Tree, {0, 2}, 5);  // wood is no berry
    // At distance 3 with four berries it beats the bush at distance 4 with eight: nearness
    // decides, not the amount.
    GameEntity& far = Plant(sheep, EObjectType::Bush, {3, 0}, 4);
    Plant(sheep, EObjectType::Bush, {4, 0}, 8);

    ASSERT_TRUE(berry.FindTargetForConsumed(sheep));
    // The plan is the whole stock of 4 although the sheep has room for only 3. The cut to the room
    // comes later, when it eats.
    ExpectPlan(sheep, {EItemType::Berry, 4}, far.Uid().Value, ETargetType::GameEntity);

    // the one taken is free again once its eater looks elsewhere
    for (GameEntity* pig : GameUtils().GetEntitiesWithTarget(taken.Uid().Value))
        pig->RemoveTarget();
    // The sheep still has its first target and plan, so this also shows that a new search replaces
    // them. The freed bush at distance 2 now beats the one at distance 3.
    ASSERT_TRUE(berry.FindTargetForConsumed(sheep));
    EXPECT_EQ(sheep.Target().Uid, taken.Uid().Value);
}

TEST_F(ConsumeFoodFixture, OfTwoAtOneDistanceTheLaterWinsAndAnObjectInSightBeatsANearerTile) {
    GameEntity& sheep = Eater(EObjectType::Sheep, {2, 2});
    // An edible tile one step away, nearer than both wheat plants at distance 2. It must lose
    // because objects are looked at before tiles.
    SeenTile(sheep, 2, 3, ETileType::Plain, 601);
    Plant(sheep, EObjectType::Wheat, {4, 2}, 3);
    // Holds less than the earlier plant, 2 against 3, so the win comes from its later place in the
    // list and not from its amount.
    GameEntity& later = Plant(sheep, EObjectType::Wheat, {2, 4}, 2);
    ASSERT_TRUE(grass.FindTargetForConsumed(sheep));
    ExpectPlan(sheep, {EItemType::Straw, 2}, later.Uid().Value, ETargetType::GameEntity);
}

TEST_F(ConsumeFoodFixture, WithoutAnObjectTheNearestEdibleTileIsPlannedWithItsEntryOfTheKind) {
    GameEntity& sheep = Eater(EObjectType::Sheep, {2, 2});
    SeenTile(sheep, 2, 2, ETileType::Sand, 600);    // nearest, but grass does not eat sand
    // Edible, but three steps away; the Plain tile added next is only two away and wins.
    SeenTile(sheep, 5, 2, ETileType::Forest, 601);
    const Uid plain = SeenTile(sheep, 2, 4, ETileType::Plain, 602);
    SeenTile(sheep, 4, 4, ETileType::Plain, 603);
    ASSERT_TRUE(grass.FindTargetForConsumed(sheep));
    // Plain's grass entry, not its first (berry) one; a grass tile yields straw
    ExpectPlan(sheep, {EItemType::Straw, 5}, plain, ETargetType::Tile);

    // A second eater on the same spot has its own empty vision, so the Plain tiles above do not
    // compete with the two Forest tiles.
    GameEntity& other = Eater(EObjectType::Sheep, {2, 2});
    SeenTile(other, 5, 2, ETileType::Forest, 601);
    SeenTile(other, 2, 5, ETileType::Forest, 604);  // the same distance, later: it wins
    ASSERT_TRUE(grass.FindTargetForConsumed(other));
    ExpectPlan(other, {EItemType::Straw, 7}, Uid(604), ETargetType::Tile);

    // no tile of the kind at all, or none in sight: nothing planned
    GameEntity& fishEater = Eater(EObjectType::Sheep, {2, 2});
    SeenTile(fishEater, 2, 4, ETileType::Plain, 602);
    // No row offers this kind of food, so the seen Plain tile is no candidate although grass would
    // eat it.
    EXPECT_FALSE(fish.FindTargetForConsumed(fishEater));
    EXPECT_FALSE(fishEater.HasTarget());
    // It has a vision, only an empty one; the search must answer false and leave no plan behind.
    GameEntity& blind = Eater(EObjectType::Sheep, {2, 2});
    EXPECT_FALSE(grass.FindTargetForConsumed(blind));
    EXPECT_FALSE(blind.HasPlanedHarvest());
}

TEST_F(ConsumeFoodFixture, AMeatEaterTakesPreyAtMostTwoSizeStepsSmallerOfAnotherSettlementAndGroup) {
    struct Case {
        const char* name;
        EObjectSize eater;
        EObjectSize prey;
        std::int32_t damage;
        int eaterSettlement, preySettlement;  // 0: none
        int eaterGroup, preyGroup;            // 0: none
        bool eats;
    };
    using S = EObjectSize;
    // The rows vary one condition at a time. The size limit works in one direction only: prey far
    // larger than the eater is allowed, prey three or more steps smaller is not. Membership blocks
    // only when both sides share it, so a prey in a settlement is open to an eater without one.
    const std::vector<Case> cases = {
        {"two steps larger", S::Giant, S::Medium, 4, 0, 0, 0, 0, true},
        {"three steps larger", S::Giant, S::Small, 4, 0, 0, 0, 0, false},
        {"four steps larger", S::Colossal, S::Small, 4, 0, 0, 0, 0, false},
        {"a larger prey", S::Small, S::Colossal, 4, 0, 0, 0, 0, true},
        {"no damage", S::Big, S::Small, 0, 0, 0, 0, 0, false},
        {"one settlement", S::Big, S::Small, 4, 1, 1, 0, 0, false},
        {"two settlements", S::Big, S::Small, 4, 1, 2, 0, 0, true},
        {"only the prey in a settlement", S::Big, S::Small, 4, 0, 2, 0, 0, true},
        {"one unit group", S::Big, S::Small, 4, 0, 0, 5, 5, false},
        {"two unit groups", S::Big, S::Small, 4, 0, 0, 5, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides the fixture's rows for this case. It works because the strategy looks sizes
        // and damage up during the search.
        parameters.Set(EObjectType::Wolf, EConsumeFoodStrategy::Meat, EItemType::Meat, c.eater);
        parameters.Set(EObjectType::Sheep, EConsumeFoodStrategy::Meat, EItemType::Meat, c.prey);
        combatTable.damage[EObjectType::Wolf] = c.damage;
        GameEntity& wolf = Eater(EObjectType::Wolf, {1, 1});
        // Each case has a fresh wolf that sees only its own fresh sheep, so the sheep of earlier
        // cases are not candidates.
        GameEntity& sheep = Seen(wolf, EVisibleObjectGroup::Units, Unit(EObjectType::Sheep, {2, 1}));
        // Without meat the sheep could be passed over as empty, and a refusal would no longer
        // prove the rule named in the case.
        items.AddItems(sheep.Uid().Value, ItemVo{EItemType::Meat, 6});
        // A zero leaves the component off altogether. The offsets 100 and 200 keep settlement uids
        // apart from group uids.
        if (c.eaterSettlement) wolf.AddInSettlement(Uid(100 + c.eaterSettlement));
        if (c.preySettlement) sheep.AddInSettlement(Uid(100 + c.preySettlement));
        if (c.eaterGroup) wolf.AddUnitGroup(Uid(200 + c.eaterGroup));
        if (c.preyGroup) sheep.AddUnitGroup(Uid(200 + c.preyGroup));

        EXPECT_EQ(meat.FindTargetForConsumed(wolf), c.eats);
        if (c.eats) {
            ExpectPlan(wolf, {EItemType::Meat, 6}, sheep.Uid().Value, ETargetType::GameEntity);
        }
        wolf.IsDestroyed(true);  // out of the next cases' interactor counts
        if (wolf.HasTarget()) wolf.RemoveTarget();
    }
}

TEST_F(ConsumeFoodFixture, FindFoodTriesTheTypesKindsInOrderAndAKindWithoutStrategyIsAConfigurationError) {
    GameEntity& sheep = Eater(EObjectType::Sheep, {2, 2});
    // Berry comes first in the sheep's list and finds nothing on a Forest tile, so the search goes
    // on to Grass, whose entry gives 7.
    const Uid tile = SeenTile(sheep, 2, 3, ETileType::Forest, 601);  // no berry tile; a grass one
    ASSERT_TRUE(service.FindFood(sheep));
    ExpectPlan(sheep, {EItemType::Straw, 7}, tile, ETargetType::Tile);

    GameEntity& wolf = Eater(EObjectType::Wolf, {2, 2});
    // Finding nothing is an ordinary false, since Meat has a strategy. The cow below differs: its
    // kind has no strategy at all, and that throws.
    EXPECT_FALSE(service.FindFood(wolf));  // nothing in sight

    GameEntity& cow = Eater(EObjectType::Cow, {2, 2});
    EXPECT_THROW(service.FindFood(cow), std::runtime_error);
    // Eating checks the slot as well, so the error does not depend on a search having come first.
    EXPECT_THROW(service.ConsumeFood(cow, EConsumeFoodStrategy::Wood), std::runtime_error);
    EXPECT_THROW(service.ConsumeTile(cow, EConsumeFoodStrategy::None), std::runtime_error);
}

TEST_F(ConsumeFoodFixture, OfTwoStrategiesForOneKindTheLaterTakesTheSlot) {
    AskedStrategy second(EConsumeFoodStrategy::Berry);
    // Two strategies claim Berry here; the one listed last replaces the earlier one without an
    // error.
    Impls::ConsumeFoodService twice{GameUtils(), items, plague, consumables, {&berry, &second, &grass}};
    GameEntity& sheep = Eater(EObjectType::Sheep, {2, 2});
    EXPECT_TRUE(twice.ConsumeFood(sheep, EConsumeFoodStrategy::Berry));
    EXPECT_TRUE(twice.ConsumeTile(sheep, EConsumeFoodStrategy::Berry));
    // One call from ConsumeFood and one from ConsumeTile, so both routes use the same slot. The
    // sheep has no target or plan, and the double needs none.
    EXPECT_EQ(second.asked, 2);

    AskedStrategy stray(static_cast<EConsumeFoodStrategy>(13));
    // The kind lies outside the slots, so the constructor itself throws. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THROW((Impls::ConsumeFoodService{GameUtils(), items, plague, consumables, {&stray}}), std::out_of_range);
}

// ---- eating ----

TEST_F(ConsumeFoodFixture, EatingAnObjectTakesThePlanUpToTheRoomAndPassesThePlague) {
    struct Case {
        const char* name;
        std::int32_t hunger, held, planned;
        bool eats;
        std::int32_t hungerAfter, heldAfter;
    };
    // The gain is the smallest of room, plan and stock: with hunger 7 of 10, a plan of 5 and 5
    // held, it is 3, leaving hunger 10 and 2 berries. A room of zero or less gives false and
    // changes nothing, so hunger 12 stays 12 and is not pulled down to the maximum.
    const std::vector<Case> cases = {
        {"room 3 of a plan of 5", 7, 5, 5, true, 10, 2},
        {"a plan smaller than the room", 7, 5, 2, true, 9, 3},
        {"the plan larger than what is left", 7, 1, 5, true, 8, 0},
        {"full", 10, 5, 5, false, 10, 5},
        {"above its maximum", 12, 5, 5, false, 12, 5},
        {"eaten up by another meanwhile", 7, 0, 5, false, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& sheep = Eater(EObjectType::Sheep, {0, 0}, c.hunger);
        GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 0});
        items.AddItems(bush.Uid().Value, ItemVo{EItemType::Berry, c.held});
        // Target and plan are set by hand instead of by a search, so a plan can differ from the
        // stock, as when another unit ate from the bush after the search.
        sheep.AddTarget(bush.Uid().Value, ETaskType::ConsumingFood, ETargetType::GameEntity);
        sheep.AddPlanedHarvest(ItemVo{EItemType::Berry, c.planned});
        // The recorder is shared by all cases, so it is emptied before each one.
        plague.spreads.clear();

        EXPECT_EQ(service.ConsumeFood(sheep, EConsumeFoodStrategy::Berry), c.eats);
        EXPECT_EQ(sheep.Hunger().Value, c.hungerAfter);
        EXPECT_EQ(items.GetItemAmount(bush.Uid().Value, EItemType::Berry), c.heldAfter);
        const std::vector<std::pair<Uid, Uid>> spread =
            c.eats ? std::vector<std::pair<Uid, Uid>>{{sheep.Uid().Value, bush.Uid().Value}} : std::vector<std::pair<Uid, Uid>>{};
        // The eater comes first and the food second, and a meal that did not happen passes nothing
        // on.
        EXPECT_EQ(plague.spreads, spread);
    }
}

TEST_F(ConsumeFoodFixture, EatingATileGainsThePlanUpToTheRoomAndThenChangesTheTile) {
    struct Case {
        const char* name;
        std::int32_t hunger;
        bool typeChanges;
        bool result;
        std::int32_t hungerAfter;
        bool tileEaten;
    };
    // The result and the gain are separate. In the third case hunger rises from 7 to 10 and the
    // tile is eaten, yet the answer is false because the type stayed. In the last case there is no
    // room, so the map service must not be asked at all, even though it would answer true.
    const std::vector<Case> cases = {
        {"room 3 on an entry of 5 gains 3", 7, true, true, 10, true},
        {"room 6 gains the whole entry", 4, true, true, 9, true},
        {"a tile that keeps its type answers false", 7, false, false, 10, true},
        {"room 0 gains nothing and the tile stays", 10, true, false, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& sheep = Eater(EObjectType::Sheep, {2, 2}, c.hunger);
        // The same tile and uid in each case, seen by a new sheep with a new vision.
        const Uid tile = SeenTile(sheep, 2, 4, ETileType::Plain, 602);
        ASSERT_TRUE(grass.FindTargetForConsumed(sheep));
        ExpectPlan(sheep, {EItemType::Straw, 5}, tile, ETargetType::Tile);
        // Emptied after the search and before the meal, so the list holds only what this case's
        // meal recorded.
        mapService.eaten.clear();
        mapService.changes = c.typeChanges;

        // the tile owns no straw: what it gives is the plan itself
        EXPECT_EQ(service.ConsumeTile(sheep, EConsumeFoodStrategy::Grass), c.result);
        EXPECT_EQ(sheep.Hunger().Value, c.hungerAfter);
        const std::vector<std::pair<Uid, EConsumeFoodStrategy>> eaten =
            c.tileEaten ? std::vector<std::pair<Uid, EConsumeFoodStrategy>>{{tile, EConsumeFoodStrategy::Grass}}
                        : std::vector<std::pair<Uid, EConsumeFoodStrategy>>{};
        // Checks both the tile's uid and the kind, since the map service is told by which kind of
        // eating the tile changes.
        EXPECT_EQ(mapService.eaten, eaten);
        // The sheep of this case stays in the world, so its hold on the tile is released before
        // the next one searches for the same tile.
        sheep.RemoveTarget();
    }
}

TEST_F(ConsumeFoodFixture, AMemberEatsGrainFromTheStoreUpToTheAmountAndItsRoom) {
    struct Case {
        const char* name;
        std::int32_t hunger, stored, asked;
        std::int32_t eaten;
    };
    // The amount eaten is the smallest of the request, the stock and the room, and at least 0.
    // Hunger 6 of 10 leaves room 4, so asking 10 of a store of 10 gives 4. At hunger 13 the room
    // is -3; that must count as 0, or the meal would lower hunger and add grain to the store.
    const std::vector<Case> cases = {
        {"room 4, asking 10 of a store of 2", 6, 2, 10, 2},
        {"room 4, asking 10 of a store of 10", 6, 10, 10, 4},
        {"room 4, asking 3", 6, 10, 3, 3},
        {"full", 10, 10, 3, 0},
        {"above its maximum takes nothing from the store", 13, 10, 3, 0},
        {"nothing stored", 6, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& member = Eater(EObjectType::Human, {1, 1}, c.hunger);
        // A new settlement per case, so stock left over from one case cannot feed the next.
        const Uid store = settlementUtils.Create().Uid().Value;
        items.AddItems(store, ItemVo{EItemType::Wheat, c.stored});
        items.AddItems(store, ItemVo{EItemType::Berry, 5});  // only grain is eaten from a store
        plague.spreads.clear();

        // This overload takes uids and answers the amount eaten, not a yes or no. It needs neither
        // a target nor a plan.
        EXPECT_EQ(service.ConsumeFood(member.Uid().Value, store, c.asked), c.eaten);
        EXPECT_EQ(member.Hunger().Value, c.hunger + c.eaten);
        EXPECT_EQ(items.GetItemAmount(store, EItemType::Wheat), c.stored - c.eaten);
        EXPECT_EQ(items.GetItemAmount(store, EItemType::Berry), 5);
        // One spread for the whole meal, not one per piece of grain, and none if nothing was
        // eaten.
        EXPECT_EQ(plague.spreads.size(), c.eaten > 0 ? 1u : 0u);
        if (c.eaten > 0) {
            EXPECT_EQ(plague.spreads[0], std::make_pair(member.Uid().Value, store));
        }
    }
    // An unknown consumer yields 0 instead of throwing.
    EXPECT_EQ(service.ConsumeFood(Uid(987654), Uid(1), 3), 0);  // no such consumer
}

}  // namespace
}  // namespace terrarch::world::settlements
