// Mega-bomb blasts of radius 5 and 16 over 500 objects on a 256 × 256 map of forest, through the explosion
// service and the mega bomb's tile and object rules, beside a plain loop over struct arrays that visits the
// same disc, draws the same values and applies the same arithmetic. The ground and the objects are restored
// outside the timing before every blast.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/scene.hpp"
#include "bench/empty_building_tiles.hpp"
#include "bench/no_plants.hpp"
#include "game/core/camera_components.hpp"
#include "game/data/brush.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/generation/map_installer.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/tools/disasters/explosion_tool_strategies.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/combat/damage_service.hpp"

namespace {

using namespace terrarch;
using data::ETileType;
using ecs::generated::GameEntity;

// Map, entity holder, grid and the plain arrays are all sized from this, and object coordinates
// are drawn modulo it, so they stay within 0 to 255.
constexpr std::int32_t kSide = 256;
constexpr int kObjects = 500;

// The clock never moves, so nothing that reads it can differ from one blast to the next.
class StillTime final : public ecs::core::ITimeProvider {
  public:
    float Time() const override { return 0.0f; }
    float UnscaledTime() const override { return 0.0f; }
    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// A seeded generator behind the random contract.
class SeededRandom final : public ecs::core::IRandomProvider {
  public:
    float Value() const override { return unit_(engine_); }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override {
        // The result lies from min up to but not including max. When max is not above min the
        // answer is min and the engine is not advanced, so the draw sequence stays where it was.
        return max <= min ? min : min + static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(max - min));
    }
    std::int32_t Range(std::int32_t max) const override { return Range(0, max); }
    std::int16_t Range(std::int16_t max) const override { return static_cast<std::int16_t>(Range(0, max)); }
    float Range(float min, float max) const override { return min + Value() * (max - min); }
    float Range(float max) const override { return Value() * max; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
    // The seed is the one the engine is constructed with. Calling this before every blast makes
    // each iteration draw the same sequence, so iterations differ in time but not in work.
    void Reseed() { engine_.seed(42); }

  private:
    mutable std::mt19937 engine_{42};
    mutable std::uniform_real_distribution<float> unit_{0.0f, 1.0f};
};

// This and the next two classes do nothing, so that the timing covers the blast's tile and object
// rules rather than effects, camera movement or destruction.
class NoParticles final : public world::tools::IParticleEffectService {
  public:
    core::ICompletable& Play(data::EParticleEffectType, engine::scene::Vector2) override {
        return core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
};
class NoShake final : public world::map::ICameraShakeService {
  public:
    void Shake(float, float, int) override {}
};
class NoDestroying final : public world::settlements::IDestroyingVisualizeService {
  public:
    void Destroy(GameEntity&) override {}
};
// One object serves as both the balance state and its mana property, which is why Mana returns the
// object itself.
class NoMana final : public persistence::IBalanceProperty, public persistence::IBalanceState {
  public:
    std::int32_t Value() const override { return 0; }
    void Set(std::int32_t) override {}
    // A callable that does nothing is returned rather than an empty std::function, because calling
    // an empty one throws std::bad_function_call.
    std::function<void()> Sub(std::int32_t) override { return [] {}; }
    std::function<void()> Add(std::int32_t) override { return [] {}; }
    persistence::IBalanceProperty& Mana() override { return *this; }
    // the tools spend mana only
    core::IIntPropertyWithEvent& Coins() override { return coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy; }
    // Coins and Energy return references, so real properties have to live as long as this object.
    core::IntInfinityPropertyWithEvent coins{0};
    engine::rx::ReactiveProperty<std::int32_t> energy{0};
};
/// A brush service of one fixed brush; the blasts never ask it.
class FixedBrush final : public world::tools::IBrushService {
  public:
    bool IsDrawModeActive() const override { return false; }
    void IsDrawModeActive(bool) override {}
    const std::string& CurrentBrushName() const override { return name_; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return size_; }
    // The pointer leads to a member, so it is never null and stays valid as long as the service
    // does.
    const data::Brush* CurrentBrush() const override { return &brush_; }
    float ExceedTime() const override { return 0.0f; }
    void ExceedTime(float) override {}
    std::optional<ETileType> SelectedTileType() const override { return std::nullopt; }
    void SelectedTileType(std::optional<ETileType>) override {}
    core::RectPoints GetBrushRect(const data::Brush& b) const override { return {0, 0, b.Width(), b.Height()}; }
    core::RectPoints GetBrushWorldRect(core::Vector2Short p, const data::Brush& b) const override {
        return {p.x, p.y, b.Width(), b.Height()};
    }
    bool IsCurrentBrush(std::string_view, std::int32_t) const override { return false; }
    void ReplaceBrush(const std::string&, std::int32_t) override {}

