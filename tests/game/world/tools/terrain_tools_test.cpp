// The landscape tools over a strip of covered tiles: painting, levels, cutting, scooping, copying, felling.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/landscape/terrain_tool_strategies.hpp"
#include "tests/game/world/tools/drop_tools_world.hpp"

namespace terrarch::world::tools::test {
namespace {

using core::Vector2Short;
using data::ETileType;
using ecs::generated::GameEntity;

class TerrainTools : public DropToolWorld {
  protected:
    static constexpr engine::scene::Vector2 kPoint{8.0f, 8.0f};

    // All tiles start as rock, so a test's own Paint calls are what sets the strip apart from its
    // surroundings.
    TerrainTools() {
        for (const map::MapEntity& tile : Holder().Entities())
            tile.ReplaceTileType(ETileType::Rock);
        settable.brush = data::Brush(1, 5, true);  // one row of five tiles
        // The strip is computed from the brush and the point instead of being written out, so
        // tests name its tiles covered[0] to covered[4] without knowing where the brush lies.
        // Changing the brush or kPoint in a test without refilling this list would make the two
        // disagree.
        Get<map::IMapMath>().GetTilePositions(core::Vector2{kPoint.x, kPoint.y}, settable.brush, covered);
        mana.value = 1000;
    }
    TerrainToolServices Terrain() {
        return {Holder(), particles, Get<map::IMapService>(), Get<map::ITileLayersService>()};
    }
    // Sets the types directly, without a tool, so it adds nothing to the counters, particles or
    // commands that the tests compare.
    void Paint(ETileType type) {
        for (const Vector2Short tile : covered)
            Tile(tile.x, tile.y).ReplaceTileType(type);
    }
    /// An object standing on the covered tile i.
    GameEntity& Occupant(std::size_t i) {
        // The entity is created at the tile and its uid is then noted on the tile as the occupant.
        GameEntity& entity = Object(covered[i].x, covered[i].y);
        Tile(covered[i].x, covered[i].y).AddPlacedOnTile(entity.Uid().Value);
        return entity;
    }
    // One whole life of a tool around a single use. Initialize and Dispose are paired here so that
    // a test can tap the same tool again, as the sand and bucket tests do; the counter keeps its
    // value between taps.
    void Tap(ABrushToolStrategy& tool, engine::scene::Vector2 at = kPoint) {
        tool.Initialize();
        tool.Use(at);
        tool.Stop();
        tool.Dispose();
    }

    std::vector<Vector2Short> covered;
};

// Sand has two paths. On sand it changes no type, so it counts 0 but clears the hut and the fire
// and flashes on all five tiles. On grass it paints and counts 5, without a flash and without
// harming the occupant.
TEST_F(TerrainTools, SandOverSandClearsAndFlashesOverGrassPaintsAndCounts) {
    ASSERT_EQ(covered.size(), 5u);
    SandTileToolStrategy sand{ToolServices(), Terrain()};
    Paint(ETileType::Sand);
    GameEntity& hut = Occupant(1);
    Tile(covered[2].x, covered[2].y).ReplaceFire(50);
    Tap(sand);
    EXPECT_EQ(sand.ChangedTilesCounter().Value(), 0);
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 5u);
    EXPECT_EQ(destroying.destroyed, std::vector<GameEntity*>{&hut});
    EXPECT_FALSE(Tile(covered[2].x, covered[2].y).HasFire());

    Paint(ETileType::Plain);
    // The five flashes of the first tap would otherwise hide that painting makes none. The list of
    // destroyed objects is not cleared, so it must still hold one entry below.
    particles.plays.clear();
    Occupant(3);
    Tap(sand);
    EXPECT_EQ(sand.ChangedTilesCounter().Value(), 5);
    EXPECT_TRUE(particles.plays.empty());
    EXPECT_EQ(destroying.destroyed.size(), 1u);  // a painted tile keeps its object
    EXPECT_EQ(Tile(covered[0].x, covered[0].y).TileType(), ETileType::Sand);
}

TEST_F(TerrainTools, UpOverTheHighestLayerChangesNothingButStillClears) {
    ETileType top = ETileType::Rock;
    // Each successful call writes the next layer into top; the loop ends at the first refusal,
    // with top holding the highest layer. This keeps the test free of a fixed type.
    while (Get<map::ITileLayersService>().TryGetUpperLayer(top, 1)) {
    }
    Paint(top);
    UpToolStrategy up{ToolServices(), allDrops, Terrain()};
    GameEntity& hut = Occupant(0);
    Tap(up);
    EXPECT_EQ(Tile(covered[0].x, covered[0].y).TileType(), top);
    EXPECT_EQ(destroying.destroyed, std::vector<GameEntity*>{&hut});
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 5u);
    // With no layer above, no change is requested at all; clearing and flashing happen regardless.
    EXPECT_TRUE(Commands().empty());

