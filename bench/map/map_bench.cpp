// World generation and the tile-map view's full draw at 128, 256 and 512 tiles a side, each reported per
// tile beside a plain loop that only writes the same number of tiles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/map/generation/plant_generation.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace {

using namespace terrarch;
using data::ETileType;

// D supplies both the row type, as D::Data, and the table name, as D::kTable, which is used to
// find the file and again as the name given to the reader.
template <typename D>
typename D::Data Table() {
    return data::ReadTableFile<typename D::Data>(data::TableFile(data::DefaultDataFolder(), D::kTable),
                                                 D::kTable);
}

// Shared by the generation benchmark and DrawnWorld, so both configure their generator from the
// same seed.
constexpr std::int32_t kSeed = 42;

// The rate flag multiplies the count by the iterations and divides by the elapsed time, and
// kInvert turns tiles per second into seconds per tile. At side 128 there are 16384 tiles, so a
// pass of 1.6384 ms gives a per_tile of 100 ns.
void PerTile(benchmark::State& state, std::int64_t tiles) {
    state.SetItemsProcessed(state.iterations() * tiles);
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(tiles),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Noise, ground, sand blobs and both plant passes.
void BM_WorldGeneration(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    // The table is read and the generator built before the loop, so file access stays out of the
    // timing.
    const data::Impls::GenerationSettingsDatabase settings(Table<data::Impls::GenerationSettingsDatabase>());
    world::map::Impls::MapGeneratorProvider generator(settings);
    const ecs::core::Impls::FixedSeedProvider seed(kSeed);
    for (auto _ : state) {
        // Configuring is inside the loop and therefore timed; each pass hands the generator the
        // same seed and size.
        generator.ConfigureMap(seed, side, side);
        const auto& tiles = generator.GenerateMap();
        // Both plant passes take their seed from the generator's own random sequence, sand first.
        // Swapping the two calls would give each the other's draw.
        auto sand = world::map::PlantGeneration::SandPlants(
            tiles, side, side, settings.Settings().sandPlantsRatio, generator.Random().Next());
        auto green = world::map::PlantGeneration::ForestAndPlainPlants(
            tiles, side, side, settings.Settings().forestPlantsRatio, generator.Random().Next());
        // Comes after both plant passes because tiles is bound by reference to what the generator
        // returned.
        generator.Clear();
        benchmark::DoNotOptimize(sand.data());
        benchmark::DoNotOptimize(green.data());
    }
    PerTile(state, std::int64_t{side} * side);
}

// The baseline: one cheap type per tile written into a plain array.
void BM_WorldGenerationBaseline(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    std::vector<ETileType> tiles(static_cast<std::size_t>(side) * side);
    for (auto _ : state) {
        // The product is unsigned and wraps at 32 bits, the shift keeps its top five bits (0 to
        // 31), and the remainder folds them into 0 to 24. For i = 1 the shift gives 19, and for i
        // = 3 it gives 27, which becomes 2.
        for (std::int32_t i = 0; i < side * side; ++i)
            tiles[static_cast<std::size_t>(i)] = static_cast<ETileType>((i * 2654435761u >> 27) % 25);
        // Exposing the pointer and then clobbering memory forces the writes to happen; otherwise
        // the compiler could drop a loop whose result is not read.
        benchmark::DoNotOptimize(tiles.data());
        benchmark::ClobberMemory();
    }
    PerTile(state, std::int64_t{side} * side);
}

/// A generated world with the map service drawing into a tile-map view.
struct DrawnWorld {
    // Members are initialised in declaration order, and several below take references into these
    // tables or into each other, so the tables come first and are destroyed last. Reordering the
    // fields could bind a reference to something not yet built.
    std::unique_ptr<data::StaticDatabases> tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils gameUtils{contexts.Game()};
    ecs::core::Impls::CommandsesBuffer commands;
    ecs::core::Impls::MirelRandomProvider random;
    engine::di::Container container;  // only for the lazy destroying service, which a full draw never asks
    world::map::Impls::PaintedTileSprites sprites{*tables->tilePreviewColors};
    world::map::Impls::TileDatabaseProvider provider{*tables->tiles, random, sprites};
    world::map::Impls::Map map{commands, provider};
    world::map::Impls::MapEntityHolder holder{map};
    world::map::Impls::TileLayersService layers{*tables->tileLayers, *tables->placementParameters};
    engine::scene::Scene scene;
    // Non-owning: the component is created on an object of the scene above, and the constructor
    // sets this pointer.
    world::map::Impls::TileMapView* view = nullptr;
    std::unique_ptr<world::map::Impls::MapService> service;

    explicit DrawnWorld(std::int32_t side) {
        tables->InitializeAll();
        provider.Initialize();
        view = &scene.CreateObject("TileMapView")
                    .AddComponent<world::map::Impls::TileMapView>(
                        world::map::Impls::TileMapViewSettings{"Acid", {0, -0.5f, 0}});
        // Built here and not in a member initialiser because it needs the view, which exists only
        // once the constructor body has added it to the scene.
        service = std::make_unique<world::map::Impls::MapService>(
            commands, holder, *view, layers,
            engine::di::Lazy<world::settlements::IDestroyingVisualizeService>(
                container, typeid(world::map::Impls::MapService)),
            provider, gameUtils, map, *tables->tileEatingTransformation);
        world::map::Impls::MapGeneratorProvider generator(*tables->generationSettings);
        generator.ConfigureMap(ecs::core::Impls::FixedSeedProvider(kSeed), side, side);
        const auto& tiles = generator.GenerateMap();
        // The map and the holder over it get their size before the loop below stores anything by
        // position.
        map.Initialize(side, side);
        holder.Initialize(side, side);
        for (std::int32_t i = 0; i < side * side; ++i) {
            // Tiles are laid out row by row: at side 128, index 300 is x = 44, y = 2.
            const core::Vector2Short v(i % side, i / side);
            // Type and sprite index are stored straight into the map without going through the
            // service, which leaves the drawing to the ConfigureTile calls being timed. The index
            // is picked for the tile's own type, so the two must be written from the same entry.
            map.TileTypes().Replace(v, tiles[static_cast<std::size_t>(i)]);
            map.SpriteIndexes().Replace(v, provider.GetRandomTileIndex(tiles[static_cast<std::size_t>(i)]));
        }
    }
};

// Every tile and its shadow drawn from the stored types, as at a world start.
void BM_TileMapFullDraw(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    // Loading, generating and filling the map all happen in this constructor, before timing
    // starts. The loop then draws the same unchanged map each time.
    DrawnWorld world(side);
    for (auto _ : state) {
        for (const world::map::MapEntity& tile : world.holder.Entities())
            world.service->ConfigureTile(tile);
        benchmark::ClobberMemory();
    }
    PerTile(state, std::int64_t{side} * side);
}

// The baseline: one sprite pointer per tile written into a plain array.
void BM_TileMapFullDrawBaseline(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    // A small world is enough, as it only provides one real sprite; the number of cells written
    // comes from side. It must live as long as the loop, which reads the sprite through a
    // reference.
    DrawnWorld world(8);
    const world::map::SpriteRef& sprite = world.provider.GetTile(ETileType::Plain, 0);
    std::vector<const engine::render::Sprite*> cells(static_cast<std::size_t>(side) * side);
    for (auto _ : state) {
        for (auto& cell : cells)
            cell = sprite.get();
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
    PerTile(state, std::int64_t{side} * side);
}

// The argument is the side, so each step has four times the tiles: 16384, 65536 and 262144. A cost
// that grows linearly shows the same per_tile at all three sizes. The millisecond unit changes the
// time columns, not the counters.
BENCHMARK(BM_WorldGeneration)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldGenerationBaseline)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileMapFullDraw)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileMapFullDrawBaseline)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry holds a label, the measured benchmark and its baseline. The last two repeat the
    // function names registered above, so renaming a function means changing its string here as
    // well.
    return terrarch::bench::RunWithRatios(argc, argv, {
        {"WorldGeneration", "BM_WorldGeneration", "BM_WorldGenerationBaseline"},
        {"TileMapFullDraw", "BM_TileMapFullDraw", "BM_TileMapFullDrawBaseline"},
    });
}
