// The environment automata on a 512 x 512 map with 1,000, 10,000 and 65,536 awake (or burning) tiles, one
// in every fourth column: one pass of each rule per visited tile (every tile in one slice), one sliced pass
// per awake tile, the snapshot alone, and a plain loop that applies the same neighbour test to the same
// tiles; and the awakening of 1,000 queued changes. Every rule makes its writes: each spilling tile has
// the tile its rule spreads onto beside it (the last neighbour it scans), each sleep rule finds nothing
// and puts its tile to sleep, each fire burns; the tiles are put back between passes, outside the timing.
// Each counter x_goal is the rate against 50 M tile updates a second. BM_TileChange times the map service's
// tile change alone, the write every spill makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/constant_values.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/automata/fire_systems.hpp"
#include "game/world/map/automata/spill_systems.hpp"
#include "game/world/map/automata/tile_change_systems.hpp"
#include "game/world/map/automata/tile_effect_services_impl.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace {

using namespace terrarch;
using data::ETileType;
using world::map::MapEntity;

constexpr std::int32_t kSide = 512;
constexpr std::int32_t kColumnStep = 4;                            // a painted tile in every fourth column
constexpr std::int32_t kSlots = kSide / kColumnStep * kSide;       // 65,536 places for painted tiles
constexpr double kGoal = 50e6;  // awake-tile updates a second

class StillTime final : public ecs::core::ITimeProvider {
  public:
    float Time() const override { return 0.0f; }
    float UnscaledTime() const override { return 0.0f; }
    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

class NoParticles final : public world::tools::IParticleEffectService {
  public:
    core::ICompletable& Play(data::EParticleEffectType, engine::scene::Vector2) override {
        return core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
};

class NoEffects final : public world::units::IEffectService {
  public:
    bool AddEffect(ecs::core::Uid, data::EEffectType) override { return false; }
    void RemoveEffect(ecs::core::Uid, data::EEffectType) override {}
    bool HasEffect(ecs::core::Uid, data::EEffectType) override { return false; }
};

/// A 512 x 512 map of hill with the services the automata write through.
struct World {
    std::unique_ptr<data::StaticDatabases> tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils gameUtils{contexts.Game()};
    ecs::core::Impls::CommandsesBuffer commands;
    ecs::core::Impls::MirelRandomProvider random;
    StillTime time;
    NoParticles particles;
    NoEffects effects;
    engine::di::Container container;  // only for the lazy destroying service, which no rule here asks
    world::map::Impls::PaintedTileSprites sprites{*tables->tilePreviewColors};
    world::map::Impls::TileDatabaseProvider provider{*tables->tiles, random, sprites};
    world::map::Impls::Map map{commands, provider};
    world::map::Impls::MapEntityHolder holder{map};
    world::map::Impls::TileLayersService layers{*tables->tileLayers, *tables->placementParameters};
    engine::scene::Scene scene;
    std::unique_ptr<world::map::Impls::MapService> service;
    std::unique_ptr<world::map::Impls::WaterService> water;
    std::unique_ptr<world::map::Impls::GrassService> grass;

    World() {
        tables->InitializeAll();
        provider.Initialize();
        auto* view = &scene.CreateObject("TileMapView")
                          .AddComponent<world::map::Impls::TileMapView>(
                              world::map::Impls::TileMapViewSettings{"Acid", {0, -0.5f, 0}});
        service = std::make_unique<world::map::Impls::MapService>(
            commands, holder, *view, layers,
            engine::di::Lazy<world::settlements::IDestroyingVisualizeService>(
                container, typeid(world::map::Impls::MapService)),
            provider, gameUtils, map, *tables->tileEatingTransformation);
        water = std::make_unique<world::map::Impls::WaterService>(layers, *service);
        grass = std::make_unique<world::map::Impls::GrassService>(layers, *service);
        map.Initialize(kSide, kSide);
        holder.Initialize(kSide, kSide);
        for (const MapEntity& tile : holder.Entities())
            tile.ReplaceTileType(ETileType::Hill);
    }