    Paint(ETileType::Sand);
    DownToolStrategy down{ToolServices(), allDrops, Terrain()};
    Tap(down);
    ETileType below = ETileType::Sand;
    ASSERT_TRUE(Get<map::ITileLayersService>().TryGetBottomLayer(below, 1));
    EXPECT_EQ(Tile(covered[4].x, covered[4].y).TileType(), below);
    ASSERT_EQ(Commands().size(), 5u);
    EXPECT_EQ(Commands()[0].ReasonType, ecs::core::EReasonType::World);  // the level change's defaults
    EXPECT_EQ(Commands()[0].ToolType, EToolType::Down);
    // The five level changes go out as commands, one for each tile, and are not added to the
    // tool's own counter.
    EXPECT_EQ(down.ChangedTilesCounter().Value(), 0);
}

// Tiles 0 to 3 are grass and tile 4 is sand, with bushes on 0 and 4. The counter follows the
// bushes, 2, whatever they stand on, and the tree stays. The use events follow the grass, 4, plus
// one for the stroke.
TEST_F(TerrainTools, SickleCountsBushesAndPushesAUseForEveryGrassTile) {
    Paint(ETileType::Plain);
    Tile(covered[4].x, covered[4].y).ReplaceTileType(ETileType::Sand);
    GameEntity& bush = Occupant(0);
    bush.IsBush(true);
    GameEntity& otherBush = Occupant(4);
    otherBush.IsBush(true);
    GameEntity& tree = Occupant(2);
    tree.IsTree(true);
    // An occupant uid that resolves to nothing must not stop the cut: this tile still gives its
    // use event.
    Tile(covered[3].x, covered[3].y).AddPlacedOnTile(ecs::core::Uid(999));  // names no live entity
    SickleToolStrategy sickle{ToolServices(), allDrops, Terrain(), Get<ecs::core::IGameUtils>(), destroying};
    Tap(sickle);
    EXPECT_EQ(sickle.ChangedTilesCounter().Value(), 2);
    EXPECT_EQ(destroying.destroyed, (std::vector<GameEntity*>{&bush, &otherBush}));
    EXPECT_EQ(events.tools.size(), 4u + 1u);  // four grass tiles, then the stroke
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 1u);  // the sand tile
    EXPECT_EQ(Tile(covered[0].x, covered[0].y).TileType(), ETileType::GroundPlain);
}

// The event is one total for the stroke, not one per tile: five shallow tiles give Amount 5,
// reported as Ocean. The tap on sand scoops nothing and sends no event, yet it flashes too, which
// makes 5 + 5 = 10 particles.
TEST_F(TerrainTools, BucketReportsTheScoopedLiquidAsOceanOnlyWhenItScoopedAny) {
    std::vector<Events::ForceTilesByInstrumentEvent> forced;
    auto subscription =
        progression::GameEventService::OnEventObservable<Events::ForceTilesByInstrumentEvent>().Subscribe(
            [&forced](const Events::ForceTilesByInstrumentEvent& e) { forced.push_back(e); });
    BucketToolStrategy bucket{ToolServices(), Terrain()};
    Paint(ETileType::Sand);
    Tap(bucket);
    EXPECT_TRUE(forced.empty());
    Paint(ETileType::ShallowWater);
    Tap(bucket);
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_EQ(forced[0].Amount, 5);
    EXPECT_EQ(forced[0].TileType, ETileType::Ocean);
    EXPECT_EQ(forced[0].ToolType, EToolType::Bucket);
    EXPECT_EQ(bucket.ChangedTilesCounter().Value(), 5);
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 10u);
    // The handler holds a reference to the local list, so the subscription is ended before that
    // list goes away.
    subscription.Dispose();
}

