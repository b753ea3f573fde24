// The laser ray: a beam that changes nothing while it comes down (though the base charges), then each kind
// of tile's change, its reports and scorch, fire on every object, and a stop during the descent.
#include <gtest/gtest.h>

#include "engine/tween/tween_manager.hpp"
#include "game/data/flight_settings.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/tools/disasters/laser_ray_tool_strategy.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EEffectType;
using data::ETileType;
using data::EToolType;
using map::Impls::LaserRayView;

/// One beam view, made at the first spawn; notes what is handed out and back.
class BeamPool final : public map::ILaserRayMemoryPool {
  public:
    explicit BeamPool(engine::scene::Scene& scene) : scene_(scene) {}
    LaserRayView* view = nullptr;
    int spawns = 0;
    int despawns = 0;
    LaserRayView* Spawn() override {
        ++spawns;
        if (view == nullptr) {
            auto& object = scene_.CreateObject("LaserRay");
            auto& offset = scene_.CreateObject("Offset", &object.GetTransform());
            auto& ray = offset.AddComponent<engine::render::SpriteRenderer>();
            auto& bottom = scene_.CreateObject("Bottom", &offset.GetTransform())
                               .AddComponent<engine::render::SpriteRenderer>();
            view = &object.AddComponent<LaserRayView>(ray, core::SpritePack{}, bottom, core::SpritePack{},
                                                      offset.GetTransform());
        }
        return view;
    }
    void Despawn(LaserRayView* v) override {
        EXPECT_EQ(v, view);
        ++despawns;
    }

  private:
    engine::scene::Scene& scene_;
};

class LaserRay : public DisasterFixture {
  protected:
    LaserRay() {
        settable.brush = data::Brush(1, 3, true);  // a use at (8, 8) covers (6, 7), (7, 7), (8, 7)
        Get<map::IMapGrid>().InitializeGrid(Side, Side);
        Paint(std::vector<std::string>(16, std::string(16, 'S')));
        laser.Initialize();
    }
    ~LaserRay() override { laser.Dispose(); }

    /// A frame of the held finger: game time passes beyond the interruption, the tweens move, the tool acts.
    void Frame(engine::scene::Vector2 at = {8, 8}, float seconds = 0.3f) {
        time.time += seconds;
        time.delta = seconds;
        tweens.Tick(seconds, seconds);
        laser.Use(at);
    }
    /// Holds until the beam is on the ground.
    void Land() {
        for (int i = 0; i < 4 && !laser.CanUse(); ++i)
            Frame();
        ASSERT_TRUE(laser.CanUse());
    }

    engine::tween::TweenManager tweens;
    BeamPool pool{scene};
    data::Impls::LaserRayDatabase beam{{"view_laser_ray", 20.0f, 0.6f}};
    LaserRayToolStrategy laser{settable,
                               Get<map::IMapMath>(),
                               disasterPrices,
                               mana,
                               bus,
                               time,
                               disasterSettings,
                               pool,
                               beam,
                               Holder(),
                               Get<map::ITileLayersService>(),
                               draws,
                               Get<map::IGrassService>(),
                               Get<map::ISnowService>(),
                               effects,
                               Get<map::IMapService>(),
                               Get<map::IMapGrid>()};
};

TEST_F(LaserRay, NothingChangesWhileTheBeamComesDownThoughManaIsCharged) {
    laser.Use({8, 8});
    ASSERT_TRUE(laser.Started());
    EXPECT_FALSE(pool.view->BottomEffectRenderer.Enabled());
    EXPECT_FLOAT_EQ(pool.view->offsetTransform.LocalPosition().y, 20.0f);
    EXPECT_EQ(mana.value, 993);
    Frame({9.5f, 8.0f});  // 0.3 s: still descending, but the beam follows the finger
    EXPECT_FALSE(laser.CanUse());
    EXPECT_FLOAT_EQ(pool.view->GetTransform().Position().x, 9.5f);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(events.squares.empty());
    EXPECT_TRUE(effects.added.empty());
    Land();
    EXPECT_TRUE(pool.view->BottomEffectRenderer.Enabled());
    EXPECT_FLOAT_EQ(pool.view->offsetTransform.LocalPosition().y, 0.0f);
    EXPECT_EQ(events.squares.size(), 3u);  // the landing frame acts: the sand under the brush, scorched
    Frame();
    EXPECT_EQ(events.squares.size(), 6u);
    laser.Stop();
    EXPECT_FALSE(laser.Started());
    EXPECT_EQ(pool.despawns, 1);
}