    /// `count` tiles spread evenly over the places (x a multiple of four), in index order.
    static std::vector<std::int32_t> Spread(std::int32_t count) {
        std::vector<std::int32_t> indices;
        for (std::int32_t i = 0; i < count; ++i) {
            const auto slot = static_cast<std::int32_t>(std::int64_t{i} * kSlots / count);
            indices.push_back(slot % (kSide / kColumnStep) * kColumnStep + slot / (kSide / kColumnStep) * kSide);
        }
        return indices;
    }
    /// Paints the tiles with `type` and wakes them; `beside`, when set, goes to the right neighbour of each,
    /// asleep: the last neighbour a rule scans, so a spill rule scans all four and writes there.
    void Paint(const std::vector<std::int32_t>& indices, ETileType type, std::optional<ETileType> beside) {
        for (const std::int32_t i : indices) {
            const MapEntity tile = holder.Entities()[static_cast<std::size_t>(i)];
            tile.ReplaceTileType(type);
            tile.SetSleep(false);
            if (!beside) continue;
            const MapEntity right = holder.Entities()[static_cast<std::size_t>(i + 1)];
            right.ReplaceTileType(*beside);
            right.SetSleep(true);
        }
        commands.Clear<ecs::core::ChangeTile>();
        map.ClearEventGroups();
    }
};

/// The rule with every tile in one slice of one block, and its pass callable.
template <typename TSystem>
class Unsliced : public TSystem {
  public:
    using TSystem::TSystem;
    void Pass() { this->UpdateInterval(); }
    std::int32_t Visited() const { return this->LastVisited(); }