TEST_F(TerrainTools, FingerPicksAtTheFlooredPointKeepsThePickAndSparesHousesOnlyForLava) {
    std::optional<ETileType> picked;
    // Adds a selected tile type to the fixture's brushes and forwards the brush queries to them.
    // The pick is held by reference, so the test can read what the tool stored, and both
    // referenced objects are declared earlier and outlive this one.
    class Picks final : public IBrushService {
      public:
        Picks(SettableBrushes& inner, std::optional<ETileType>& picked) : inner_(inner), picked_(picked) {}
        bool IsDrawModeActive() const override { return false; }
        void IsDrawModeActive(bool) override {}
        const std::string& CurrentBrushName() const override { return inner_.CurrentBrushName(); }
        engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override {
            return inner_.CurrentBrushSize();
        }
        const data::Brush* CurrentBrush() const override { return inner_.CurrentBrush(); }
        float ExceedTime() const override { return 0; }
        void ExceedTime(float) override {}
        std::optional<ETileType> SelectedTileType() const override { return picked_; }
        void SelectedTileType(std::optional<ETileType> value) override { picked_ = value; }
        core::RectPoints GetBrushRect(const data::Brush& b) const override { return inner_.GetBrushRect(b); }
        core::RectPoints GetBrushWorldRect(core::Vector2Short p, const data::Brush& b) const override {
            return inner_.GetBrushWorldRect(p, b);
        }
        bool IsCurrentBrush(std::string_view, std::int32_t) const override { return false; }
        void ReplaceBrush(const std::string&, std::int32_t) override {}

      private:
        SettableBrushes& inner_;
        std::optional<ETileType>& picked_;
    } picks{settable, picked};
    BrushToolServices services{picks, Get<map::IMapMath>(), allPrices, mana, bus, time};
    FingerToolStrategy finger{services, Terrain()};
    // Tap is not used here: its Stop after each use would drop the pick that has to last from one
    // use to the next.
    finger.Initialize();

    // Flooring matters below zero: -0.5 becomes -1, off the map, while cutting off the fraction
    // would give column 0 and pick a tile.
    finger.Use({-0.5f, 3.0f});  // off the map: nothing picked, applied or charged
    EXPECT_FALSE(picked);
    EXPECT_TRUE(mana.subs.empty());
    EXPECT_TRUE(particles.plays.empty());

    Tile(2, 3).ReplaceTileType(ETileType::YellowLava);
    Tile(12, 12).ReplaceTileType(ETileType::Sand);
    GameEntity& house = Occupant(0);
    // Rounding would pick from (3, 4), which is rock, instead of the lava at (2, 3).
    finger.Use({2.9f, 3.9f});  // ⌊x⌋, ⌊y⌋ = (2, 3)
    EXPECT_EQ(picked, ETileType::YellowLava);
    // The strip is rock, but an existing pick is not replaced by the type under the touch, so lava
    // is painted there and the house on it survives.
    finger.Use(kPoint);  // the pick stays over other types
    EXPECT_EQ(Tile(covered[0].x, covered[0].y).TileType(), ETileType::YellowLava);
    EXPECT_TRUE(destroying.destroyed.empty());
    // The two uses since the start have led to a single charge of 5.
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{5});
    finger.Stop();
    EXPECT_FALSE(picked);

    // Stop cleared the pick, so this use can choose a new type. Painted with sand, the same strip
    // now loses the house that lava spared.
    finger.Use({12.5f, 12.5f});  // picks sand
    finger.Use(kPoint);
    EXPECT_EQ(Tile(covered[0].x, covered[0].y).TileType(), ETileType::Sand);
    EXPECT_EQ(destroying.destroyed, std::vector<GameEntity*>{&house});
    finger.Stop();
    finger.Dispose();
}

// The third occupant is neither tree nor building and survives both tools. The list of destroyed
// objects runs on across the taps, so the tree in the second comparison is still the axe's.
// Flashes do not depend on a hit: two taps on five tiles give 10.
TEST_F(TerrainTools, AxeFellsTreesAndDemolitionPullsDownBuildingsOnly) {
    GameEntity& tree = Occupant(0);
    tree.IsTree(true);
    GameEntity& house = Occupant(1);
    house.IsBuilding(true);
    Occupant(2);
    AxeToolStrategy axe{ToolServices(), allDrops, Terrain(), Get<ecs::core::IGameUtils>(), destroying};
    DemolitionToolStrategy demolition{ToolServices(), allDrops, Terrain(), Get<ecs::core::IGameUtils>(), destroying};
    Tap(axe);
    EXPECT_EQ(destroying.destroyed, std::vector<GameEntity*>{&tree});
    Tap(demolition);
    EXPECT_EQ(destroying.destroyed, (std::vector<GameEntity*>{&tree, &house}));
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 10u);
}

}  // namespace
}  // namespace terrarch::world::tools::test
