// The meteorite: paid at launch, cratering at the blast pass after its flight, the rim's thresholds, the
// burn it leaves, every object with health destroyed and reported, and a world reset in flight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween_manager.hpp"
#include "game/data/flight_settings.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/disasters/meteorite_tool_strategy.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EObjectType;
using data::ETileType;
using data::EToolType;
using map::Impls::MeteoriteView;

/// Hands out views made in the scene; notes what comes back.
class ViewPool final : public IMeteoriteMemoryPool {
  public:
    explicit ViewPool(engine::scene::Scene& scene) : scene_(scene) {}
    // Views are listed in the order they were launched, and returned in the order they came back,
    // so comparing the two lists shows that each view was given back exactly once.
    std::vector<MeteoriteView*> out;
    std::vector<MeteoriteView*> returned;
    MeteoriteView* Spawn() override {
        auto& object = scene_.CreateObject("Meteorite");
        auto& renderer = object.AddComponent<engine::render::SpriteRenderer>();
        out.push_back(&object.AddComponent<MeteoriteView>(renderer, core::SpritePack{}));
        return out.back();
    }
    void Despawn(MeteoriteView* view) override { returned.push_back(view); }

  private:
    engine::scene::Scene& scene_;
};

// The tests below rely on these numbers: a start 10 above the target and shifted sideways by
// sin(0.5) · 10, a blast reaching 3 tiles from its centre, and a flight of one second.
inline data::Impls::MeteoriteDatabase::Data Flight() {
    return {"view_meteorite", 10.0f, 0.5f, 3, 1.0f};
}

class Meteorite : public DisasterFixture {
  protected:
    // The grid gets its size here, before OnGrid adds any object to it.
    Meteorite() {
        Get<map::IMapGrid>().InitializeGrid(Side, Side);
        meteorite.Initialize();
    }
    ~Meteorite() override { meteorite.Dispose(); }

    /// Game time passes for the tweens, a tenth of a second a frame.
    void Fly(float seconds) {
        // Adding 0.1f repeatedly gathers rounding error, so the small margin keeps a sum just
        // under the target from causing one tick too many. Fly(0.9f) makes nine ticks and
        // Fly(1.1f) eleven.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            tweens.Tick(0.1f, 0.1f);
    }
    // Runs the explosion requests queued so far. A landed meteorite only queues its blast, so a
    // test must call this after Fly to see a crater.
    void Blast() { Get<map::IExplosionService>().ExecuteRequests(); }
    // Creates the object through CreateBuilding whatever its type, and enters it in the grid at
    // the same tile. A health of 0 means that no health component is added at all, not an object
    // with zero health left.
    GameEntity& OnGrid(EObjectType type, core::Vector2Short at, std::int32_t health) {
        GameEntity& e = Get<ecs::core::IGameUtils>().CreateBuilding(type, at);
        if (health > 0) {
            e.AddMaxHealth(health);
            e.AddHealth(health);
        }
        Get<map::IMapGrid>().Add(at, &e);
        return e;
    }

    engine::tween::TweenManager tweens;
    // The pool and the flight data stand before the strategy built from them: members are made in
    // this order and destroyed in reverse, so both outlive it.
    ViewPool pool{scene};
    data::Impls::MeteoriteDatabase flight{Flight()};
    MeteoriteToolStrategy meteorite{flight,
                                    pool,
                                    Get<map::IExplosionService>(),
                                    damage,
                                    draws,
                                    Get<map::ITileLayersService>(),
                                    Get<map::IMapService>(),
                                    Get<map::IFireService>(),
                                    shakings,
                                    shake,
                                    particles,
                                    disasterPrices,
                                    mana,
                                    bus};
};

// The price is taken at launch, so the second Use finds 0 mana while the first meteorite is still
// in the air; it spawns no view and adds no flight. The second Stop has nothing left to report.
TEST_F(Meteorite, ExactlyThePriceLeavesZeroAndASecondLaunchInThatFrameOpensTheWindow) {
    mana.value = 7;
    meteorite.Use({8, 8});
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(ManaSpends(), 1u);
    meteorite.Use({4, 4});
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    EXPECT_EQ(pool.out.size(), 1u);
    EXPECT_EQ(meteorite.InFlight(), 1u);
    meteorite.Stop();
    meteorite.Stop();
    ASSERT_EQ(events.tools.size(), 1u);  // the charged launch only
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Meteorite);
}