  protected:
    std::int32_t GetMaxDataInBlock() const override { return 1 << 24; }
    std::int32_t GetBlockSlices() const override { return 1; }
};

/// The rule as the game runs it.
template <typename TSystem>
class Sliced : public TSystem {
  public:
    using TSystem::TSystem;
    void Pass() { this->UpdateInterval(); }
    std::int32_t Visited() const { return this->LastVisited(); }
};

void Report(benchmark::State& state, std::int64_t itemsPerIteration) {
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
    state.counters["x_goal"] = benchmark::Counter(static_cast<double>(itemsPerIteration) / kGoal,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

/// Makes the rule for a world.
template <template <typename> class Mode, typename TSystem>
using Maker = std::function<std::unique_ptr<Mode<TSystem>>(World&)>;

template <template <typename> class Mode, typename TSystem>
void RunRule(benchmark::State& state, const Maker<Mode, TSystem>& make, ETileType type,
             std::optional<ETileType> beside, bool perVisited) {
    World world;
    const std::vector<std::int32_t> indices = World::Spread(static_cast<std::int32_t>(state.range(0)));
    world.Paint(indices, type, beside);
    auto rule = make(world);
    rule->Initialize();
    std::int64_t visited = 0;
    std::int64_t passes = 0;
    std::int64_t writes = 0;
    for (auto _ : state) {
        rule->Pass();
        visited += rule->Visited();
        ++passes;
        // the pass spilled, slept or flowed: the same tiles, as they were, for the next one
        state.PauseTiming();
        const auto awake = static_cast<std::int64_t>(world.map.NotSleeps().Group().Count());
        writes += static_cast<std::int64_t>(world.commands.GetCommands<ecs::core::ChangeTile>().Array().size()) +
                  std::max<std::int64_t>(static_cast<std::int64_t>(indices.size()) - awake, 0);
        world.Paint(indices, type, beside);
        state.ResumeTiming();
    }
    // per visited tile for the unsliced form; per awake tile of the collection for the sliced one
    const std::int64_t items = perVisited ? (passes > 0 ? visited / passes : 0) : state.range(0);
    Report(state, items);
    // the tile changes and the tiles put to sleep of a pass (a spill also wakes the tile it writes)
    state.counters["writes"] = benchmark::Counter(passes > 0 ? static_cast<double>(writes) / passes : 0.0);
}

template <typename TSystem>
void Register(const std::string& name, ETileType type, std::optional<ETileType> beside,
              const Maker<Unsliced, TSystem>& unsliced, const Maker<Sliced, TSystem>& sliced,
              std::vector<bench::RatioLine>& pairs) {
    benchmark::RegisterBenchmark(("BM_" + name + "Visit").c_str(), [=](benchmark::State& s) {
        RunRule<Unsliced, TSystem>(s, unsliced, type, beside, true);
    })->Arg(1000)->Arg(10000)->Arg(65536);
    benchmark::RegisterBenchmark(("BM_" + name + "Pass").c_str(), [=](benchmark::State& s) {
        RunRule<Sliced, TSystem>(s, sliced, type, beside, false);
    })->Arg(1000)->Arg(10000)->Arg(65536);
    pairs.push_back({name + "Visit", "BM_" + name + "Visit", "BM_FlatNeighbourBaseline"});
}

#define TERRARCH_RULE(NAME, TYPE, PAINT_TYPE, BESIDE, ...)                                                      \
    Register<world::map::TYPE>(                                                                                  \
        NAME, PAINT_TYPE, BESIDE,                                                                                \
        [](World& w) { return std::make_unique<Unsliced<world::map::TYPE>>(__VA_ARGS__); },                      \
        [](World& w) { return std::make_unique<Sliced<world::map::TYPE>>(__VA_ARGS__); }, pairs)

// The fire automaton over burning forest; each pass starts from the same fires (set outside the timing).
template <template <typename> class Mode>
void RunFire(benchmark::State& state, bool perVisited) {
    World world;
    const std::vector<std::int32_t> indices = World::Spread(static_cast<std::int32_t>(state.range(0)));
    world.Paint(indices, ETileType::Forest, std::nullopt);
    Mode<world::map::FireDistributionSystem> rule(world.time, world.holder, world.layers,
                                                  *world.tables->tileFireDistributionSettings,
                                                  *world.tables->tileFireDistribution, *world.service,
                                                  world.particles, world.gameUtils, world.effects);
    rule.Initialize();
    std::int64_t visited = 0;
    std::int64_t passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::int32_t i : indices) {
            const MapEntity tile = world.holder.Entities()[static_cast<std::size_t>(i)];
            tile.ReplaceFire(50);
            if (tile.HasBurnt()) tile.RemoveBurnt();
        }
        world.map.ClearEventGroups();
        state.ResumeTiming();
        rule.Pass();
        visited += rule.Visited();
        ++passes;
    }
    Report(state, perVisited ? (passes > 0 ? visited / passes : 0) : state.range(0));
}
void BM_FireVisit(benchmark::State& state) {
    RunFire<Unsliced>(state, true);
}
void BM_FirePass(benchmark::State& state) {
    RunFire<Sliced>(state, false);
}

// The tile change alone, as the spill rules make it: the map service turns each of the spread tiles into the
// other of two types (every call a real change: a sprite variant drawn, the tile layers and the shadow
// drawn, a ChangeTile command written); per change. The frame's commands are cleared outside the timing.
void BM_TileChange(benchmark::State& state) {
    World world;
    const std::vector<std::int32_t> indices = World::Spread(static_cast<std::int32_t>(state.range(0)));
    world.Paint(indices, ETileType::GroundOcean, std::nullopt);
    bool toAcid = true;
    std::int64_t changed = 0;
    for (auto _ : state) {
        const ETileType type = toAcid ? ETileType::Acid : ETileType::GroundOcean;
        for (const std::int32_t i : indices) {
            const MapEntity tile = world.holder.Entities()[static_cast<std::size_t>(i)];
            changed += world.service->UpdateTileType(tile, type, ecs::core::EReasonType::World, std::nullopt) ? 1 : 0;
        }
        toAcid = !toAcid;
        state.PauseTiming();
        world.commands.Clear<ecs::core::ChangeTile>();
        state.ResumeTiming();
    }
    if (changed != state.iterations() * state.range(0)) state.SkipWithError("a call changed no tile");
    state.SetItemsProcessed(changed);
}

// The snapshot of the awake set alone.
void BM_AwakeSnapshot(benchmark::State& state) {
    World world;
    world.Paint(World::Spread(static_cast<std::int32_t>(state.range(0))), ETileType::Acid, std::nullopt);
    for (auto _ : state) {
        auto list = world.holder.GetEntities(world::map::AwakeTilesCollector{});
        benchmark::DoNotOptimize(list->data());
    }
    Report(state, state.range(0));
}

// The baseline: the same tiles, the same four-neighbour mask test, over a plain array of types (it only
// finds the tile a spill would write).
void BM_FlatNeighbourBaseline(benchmark::State& state) {
    std::vector<ETileType> types(static_cast<std::size_t>(kSide) * kSide, ETileType::Hill);
    const std::vector<std::int32_t> indices = World::Spread(static_cast<std::int32_t>(state.range(0)));
    for (const std::int32_t i : indices) {
        types[static_cast<std::size_t>(i)] = ETileType::Acid;
        types[static_cast<std::size_t>(i) + 1] = ETileType::GroundOcean;  // found last, as the rules find it
    }
    constexpr std::int64_t mask = 21;  // the sea beds
    static constexpr std::int32_t dx[] = {0, 0, -1, 1};
    static constexpr std::int32_t dy[] = {1, -1, 0, 0};
    for (auto _ : state) {
        std::int32_t found = 0;
        for (const std::int32_t i : indices) {
            if (types[static_cast<std::size_t>(i)] != ETileType::Acid) continue;
            const std::int32_t x = i % kSide;
            const std::int32_t y = i / kSide;
            for (int d = 0; d < 4; ++d) {
                const std::int32_t nx = x + dx[d];
                const std::int32_t ny = y + dy[d];
                if (nx < 0 || nx >= kSide || ny < 0 || ny >= kSide) continue;
                if ((mask >> static_cast<int>(types[static_cast<std::size_t>(nx + kSide * ny)])) & 1) {
                    ++found;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    Report(state, state.range(0));
}

// 1,000 changes queued in one frame, drained frame by frame until none waits.
void BM_Awakening1000(benchmark::State& state) {
    World world;
    world::map::TileAwakeningSystem awakening(world.commands, world.holder, *world.tables->tileLayers);
    awakening.Initialize();
    const std::vector<std::int32_t> indices = World::Spread(1000);
    for (const MapEntity& tile : world.holder.Entities())
        tile.ReplaceTileType(ETileType::Plain);  // every neighbour active
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::int32_t i : indices) {
            world.commands.New<ecs::core::ChangeTile>().Set(
                world.holder.Entities()[static_cast<std::size_t>(i)].TilePosition(), ETileType::Plain,
                ETileType::Plain, ecs::core::EReasonType::World, std::nullopt);
        }
        state.ResumeTiming();
        awakening.Update();  // queues them
        world.commands.Clear<ecs::core::ChangeTile>();
        while (awakening.QueueLength() > 0)
            awakening.Update();
    }
    Report(state, 1000);
}

}  // namespace

BENCHMARK(BM_TileChange)->Arg(1000)->Arg(65536);
BENCHMARK(BM_AwakeSnapshot)->Arg(1000)->Arg(10000)->Arg(65536);
BENCHMARK(BM_FlatNeighbourBaseline)->Arg(1000)->Arg(10000)->Arg(65536);
BENCHMARK(BM_Awakening1000);
BENCHMARK(BM_FireVisit)->Arg(1000)->Arg(10000)->Arg(65536);
BENCHMARK(BM_FirePass)->Arg(1000)->Arg(10000)->Arg(65536);

int main(int argc, char** argv) {
    std::vector<bench::RatioLine> pairs;
    TERRARCH_RULE("AcidSpills", AcidSpillsSystem, ETileType::Acid, ETileType::GroundOcean, w.time, *w.service, w.holder);
    TERRARCH_RULE("AcidSleep", AcidSleepSystem, ETileType::Acid, std::nullopt, w.time, w.holder);
    TERRARCH_RULE("WaterSpills", WaterSpillsSystem, ETileType::ShallowWater, ETileType::GroundOcean, w.time, w.holder, *w.water,
                  *w.service, *w.tables->tileLayers);
    TERRARCH_RULE("WaterSleep", WaterTileSleepSystem, ETileType::ShallowWater, std::nullopt, w.time,
                  w.holder, *w.tables->tileLayers);
    TERRARCH_RULE("LavaSpills", LavaSpillsSystem, ETileType::YellowLava, ETileType::Plain, w.time, w.holder,
                  *w.service, w.random, w.layers);
    TERRARCH_RULE("GrassDistribution", GrassDistributionSystem, ETileType::Plain, ETileType::GroundPlain, w.time, w.holder,
                  *w.grass, *w.tables->tileLayers);
    TERRARCH_RULE("GrassSleep", GrassTileSleepSystem, ETileType::Plain, std::nullopt, w.time, w.holder,
                  *w.tables->tileLayers);
    pairs.push_back({"FireVisit", "BM_FireVisit", "BM_FlatNeighbourBaseline"});
    return bench::RunWithRatios(argc, argv, pairs);
}
