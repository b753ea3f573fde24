// Falling drops, the lava lump and straight moves, on a hand-set clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/data/particles.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/tools/particles/particle_pools.hpp"
#include "game/world/units/combat/projectile_damage_strategies.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/tools/drop_tools_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EParticleEffectType;
using engine::scene::Vector2;

// Plays falling rain and snow drops, lava lumps and straight particle moves against a clock that
// moves only when a test sets it. The rows built here give the drops their lifetime range and
// speed, and the scripted random source picks each lifetime within that range. The drop tests
// follow one path: Initialize copies the settings to the pooled view, Play queues a drop, and
// Update emits it and later fires its landing. The lump tests need a real map, because a landing
// there lays lava on tiles, and their landings are timed by a lifetime system instead of the
// strategy's own Update.
data::Impls::DropParticlesSettingsDatabase::Data DropRows() {
    data::Impls::DropParticlesSettingsDatabase::Data data;
    data.settings.push_back({EParticleEffectType::Rain, 0.0f, 1.0f, -4.0f});
    data.settings.push_back({EParticleEffectType::Snow, 0.5f, 0.5f, -2.0f});
    return data;
}

// Members are built in the order they are declared, so `rain` comes after the pools, clock,
// settings and random source it is given. The snow pool stands first in its list, so the rain
// tests pass only if the strategy finds its pool by effect type and not by position.
struct Drops : ::testing::Test {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};
    engine::di::Container container;
    ecs::core::test::ManualTime time;
    ScriptedValues random;
    data::Impls::DropParticlesSettingsDatabase settings{DropRows()};
    engine::scene::Template dropView = DropViewTemplate<DropParticleView>("particle_rain");
    SingleParticleFactory rainPool{EParticleEffectType::Rain, &dropView, scene, container};
    SingleParticleFactory snowPool{EParticleEffectType::Snow, &dropView, scene, container};
    SingleParticleFactory plaguePool{EParticleEffectType::Plague, &dropView, scene, container};
    RainDropParticleStrategySystem rain{{&snowPool, &rainPool}, time, settings, random};

    // The tests call this again for every check and rely on the pool handing out the same view
    // each time, the one the strategy emits into. A view of another type makes the reference cast
    // throw std::bad_cast.
    DropParticleView& RainView() { return dynamic_cast<DropParticleView&>(rainPool.Create()); }
};

TEST_F(Drops, InitializeCopiesTheFallAndEachEmittedDropStartsWhereItReachesItsLandingWhenItDies) {
    rain.Initialize();
    EXPECT_EQ(RainView().MinLifeTime, 0.0f);
    EXPECT_EQ(RainView().MaxLifeTime, 1.0f);
    EXPECT_EQ(RainView().Speed(), -4.0f);
    rain.Play({3.0f, 7.0f});
    EXPECT_EQ(RainView().ParticleSystem().ParticleCount(), 0u);  // Play only queues
    EXPECT_EQ(rain.WaitingCount(), 1u);
    // The draw is scripted after Play because the lifetime is drawn in Update. Rain's range is 0
    // to 1, so a draw of 0.5 is also a lifetime of 0.5 s.
    random.values = {0.5f};
    rain.Update();
    ASSERT_EQ(RainView().ParticleSystem().ParticleCount(), 1u);
    const engine::render::Particle& drop = RainView().ParticleSystem().Particles()[0];
    // At 4 units a second for 0.5 s the drop falls 2 units, so it has to start at y = 9 to arrive
    // at 7 as it dies.
    EXPECT_EQ(drop.position, (engine::scene::Vector3{3.0f, 9.0f, 0.0f}));  // 7 − (−4 × 0.5)
    EXPECT_FLOAT_EQ(drop.startLifetime, 0.5f);
    EXPECT_EQ(rain.FallingCount(), 1u);
}

TEST_F(Drops, TenRainDropsLandInTheOrderOfTheirLifetimesAtTheFirstUpdateThatReachesEach) {
    rain.Initialize();
    std::vector<int> landed;
    for (int i = 0; i < 10; ++i)
        rain.Play({float(i), 0.0f}).Subscribe([&landed, i] { landed.push_back(i); });
    // Drop i takes draw i as its lifetime, so the expected order is these numbers sorted: 0.1 is
    // drop 3, 0.2 is drop 5, 0.3 is drop 1, 0.35 is drop 9, and so on up to 0.9 for drop 0.
    random.values = {0.9f, 0.3f, 0.7f, 0.1f, 0.5f, 0.2f, 0.8f, 0.4f, 0.6f, 0.35f};
    rain.Update();
    EXPECT_TRUE(landed.empty());
    for (int step = 1; step <= 20; ++step) {
        // The closest lifetimes are 0.05 apart, which is the step used here. The extra 0.001 puts
        // the clock just past each multiple, so rounding can't push a landing into the next step.
        time.time = 0.05f * float(step) + 0.001f;  // at most one landing per update
        rain.Update();
    }
    EXPECT_EQ(landed, (std::vector<int>{3, 5, 1, 9, 7, 4, 8, 2, 6, 0}));
    EXPECT_EQ(rain.FallingCount(), 0u);
}