TEST_F(Meteorite, FallsFromItsStartPointAndCratersAtTheBlastPassAfterItsFlight) {
    Paint(std::vector<std::string>(16, std::string(16, 'S')));
    meteorite.Use({8.5f, 7.5f});  // the centre rounds halves to even: (8, 8)
    ASSERT_EQ(pool.out.size(), 1u);
    const engine::scene::Vector3 start = pool.out[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(start.x, 8.5f + std::sin(0.5f) * 10.0f);
    EXPECT_FLOAT_EQ(start.y, 17.5f);
    // 0.9 s is short of the one second flight, so a blast pass run now must find no request. The
    // next 0.2 s take the meteorite past its landing.
    Fly(0.9f);
    Blast();
    EXPECT_TRUE(Commands().empty());
    Fly(0.2f);
    EXPECT_TRUE(Commands().empty());  // landed: the blast waits for its pass
    EXPECT_TRUE(pool.returned.empty());
    Blast();
    EXPECT_EQ(Tile(8, 8).TileType(), ETileType::GroundShallowWater);  // p = 1 always craters
    EXPECT_FALSE(Commands().empty());
    // The counter goes up once for each tile change sent as a command, so the two totals must
    // agree.
    EXPECT_EQ(meteorite.ChangedTilesCounter().Value(), static_cast<std::int32_t>(Commands().size()));
    // The view goes back at the blast and not on landing, as the empty list before the pass
    // showed.
    EXPECT_EQ(pool.returned, pool.out);
    EXPECT_EQ(meteorite.InFlight(), 0u);
    ASSERT_EQ(particles.plays.size(), 1u);
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::MeteoriteExplosion);
    // The explosion plays at the exact point of the tap, 8.5, and not at the rounded centre tile,
    // 8.
    EXPECT_FLOAT_EQ(particles.plays[0].position.x, 8.5f);
    ASSERT_EQ(shake.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shake.shakes[0].amplitude, 0.5f);
}

// Calls ExplodeTile directly with 0, the value a tile at the rim gets, so that the draw alone
// decides. Only a draw of 1.0 craters; short of that, grass catches fire at 0.79 but not at 0.8,
// and sand at 0.999 does neither.
TEST_F(Meteorite, ARimTileCratersOnlyAtTheTopDrawAndBurnsBelowPointEight) {
    struct Case {
        ETileType type;
        float v;
        bool craters;
        bool burns;
    };
    for (const Case& c : {Case{ETileType::Sand, 1.0f, true, false}, Case{ETileType::Sand, 0.999f, false, false},
                          Case{ETileType::Plain, 0.79f, false, true}, Case{ETileType::Plain, 0.8f, false, false}}) {
        SCOPED_TRACE(c.v);
        const map::MapEntity tile = Tile(3, 3);
        tile.ReplaceTileType(c.type);
        // The 0.79 case sets this same tile alight, so without this the 0.8 case would find the
        // earlier fire and fail.
        tile.RemoveFire();
        draws.values = {c.v};
        EXPECT_EQ(meteorite.ExplodeTile(tile, 0.0f), c.craters);
        EXPECT_EQ(tile.TileType() != c.type, c.craters);
        EXPECT_EQ(tile.HasFire(), c.burns);
    }
    EXPECT_EQ(Tile(3, 3).Burnt(), 50);  // the crater at v = 1 left ⌊30 + 0 + 20⌋; the outer blast only sets fires
}