  private:
    std::string name_ = "circle";
    engine::rx::ReactiveProperty<std::int32_t> size_{0};
    data::Brush brush_{1, 1, true};
};
/// Plain damage of the health, as the damage service does for a blast.
class HealthDamage final : public world::units::IDamageService {
  public:
    void Damage(ecs::core::Uid, ecs::core::Uid) override {}
    void Damage(ecs::core::Uid, std::int32_t) override {}
    void Damage(GameEntity*, GameEntity*) override {}
    bool Damage(GameEntity* target, std::int32_t value) override {
        // Zero damage is turned away before the target is touched, and a target with no health
        // component is left alone. Both cases report false, meaning nothing was changed.
        if (value == 0 || !target->HasHealth()) return false;
        // Health stops at zero: 100 less 30 leaves 70, while 100 less 150 leaves 0 and not -50.
        target->ReplaceHealth(std::max(0, target->Health().Value - value));
        return true;
    }
};

/// The map's services as the game binds them, a forest map and 500 objects spread over it.
struct World {
    // Members are destroyed from last to first, so the order matters: the strategy goes before the
    // container it took services from, and the container before the databases, contexts and
    // doubles bound in it as references. A new member that others refer to belongs above them.
    std::unique_ptr<data::StaticDatabases> databases = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Contexts contexts;
    engine::scene::Scene scene;
    SeededRandom random;
    ecs::core::Impls::FixedSeedProvider seeds;
    StillTime time;
    NoParticles particles;
    NoShake shake;
    NoDestroying destroying;
    bench::NoPlants plants;
    bench::EmptyBuildingTiles buildingTiles;
    NoMana mana;
    FixedBrush brushes;
    HealthDamage damage;
    engine::di::SignalBus bus;
    // The scene object owns the component; this pointer only observes it and stays valid while
    // scene lives.
    core::Impls::SceneCamera* camera = nullptr;
    engine::di::Container c;
    // These are borrowed from the game context. They are kept so that Restore can reset health
    // without searching the grid.
    std::vector<GameEntity*> objects;
    std::unique_ptr<world::tools::MegaExplosionStrategy> mega;

