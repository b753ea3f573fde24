// What the tile under a unit does to it: death on a tile its kind cannot stand on (and nothing after),
// the tile-change strategies of slimes and golems, water putting out fire, lava burning, and the spawn and
// death strategies.
#include <gtest/gtest.h>

#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/life/unit_spawn_strategies.hpp"
#include "game/world/units/life/unit_state_service_impl.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "tests/game/world/units/unit_life_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using data::EEffectType;
using data::EObjectType;
using data::ETileType;

/// Notes every tile it is run on.
class RecordingTileStrategy final : public IUnitTileChangeStrategy {
  public:
    explicit RecordingTileStrategy(EObjectType type) : type_(type) {}
    EObjectType Type() const override { return type_; }
    // Leaves the tile as it is, so the water and lava checks that follow see exactly what the test
    // painted.
    void Execute(GameEntity&, const map::MapEntity& tile) override { tiles.push_back(tile.TilePosition()); }
    std::vector<core::Vector2Short> tiles;

  private:
    EObjectType type_;
};

struct UnitStateTest : UnitLifeFixture, ::testing::Test {
    /// The state service with two recording strategies of each of the two types, beside the bound ones.
    RecordingTileStrategy chickenA{EObjectType::Chicken}, chickenB{EObjectType::Chicken}, crab{EObjectType::Crab};
    // Holds pointers to the three strategies, which is why they are declared above it. The crab's
    // stands between the two chicken ones, so both chicken strategies must be found even though
    // they are not neighbours in the list.
    Impls::UnitStateService recorded{Holder(),
                                     Get<IEffectService>(),
                                     Get<map::ITileLayersService>(),
                                     lavaBurning,
                                     Get<IAllowForMovingService>(),
                                     Get<IDamageService>(),
                                     {&chickenA, &crab, &chickenB}};

    // Gives the unit a burning effect and returns the same unit, so that calls can be chained. The
    // check inside matters to the tests: without it, one that expects the fire to be gone would
    // also pass for a unit that never burned.
    GameEntity& Burning(GameEntity& unit) {
        Get<IEffectService>().AddEffect(UidOf(unit), EEffectType::Burning);
        Frame();  // the filter lets it count
        EXPECT_TRUE(Get<IEffectService>().HasEffect(UidOf(unit), EEffectType::Burning));
        return unit;
    }
};

// The check whether the unit may stand on the tile comes first and ends the call. Had the call
// gone on, both chicken strategies would have noted {2, 2} and the water would have put out the
// fire.
TEST_F(UnitStateTest, ALandAnimalWhoseTileTurnsToWaterDiesAndNothingElseHappens) {
    GameEntity& chicken = Burning(Unit({2, 2}, 10, 10, 1, EObjectType::Chicken));
    SetTile({2, 2}, ETileType::ShallowWater);
    recorded.TileChange(chicken, {2, 2});
    EXPECT_EQ(chicken.Health().Value, 0);  // through the damage service: marked damaged, cooldown started
    EXPECT_TRUE(chicken.IsDamaged());
    EXPECT_TRUE(cooldowns.HasCooldown(UidOf(chicken), ECooldownType::Regeneration));
    EXPECT_TRUE(chickenA.tiles.empty());
    EXPECT_TRUE(chickenB.tiles.empty());
    EXPECT_TRUE(Get<IEffectService>().HasEffect(UidOf(chicken), EEffectType::Burning));  // not put out
    EXPECT_TRUE(lavaBurning.burnt.empty());
}

// Two strategies of one type do not replace each other: each notes the tile once. The crab's list
// stays empty because its type differs.
TEST_F(UnitStateTest, EveryMatchingStrategyRunsInOrderOnAWalkableTile) {
    GameEntity& chicken = Unit({3, 3}, 10, 10, 1, EObjectType::Chicken);
    recorded.TileChange(chicken, {3, 3});
    EXPECT_EQ(chickenA.tiles, (std::vector<core::Vector2Short>{{3, 3}}));
    EXPECT_EQ(chickenB.tiles, (std::vector<core::Vector2Short>{{3, 3}}));
    EXPECT_TRUE(crab.tiles.empty());
    EXPECT_EQ(chicken.Health().Value, 10);
}

TEST_F(UnitStateTest, ABurningUnitSteppingIntoWaterLosesItsFireAndLavaBurnsAUnit) {
    GameEntity& swimmer = Burning(Unit({1, 1}, 10, 10, 1, EObjectType::Crab));
    SetTile({1, 2}, ETileType::ShallowWater);
    // The unit was made at {1, 1}, but the service judges the position it is passed, {1, 2}. A
    // crab may stand in shallow water, so it keeps its health, its strategy runs and the water
    // then takes the fire away.
    recorded.TileChange(swimmer, {1, 2});
    EXPECT_FALSE(Get<IEffectService>().HasEffect(UidOf(swimmer), EEffectType::Burning));
    EXPECT_EQ(crab.tiles, (std::vector<core::Vector2Short>{{1, 2}}));
    EXPECT_EQ(swimmer.Health().Value, 10);

    // None of the recording strategies is for this type, so the lava step does not depend on one.
    // The service does not exempt the lava golem but hands it to the burning service like another
    // unit.
    GameEntity& golem = Unit({4, 4}, 10, 10, 1, EObjectType::GolemLava);
    SetTile({4, 4}, ETileType::RedLava);
    recorded.TileChange(golem, {4, 4});
    EXPECT_EQ(lavaBurning.burnt, (std::vector<GameEntity*>{&golem}));
}