TEST_F(Meteorite, ACraterTileKeepsAHigherBurnAndGrassSinksDeeper) {
    const map::MapEntity bottom = Tile(2, 2);
    bottom.ReplaceTileType(ETileType::GroundDeepOcean);  // no lower layer: the type stays
    bottom.ReplaceBurnt(90);
    draws.values = {0.0f};
    // The result tells whether the type changed, so it is false here even at full strength,
    // although the burn is still worked out.
    EXPECT_FALSE(meteorite.ExplodeTile(bottom, 1.0f));
    // The new burn would be ⌊0 + 30 + 20⌋ = 50, less than the 90 already there, and the higher one
    // stays.
    EXPECT_EQ(bottom.Burnt(), 90);
    bottom.ReplaceBurnt(10);
    draws.values = {0.5f};
    meteorite.ExplodeTile(bottom, 0.5f);
    EXPECT_EQ(bottom.Burnt(), 50);  // ⌊15 + 15 + 20⌋

    const map::MapEntity grass = Tile(4, 4);
    grass.ReplaceTileType(ETileType::Plain);
    ETileType three = ETileType::Plain;
    // The variable goes in as Plain and comes out as the type three layers down, so the expected
    // result follows the layer service's own order instead of being named here.
    ASSERT_TRUE(Get<map::ITileLayersService>().TryGetBottomLayer(three, 3));
    draws.values = {0.75f};  // 1 + 0.6 > 1.2: one layer more
    EXPECT_TRUE(meteorite.ExplodeTile(grass, 1.0f));
    EXPECT_EQ(grass.TileType(), three);
}

// Strength falls to 0 at the rim, yet the tree there dies just like the object at the centre:
// being within the blast decides, not the strength. The tree at distance 4 keeps its 5 health, and
// the one without health gets no blow although it stands next to the centre.
TEST_F(Meteorite, EveryObjectWithHealthInTheBlastIsDestroyedAndReported) {
    GameEntity& centre = OnGrid(EObjectType::Volcano, {8, 8}, 50);
    GameEntity& rim = OnGrid(EObjectType::Tree, {8, 11}, 5);  // p = 0
    rim.AddRace(data::ERaceType::Human);
    GameEntity& healthless = OnGrid(EObjectType::Tree, {9, 8}, 0);
    GameEntity& outside = OnGrid(EObjectType::Tree, {8, 12}, 5);
    meteorite.Use({8, 8});
    Fly(1.1f);
    Blast();
    EXPECT_EQ(centre.Health().Value, 0);
    EXPECT_EQ(rim.Health().Value, 0);
    EXPECT_EQ(outside.Health().Value, 5);
    EXPECT_EQ(damage.BlowsOn(healthless), 0u);
    ASSERT_EQ(disasterEvents.destroyed.size(), 2u);
    EXPECT_EQ(disasterEvents.destroyed[0].ToolType, EToolType::Meteorite);
    bool rimReported = false;
    // Finds the reports by object type, so the test does not depend on the order in which the
    // blast reaches the objects. An object without a race is reported with None.
    for (const auto& e : disasterEvents.destroyed) {
        if (e.ObjectType == EObjectType::Tree) rimReported = e.RaceType == data::ERaceType::Human;
        if (e.ObjectType == EObjectType::Volcano) {
            EXPECT_EQ(e.RaceType, data::ERaceType::None);
        }
    }
    EXPECT_TRUE(rimReported);
    EXPECT_TRUE(events.objects.empty());
}

// Covers both moments at which a reset can come: halfway through the flight, and after landing
// while the blast still waits in the explosion service. In each case the meteorite's Reset must
// hand the view back itself, as no blast will do it.
TEST_F(Meteorite, AResetInFlightOrBeforeTheBlastLeavesNoCraterAndReturnsTheViews) {
    Paint(std::vector<std::string>(16, std::string(16, 'S')));
    meteorite.Use({4, 4});
    Fly(0.5f);
    meteorite.Reset();
    EXPECT_EQ(pool.returned.size(), 1u);
    meteorite.Use({12, 12});
    Fly(1.1f);                                // landed, its blast queued
    Get<map::IExplosionService>().Reset();    // the world's reset drops the request
    meteorite.Reset();
    // Gives a surviving tween time to land and a surviving request a pass to run in, so that the
    // empty results below mean both are really gone.
    Fly(1.1f);
    Blast();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(pool.returned, pool.out);
    EXPECT_EQ(meteorite.InFlight(), 0u);
    EXPECT_TRUE(particles.plays.empty());
}

}  // namespace
}  // namespace terrarch::world::tools::test