TEST_F(LaserRay, EachKindOfTileIsMeltedDriedOrSandedAndOnlyGroundIsScorched) {
    Tile(6, 7).ReplaceTileType(ETileType::YellowLava);
    Tile(7, 7).ReplaceTileType(ETileType::Hill);
    Tile(8, 7).ReplaceTileType(ETileType::GroundForest);
    GameEntity& onLava = Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Tree, {6, 7});
    Get<map::IMapGrid>().Add({6, 7}, &onLava);
    draws.ints = {10};  // scorch 80
    laser.Use({8, 8});
    Land();
    const std::size_t squaresBefore = events.squares.size();
    EXPECT_EQ(Tile(6, 7).TileType(), ETileType::YellowLava);
    EXPECT_FALSE(Tile(6, 7).HasBurnt());
    EXPECT_EQ(effects.Of(onLava), std::set<EEffectType>{EEffectType::Burning});
    EXPECT_EQ(Tile(7, 7).TileType(), ETileType::YellowLava);
    EXPECT_FALSE(Tile(7, 7).HasBurnt());
    ASSERT_EQ(disasterEvents.forced.size(), 1u);
    EXPECT_EQ(disasterEvents.forced[0].TileType, ETileType::Hill);
    EXPECT_EQ(disasterEvents.forced[0].Amount, 1);
    EXPECT_EQ(Tile(8, 7).TileType(), ETileType::Sand);
    EXPECT_EQ(Tile(8, 7).Burnt(), 80);
    EXPECT_EQ(squaresBefore, 1u);  // the ground tile only
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::LaserRay);
    Frame();  // the new sand is only scorched and reported again; the hill's lava stays
    EXPECT_EQ(events.squares.size(), squaresBefore + 1);
    EXPECT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(disasterEvents.forced.size(), 1u);
    laser.Stop();
}

TEST_F(LaserRay, ABurnOfSeventyIsRenewedAndOneAboveItKept) {
    Tile(6, 7).ReplaceBurnt(70);
    Tile(7, 7).ReplaceBurnt(71);
    Tile(8, 7).ReplaceTileType(ETileType::Plain);  // grass only dries off
    draws.ints = {0, 24};  // the first scorch the least, 70; the second the most, 94
    laser.Use({8, 8});
    Land();
    EXPECT_EQ(Tile(6, 7).Burnt(), 70);
    EXPECT_EQ(Tile(7, 7).Burnt(), 71);
    EXPECT_EQ(draws.intBounds.back(), (std::pair<std::int32_t, std::int32_t>{70, 95}));
    Frame();
    EXPECT_EQ(Tile(6, 7).Burnt(), 94);
    EXPECT_EQ(Tile(7, 7).Burnt(), 71);
    EXPECT_NE(Tile(8, 7).TileType(), ETileType::Plain);
    laser.Stop();
}

TEST_F(LaserRay, AStopDuringTheDescentKillsTheTweenWithoutItsCompletion) {
    laser.Use({8, 8});
    Frame();
    laser.Stop();
    EXPECT_EQ(pool.despawns, 1);
    for (int i = 0; i < 5; ++i)
        tweens.Tick(0.3f, 0.3f);
    EXPECT_FALSE(laser.CanUse());
    EXPECT_FALSE(pool.view->BottomEffectRenderer.Enabled());
    laser.Use({8, 8});  // a new use starts a new beam from the top
    EXPECT_EQ(pool.spawns, 2);
    EXPECT_FALSE(laser.CanUse());
    laser.Stop();
}

}  // namespace
}  // namespace terrarch::world::tools::test