TEST_F(Drops, ADropOfEqualMinimumAndMaximumLandsExactlyThatLongAfterItsEmissionAndZeroLandsAtOnce) {
    // Snow's minimum and maximum are both 0.5, so the lifetime is 0.5 s whatever is drawn; the
    // script is empty here and gives 0.
    SnowDropParticleStrategySystem snow{{&snowPool}, time, settings, random};
    snow.Initialize();
    int snowLanded = 0;
    time.time = 2.0f;
    snow.Play({1.0f, 1.0f}).Subscribe([&snowLanded] { ++snowLanded; });
    snow.Update();
    time.time = 2.49f;
    snow.Update();
    EXPECT_EQ(snowLanded, 0);
    // Emitted at 2.0 with 0.5 s to live, the drop lands when the clock equals 2.5, so the time
    // check includes the end point.
    time.time = 2.5f;
    snow.Update();
    EXPECT_EQ(snowLanded, 1);

    rain.Initialize();
    int rainLanded = 0;
    rain.Play({1.0f, 1.0f}).Subscribe([&rainLanded] { ++rainLanded; });
    random.values = {0.0f};  // T = 0
    // A single Update both emits this drop and lands it, so the landing check has to come after
    // the emission within the call.
    rain.Update();
    EXPECT_EQ(rainLanded, 1);
}

TEST_F(Drops, AResetFiresNoneAndClearsTheFallingDrops) {
    rain.Initialize();
    int landed = 0;
    for (int i = 0; i < 3; ++i)
        rain.Play({0.0f, 0.0f}).Subscribe([&landed] { ++landed; });
    random.values = {0.5f, 0.5f, 0.5f};
    rain.Update();  // three are falling, one more waits: all of them are dropped
    // No Update follows this Play, so the fourth drop is still in the queue when Reset runs, and
    // both the waiting and the falling records have to go.
    rain.Play({0.0f, 0.0f}).Subscribe([&landed] { ++landed; });
    rain.Reset();
    EXPECT_EQ(RainView().ParticleSystem().ParticleCount(), 0u);
    EXPECT_EQ(rain.WaitingCount() + rain.FallingCount(), 0u);
    // Far past the 0.5 s lifetimes, so a landing that had survived the reset would fire in the
    // next Update.
    time.time = 10.0f;
    rain.Update();
    EXPECT_EQ(landed, 0);
    // a record reused after the reset carries none of the old subscribers
    int later = 0;
    // The three scripted draws are used up, so this drop gets a lifetime of 0 and lands in the
    // same Update.
    rain.Play({0.0f, 0.0f}).Subscribe([&later] { ++later; });
    rain.Update();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(landed, 0);
}

// The settings hold no row for rain, and Initialize must throw instead of leaving the view with
// unset values. FAIL records the failure and returns, so it doesn't end up in the handler below;
// the handler compares the whole message, including the class and the effect type.
TEST_F(Drops, ATypeWithoutDropSettingsIsAnErrorAtStart) {
    const data::Impls::DropParticlesSettingsDatabase empty{{}};
    RainDropParticleStrategySystem none{{&rainPool}, time, empty, random};
    try {
        none.Initialize();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "[RainDropParticleStrategySystem] No drop particle settings for: Rain");
    }
}

/// The projectile damage service reduced to the lava strategy.
class LavaOnly final : public units::IProjectileDamageApplyService {
  public:
    // Only a reference is kept, so the strategy has to outlive this object; the tests declare it
    // first for that reason.
    explicit LavaOnly(units::IProjectileDamageStrategy& lava) : lava_(lava) {}
    void Apply(const units::IProjectileDamage& damage) override { lava_.Apply(damage); }

  private:
    units::IProjectileDamageStrategy& lava_;
};

// The constructor body builds a 16 × 16 map, and the tile coordinates in the tests below rely on
// that size.
struct Lumps : map::test::MapFixture, ::testing::Test {
    Lumps() { Build(16, 16); }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene viewScene{"Game", &loop};
    engine::di::Container pools;
    ecs::core::test::ManualTime time;
    ScriptedValues random;
    engine::scene::Template lumpView = DropViewTemplate<BallisticParticleView>("particle_ballistic_lava");
    SingleParticleFactory lavaPool{EParticleEffectType::BallisticLava, &lumpView, viewScene, pools};
    settlements::LifeTimeSystem lifeTimes{time};

    // Plays one lump with the given settings and carries it through to its landing. The strategy
    // and its damage service are locals, so the landing must come before the return: three steps
    // of one second cover the longest flight used here, 2 s. The locals are declared so that each
    // is destroyed before the ones it refers to.
    void Lump(float radius, float minLifetime, float maxLifetime, Vector2 at) {
        data::Impls::BallisticParticleSettingsDatabase database{
            {{{EParticleEffectType::BallisticLava, radius, minLifetime, maxLifetime}}}};
        units::LavaProjectileDamageStrategy lavaDamage{Holder(), Get<map::IMapService>()};
        LavaOnly damage{lavaDamage};
        LavaBallisticParticleStrategySystem lumps{{&lavaPool}, database, random, lifeTimes, damage};
        lumps.Initialize();
        lumps.Play(at).Subscribe([this] { ++landings; });
        lumps.Reset();  // clears the drawn lump only: the landing still comes
        for (int i = 0; i < 3; ++i) {
            time.time += 1.0f;
            // Nothing calls Update on the strategy itself; this system alone brings the landing
            // about, which is why it survives the reset above.
            lifeTimes.Update();
        }
    }
    int landings = 0;
};