TEST_F(UnitStateTest, ADeadUnitsTileChangesAreIgnored) {
    GameEntity& chicken = Unit({2, 2}, 10, 10, 1, EObjectType::Chicken);
    // Only the flag is set and the health stays at 10, so the unchanged 10 below shows that the
    // call returned early; a living chicken drops to 0 on this tile.
    chicken.IsDead(true);
    SetTile({2, 2}, ETileType::ShallowWater);
    recorded.TileChange(chicken, {2, 2});
    EXPECT_EQ(chicken.Health().Value, 10);
    EXPECT_TRUE(chickenA.tiles.empty());
}

TEST_F(UnitStateTest, SlimesAndGolemsChangeTheTilesTheyStepOn) {
    // One step of a unit onto a tile: the type before, the type after, and whether the fire or
    // water service was called. Those two services only record here, so their rows expect the tile
    // unchanged: the lava golem on Plain leaves Plain with one burn noted.
    struct Case {
        EObjectType unit;
        ETileType before;
        ETileType after;
        bool burnt = false;   // handed to the fire service
        bool watered = false; // handed to the water service
    };
    const Case cases[] = {
        {EObjectType::AcidSlime, ETileType::Plain, ETileType::GroundPlain},       // grass: one layer down
        {EObjectType::AcidSlime, ETileType::GroundShallowWater, ETileType::Acid},  // water ground
        {EObjectType::AcidSlime, ETileType::Sand, ETileType::Sand},                // nothing matches
        {EObjectType::GolemAcid, ETileType::Forest, ETileType::GroundForest},
        {EObjectType::GolemAcid, ETileType::GroundShallowWater, ETileType::Acid},
        {EObjectType::GolemLava, ETileType::Hill, ETileType::RedLava},
        {EObjectType::GolemLava, ETileType::GroundShallowWater, ETileType::RedLava},
        {EObjectType::GolemLava, ETileType::Plain, ETileType::Plain, true},  // fire ground: set alight
        {EObjectType::GolemSnow, ETileType::Plain, ETileType::SnowGroundPlain},
        {EObjectType::GolemWater, ETileType::GroundPlain, ETileType::Plain},
        {EObjectType::GolemWater, ETileType::GroundShallowWater, ETileType::GroundShallowWater, false, true},
    };
    auto& state = Get<IUnitStateService>();  // the bound strategies
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(data::EnumName(c.unit)) + " on " + std::string(data::EnumName(c.before)));
        // The recorders are shared by all cases, so they are emptied to let the sizes below count
        // this case alone.
        fire.burnt.clear();
        water.placed.clear();
        // The case before may have changed this tile, so it is painted anew each time.
        SetTile({5, 5}, c.before);
        GameEntity& unit = Unit({5, 5}, 10, 10, 1, c.unit);
        state.TileChange(unit, {5, 5});
        EXPECT_EQ(Tile(5, 5).TileType(), c.after);
        EXPECT_EQ(fire.burnt.size(), c.burnt ? 1u : 0u);
        EXPECT_EQ(water.placed.size(), c.watered ? 1u : 0u);
        EXPECT_EQ(unit.Health().Value, 10);
        // The unit is flagged and a frame is run before the next case puts another unit on the
        // same tile.
        unit.IsDestroyed(true);
        Frame();
    }
}

/// Dries the tile it is run on.
class DryingStrategy final : public IUnitTileChangeStrategy {
  public:
    EObjectType Type() const override { return EObjectType::Crab; }
    // Changes the tile in the middle of the service's call, so a tile type read before the
    // strategies no longer holds after them.
    void Execute(GameEntity&, const map::MapEntity& tile) override { tile.ReplaceTileType(ETileType::Sand); }
};

// The tile is ShallowWater when the call starts and Sand once the strategy has run. The water
// check then finds Sand and the crab goes on burning; a check made on the earlier type would have
// removed the effect.
TEST_F(UnitStateTest, WaterAndLavaAreJudgedOnTheTileAsTheStrategiesLeftIt) {
    DryingStrategy drying;
    Impls::UnitStateService state{Holder(), Get<IEffectService>(), Get<map::ITileLayersService>(), lavaBurning,
                                  Get<IAllowForMovingService>(), Get<IDamageService>(), {&drying}};
    SetTile({2, 2}, ETileType::ShallowWater);
    GameEntity& crabUnit = Burning(Unit({2, 2}, 10, 10, 1, EObjectType::Crab));
    state.TileChange(crabUnit, {2, 2});
    EXPECT_EQ(Tile(2, 2).TileType(), ETileType::Sand);
    EXPECT_TRUE(Get<IEffectService>().HasEffect(UidOf(crabUnit), EEffectType::Burning));
}