    // The body of a destructor runs before the members are destroyed, so the shared command pools
    // are emptied while the contexts and their entities still exist.
    ~World() { ecs::core::CommandsPoolUtils::ClearAll(); }
    World() {
        // The pools do not belong to this object, so they are emptied here as well to start
        // without anything from an earlier World.
        ecs::core::CommandsPoolUtils::ClearAll();
        auto& eyeObject = scene.CreateObject("Camera");
        auto* eye = &eyeObject.AddComponent<engine::render::OrthographicCamera>();
        camera = &eyeObject.AddComponent<core::Impls::SceneCamera>(eye, nullptr);
        auto* view = &scene.CreateObject("TileMapView")
                          .AddComponent<world::map::Impls::TileMapView>(
                              world::map::Impls::TileMapViewSettings{"Acid", {0, -0.5f, 0}});
        // Everything from here to the installer fills the container. The databases and doubles are
        // bound first, then the map's own services, and nothing is resolved until Start has run.
        data::BindDatabases(c, *databases);
        // The cast gives the argument the type of the bound interface. The same form is used for
        // the other doubles bound by interface below.
        c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
        c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();
        ecs::core::BindContextFromInstance(c, contexts.Game());
        ecs::core::BindContextFromInstance(c, contexts.Tutorial());
        c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::TutorialUtils>().AsSingle();
        c.Bind<core::ISceneCamera>().FromInstance(static_cast<core::ISceneCamera&>(*camera));
        c.Bind<world::map::ITileMapView, ecs::core::IResetable>().FromInstance(*view);
        c.Bind<world::settlements::IPlantService>().FromInstance(static_cast<world::settlements::IPlantService&>(plants));
        c.Bind<world::settlements::IBuildingTileService>().FromInstance(
            static_cast<world::settlements::IBuildingTileService&>(buildingTiles));
        c.Bind<world::settlements::IDestroyingVisualizeService>().FromInstance(
            static_cast<world::settlements::IDestroyingVisualizeService&>(destroying));
        c.Bind<world::tools::IBrushService>().FromInstance(static_cast<world::tools::IBrushService&>(brushes));
        c.Install<world::map::MapInstaller>();
        c.Start();
        // Map, entity holder and grid are sized separately and must agree, because the objects
        // below are placed in the grid by coordinates drawn for this side.
        c.Resolve<world::map::IMap>().Initialize(kSide, kSide);
        Holder().Initialize(kSide, kSide);
        c.Resolve<world::map::IMapGrid>().InitializeGrid(kSide, kSide);
        // BM_PlainBlast uses the same seed and draws x before y as well, so both versions have
        // their 500 objects on the same cells. Another draw inserted here would break that match.
        std::mt19937 spread{7};
        for (int i = 0; i < kObjects; ++i) {
            GameEntity& e = contexts.Game().CreateEntity();
            const auto x = static_cast<std::int16_t>(spread() % kSide);
            const auto y = static_cast<std::int16_t>(spread() % kSide);
            // Ids run from 1 to 500, so no object gets the id 0.
            e.AddUid(ecs::core::Uid(i + 1));
            e.AddPosition({float(x), float(y)});
            e.AddHealth(100);
            e.AddMaxHealth(100);
            // The grid cell repeats the position given above. The two are set separately, so they
            // must be kept equal by hand.
            c.Resolve<world::map::IMapGrid>().Add({x, y}, &e);
            objects.push_back(&e);
        }
        // The services are grouped the way the strategy's constructor takes them. They come either
        // from this object's members or from the container, both of which outlive the strategy.
        const world::tools::BrushToolServices services{brushes, c.Resolve<world::map::IMapMath>(),
                                                       c.Resolve<data::IToolsManaPriceDatabase>(), mana, bus, time};
        const world::tools::ExplosionToolServices blasts{particles, c.Resolve<world::map::IExplosionService>(), shake,
                                                         c.Resolve<data::IExplosionToolSettingsDatabase>(),
                                                         c.Resolve<data::IToolShakingDatabase>()};
        const world::tools::BombServices bombs{random, damage, c.Resolve<world::map::ITileLayersService>(),
                                               c.Resolve<world::map::IMapService>()};
        mega = std::make_unique<world::tools::MegaExplosionStrategy>(
            services, c.Resolve<data::IParticleToolSettingsDatabase>(), Holder(), blasts, bombs);
        // The constructor finishes with the same reset that precedes each blast, which also turns
        // the ground into forest for the first time.
        Restore();
    }
    world::map::IMapEntityHolder& Holder() { return c.Resolve<world::map::IMapEntityHolder>(); }
    // This brings back the state every blast starts from: forest without burns, full health, the
    // first random draw and empty command pools. It walks all 65,536 tiles, far more than a blast
    // reaches, so callers keep it outside the timing.
    void Restore() {
        for (const world::map::MapEntity& tile : Holder().Entities()) {
            tile.ReplaceTileType(ETileType::Forest);
            // Only some tiles carry the burnt component after a blast, so its presence is tested
            // before it is removed.
            if (tile.HasBurnt()) tile.RemoveBurnt();
        }
        for (GameEntity* e : objects)
            e->ReplaceHealth(100);
        random.Reseed();
        // This comes after the replacements, so that anything they may leave in the pools is gone
        // before the next blast.
        ecs::core::CommandsPoolUtils::ClearAll();
    }
};

void BM_MegaBomb(benchmark::State& state) {
    World world;  // gone before the process-wide buffers are
    const auto radius = static_cast<std::int32_t>(state.range(0));
    world::map::IExplosionService& explosions = world.c.Resolve<world::map::IExplosionService>();
    world::tools::MegaExplosionStrategy& mega = *world.mega;
    // The sum of what Explode returns is handed to DoNotOptimize at the end, so the result of each
    // blast counts as used.
    std::int32_t changed = 0;
    for (auto _ : state) {
        // Restoring costs time that grows with the map and not with the radius, and would blur the
        // comparison between radius 5 and 16.
        state.PauseTiming();
        world.Restore();
        state.ResumeTiming();
        // The service is given the centre, the radius and two callbacks. The first passes a tile
        // and its power to the mega bomb and hands back the answer, the second does the same for
        // an object without a result.
        changed += explosions.Explode(
            {128, 128}, radius,
            [&mega](const world::map::MapEntity& tile, float power) { return mega.ProcessExplosionOnTile(tile, power); },
            [&mega](GameEntity& object, float power) { mega.ProcessExplosionOnObject(object, power); });
    }
    benchmark::DoNotOptimize(changed);
}

/// The same disc over plain arrays: a type and a burnt value per cell, objects listed per cell.
void BM_PlainBlast(benchmark::State& state) {
    const auto radius = static_cast<std::int32_t>(state.range(0));
    // The arrays hold one entry per cell, indexed by x + y * kSide, so cell (3, 2) is entry 515. A
    // depth of 0 stands for ground no blast has changed.
    std::vector<std::int8_t> depth(kSide * kSide, 0);
    std::vector<std::int32_t> burnt(kSide * kSide, 0);
    std::vector<std::int32_t> health(kObjects, 100);
    // Objects are listed by index under their cell, so the blast finds them without scanning all
    // 500. They never move, so this is filled once.
    std::vector<std::vector<std::int32_t>> cellObjects(kSide * kSide);
    // Seed and draw order repeat those in World, which puts object i on the same cell in both
    // versions.
    std::mt19937 spread{7};
    for (int i = 0; i < kObjects; ++i) {
        const auto x = static_cast<std::int32_t>(spread() % kSide);
        const auto y = static_cast<std::int32_t>(spread() % kSide);
        cellObjects[static_cast<std::size_t>(x + y * kSide)].push_back(i);
    }
    SeededRandom random;
    std::int32_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // This is the counterpart of World::Restore and, like it, stays outside the timing. The
        // object lists are not touched by a blast and need no reset.
        std::fill(depth.begin(), depth.end(), 0);
        std::fill(burnt.begin(), burnt.end(), 0);
        std::fill(health.begin(), health.end(), 100);
        random.Reseed();
        state.ResumeTiming();
        // The power formula divides by this, so the radius must not be 0. It is 25 for radius 5
        // and 256 for radius 16.
        const float r2 = float(radius * radius);
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            for (std::int32_t dy = -radius; dy <= radius; ++dy) {
                // Power is 1 at the centre and falls with the squared distance. With radius 5, the
                // offset (3, 0) gives 1 - 9/25 = 0.64 and (3, 4) gives exactly 0.
                const float power = 1.0f - float(dx * dx + dy * dy) / r2;
                // Only negative power is skipped, so cells on the rim belong to the disc: 81 cells
                // for radius 5 and 797 for radius 16.
                if (power < 0.0f) continue;
                // There is no bounds test, as a radius of 16 only reaches cells 112 to 144. From
                // this centre a radius above 127 would leave the map.
                const std::size_t cell = static_cast<std::size_t>(128 + dx + (128 + dy) * kSide);
                // Objects lose all health whatever the power, and before the cell's draw, so they
                // are hit even where the ground stays unchanged.
                for (const std::int32_t o : cellObjects[cell])
                    health[static_cast<std::size_t>(o)] = 0;
                // Each cell of the disc uses exactly one draw, taken before the test below, so the
                // sequence does not depend on which cells change. The same value then decides
                // change, depth and burn.
                const float v = random.Value();
                // From a power of 0.6 upwards the cell always changes. At 0.3 the draw has to
                // reach 0.5, and nearer the rim a change becomes ever rarer.
                if (power + 0.6f * v < 0.6f) continue;
                // The deeper value 3 needs a strong blast and a high draw: at the centre v must
                // exceed 0.25, and at a power of 0.4 or less the result stays 2.
                depth[cell] = static_cast<std::int8_t>(power + 0.8f * v > 1.2f ? 3 : 2);
                // With v = 0.5 and power 0.64 this is floor(15 + 19.2 + 20) = 54. The maximum
                // keeps an earlier, stronger burn from being lowered.
                burnt[cell] = std::max(burnt[cell], static_cast<std::int32_t>(std::floor(30.0f * v + 30.0f * power + 20.0f)));
                ++changed;
            }
        }
    }
    benchmark::DoNotOptimize(changed);
    benchmark::DoNotOptimize(health.data());
}

// Both benchmarks need the same list of radii, so that each size has a partner to be compared
// with.
BENCHMARK(BM_MegaBomb)->Arg(5)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBlast)->Arg(5)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names are given without the /5 and /16 that the benchmark library appends for the radii.
    return terrarch::bench::RunWithRatios(argc, argv, {{"MegaBomb", "BM_MegaBomb", "BM_PlainBlast"}});
}