TEST_F(Lumps, ALumpOfRadiusZeroLaysLavaOnItsSnappedTileAndTheFourNeighbours) {
    random.values = {0.5f};  // T = 1.5
    // Halves snap to the even neighbour: 10.5 goes to 10 and 11.5 goes to 12, so the cross is
    // centred on (10, 12).
    Lump(0.0f, 1.0f, 2.0f, {10.5f, 11.5f});
    EXPECT_EQ(landings, 1);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 12}, {9, 12}, {11, 12}, {10, 11}, {10, 13}})
        EXPECT_EQ(Tile(x, y).TileType(), data::ETileType::YellowLava) << x << "," << y;
    // (10, 10) is two tiles from the centre and (11, 11) touches it only diagonally, so both lie
    // outside the cross.
    EXPECT_NE(Tile(10, 11 - 1).TileType(), data::ETileType::YellowLava);
    EXPECT_NE(Tile(11, 11).TileType(), data::ETileType::YellowLava);
}

TEST_F(Lumps, TheAimIsTheUnitCircleDrawScaledByTheRadius) {
    random.vectors = {{0.5f, -0.25f}};
    Lump(4.0f, 1.0f, 1.0f, {3.0f, 8.0f});  // (3 + 2, 8 − 1)
    EXPECT_EQ(Tile(5, 7).TileType(), data::ETileType::YellowLava);
    // One of the four neighbours of (5, 7), so it gets lava along with the centre.
    EXPECT_EQ(Tile(5, 8).TileType(), data::ETileType::YellowLava);
}

// Written out without Lump because it has to look at the state between Play and the next lifetime
// update. The clock isn't moved at all: the landing needs an update, but no time.
TEST_F(Lumps, AZeroFlightDrawsNothingAndLandsAtTheNextUpdate) {
    random.values = {0.0f};
    data::Impls::BallisticParticleSettingsDatabase database{{{{EParticleEffectType::BallisticLava, 0.0f, 0.0f, 0.0f}}}};
    units::LavaProjectileDamageStrategy lavaDamage{Holder(), Get<map::IMapService>()};
    LavaOnly damage{lavaDamage};
    LavaBallisticParticleStrategySystem lumps{{&lavaPool}, database, random, lifeTimes, damage};
    lumps.Initialize();
    lumps.Play({4.0f, 4.0f}).Subscribe([this] { ++landings; });
    EXPECT_EQ(dynamic_cast<BallisticParticleView&>(lavaPool.Create()).ParticleSystem().ParticleCount(), 0u);
    EXPECT_EQ(landings, 0);
    lifeTimes.Update();
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Tile(4, 4).TileType(), data::ETileType::YellowLava);
}

// Far is added first and near finishes first, so completions follow the arrivals and not the order
// of adding, and removing one move leaves the other running.
TEST_F(Drops, AMoveWithinOneStepEndsExactlyOnItsEndPointAndAFartherOneWalksAtItsSpeed) {
    SimpleMoveParticleSystem moves{time};
    auto& nearObject = scene.CreateObject("near");
    auto& near = nearObject.AddComponent<AParticleView>();
    nearObject.GetTransform().SetPosition({1.0f, 1.0f, 3.0f});
    auto& farObject = scene.CreateObject("far");
    auto& far = farObject.AddComponent<AParticleView>();
    std::vector<std::string> done;
    moves.Add(far, {10.0f, 0.0f}, 2.0f, [&done] { done.push_back("far"); });
    moves.Add(near, {1.5f, 1.0f}, 2.0f, [&done] { done.push_back("near"); });
    time.delta = 0.5f;  // one unit a step
    moves.Update();
    EXPECT_EQ(done, (std::vector<std::string>{"near"}));
    // Near has 0.5 to go and a step of 1, so it is put on the end point instead of overshooting
    // it. Its z also goes from 3 to 0.
    EXPECT_EQ(nearObject.GetTransform().Position(), (engine::scene::Vector3{1.5f, 1.0f, 0.0f}));
    EXPECT_EQ(farObject.GetTransform().Position(), (engine::scene::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(moves.MoveCount(), 1u);
    // Nine more steps take the far object from x = 1 to x = 10. The last remaining distance equals
    // the step exactly, and that already counts as arriving.
    for (int i = 0; i < 9; ++i)
        moves.Update();
    EXPECT_EQ(done, (std::vector<std::string>{"near", "far"}));
    EXPECT_EQ(moves.MoveCount(), 0u);
}

}  // namespace
}  // namespace terrarch::world::tools::test