// Both golems have a bound strategy that changes tiles they can stand on, as the table above
// shows. Here the unit dies first, so the water has to remain. Painting inside the loop gives both
// types the same start.
TEST_F(UnitStateTest, AGolemThatCannotSwimDiesInWaterBeforeItsStrategyActs) {
    for (const EObjectType type : {EObjectType::GolemAcid, EObjectType::GolemSnow}) {
        SetTile({2, 2}, ETileType::ShallowWater);
        GameEntity& golem = Unit({2, 2}, 10, 10, 1, type);
        Get<IUnitStateService>().TileChange(golem, {2, 2});
        EXPECT_EQ(golem.Health().Value, 0) << data::EnumName(type);
        EXPECT_EQ(Tile(2, 2).TileType(), ETileType::ShallowWater);  // the snow golem froze nothing
    }
}

// A slime above level 0 leaves two slimes one level lower, and a level 0 slime just disappears.
// The strategy is called directly, without killing the slime through damage.
TEST_F(UnitStateTest, ASlimeDividesIntoTwoOfTheLevelBelowAndOnlyALevelTwoDivisionIsAnnounced) {
    int divisions = 0;
    auto subscription = progression::GameEventService::OnEventObservable<progression::Events::SlimeDivideEvent>()
                            .Subscribe([&divisions](const auto&) { ++divisions; });
    auto strategies = c.ResolveAll<IUnitDeathStrategy>();
    ASSERT_EQ(strategies.size(), 1u);
    IUnitDeathStrategy& death = *strategies[0];
    EXPECT_EQ(death.Type(), EObjectType::AcidSlime);

    struct Case {
        std::int32_t level;
        std::size_t children;
        int announced;
    };
    // Level 1 gives two of level 0 with no event, level 2 gives two of level 1 with one event, and
    // level 0 gives neither.
    for (const Case& k : {Case{1, 2, 0}, Case{2, 2, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(k.level);
        divisions = 0;
        GameEntity& slime = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::AcidSlime, {3.0f, 4.0f}, k.level);
        death.Execute(slime);
        EXPECT_TRUE(slime.IsDestroyed());
        EXPECT_EQ(divisions, k.announced);
        // The strategy only queues the children, so they do not exist until the requests are
        // executed.
        Get<IUnitService>().ExecuteRequests();
        std::vector<GameEntity*> children;
        for (GameEntity* unit : UnitsOf(EObjectType::AcidSlime))
            if (unit != &slime) children.push_back(unit);
        ASSERT_EQ(children.size(), k.children);
        for (GameEntity* child : children) {
            EXPECT_EQ(child->Level().Index, k.level - 1);
            EXPECT_EQ(child->MapPosition().Value, core::Vector2Short(3, 4));
            // The children are removed before the next case; those of level 2 would otherwise be
            // counted in the level 0 case, which expects none.
            child->IsDestroyed(true);
        }
        Frame();
    }
}

TEST_F(UnitStateTest, SpawnStrategiesGiveTheImmunitiesOfTheirType) {
    auto strategies = c.ResolveAll<IUnitSpawnStrategy>();
    // Finds the strategy of a type among the bound ones. A type without one throws, which fails
    // the test instead of running a wrong strategy.
    const auto find = [&strategies](EObjectType type) -> IUnitSpawnStrategy& {
        for (IUnitSpawnStrategy* s : strategies)
            if (s->Type() == type) return *s;
        throw std::logic_error("no strategy");
    };
    const std::pair<EObjectType, std::vector<EEffectType>> cases[] = {
        {EObjectType::AcidSlime, {EEffectType::AcidImmune}},
        {EObjectType::GolemAcid, {EEffectType::AcidImmune}},
        {EObjectType::GolemLava, {EEffectType::LavaImmune, EEffectType::FireImmune}},
        {EObjectType::GolemWater, {EEffectType::FireImmune}},
    };
    // The four types are distinct and each must be found below, so an equal count also shows that
    // no other type has a spawn strategy.
    ASSERT_EQ(strategies.size(), std::size(cases));
    for (const auto& [type, effects] : cases) {
        GameEntity& unit = Unit({1, 1}, 10, 10, 1, type);
        find(type).Execute(unit);
        std::vector<EEffectType> given;
        // Reads the effect entities owned by the unit right after Execute, without a frame in
        // between. The comparison includes their order, so the lava golem has to get LavaImmune
        // before FireImmune.
        for (EffectEntity* e : Get<ecs::core::IEffectUtils>().GetEntitiesWithOwner(UidOf(unit)))
            given.push_back(e->EffectType().Value);
        EXPECT_EQ(given, effects) << data::EnumName(type);
    }
}

}  // namespace
}  // namespace terrarch::world::units::test
