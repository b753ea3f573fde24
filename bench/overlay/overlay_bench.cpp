// The map overlays' frame at 128, 256 and 512 tiles a side with 5 % of the tiles burning: the three
// processors' passes over the shared texture, alone and with the draw of the three overlay views into a
// 960 x 640 frame, each beside a plain loop that writes the texture's W x H x 4 bytes once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/storage/tile_sprites.hpp"
#include "game/world/map/views/pixel_block_processors.hpp"
#include "game/world/map/views/pixel_block_views.hpp"

namespace {

using namespace terrarch;

// Measures what one frame of the map overlays costs as the map grows. BurningWorld builds the map,
// the three processors, their views and the camera once; its Frame then restarts the fires, blinks
// one tile and updates the system. One benchmark times Frame alone and the other adds the camera's
// draw, while the baseline only fills an array of the texture's size. All three report time per
// tile through PerTile, and main pairs each overlay benchmark with the baseline.
class SideSettings final : public data::IMapSettings {
  public:
    explicit SideSettings(std::int16_t side) : setting_{side, side} {}
    const data::MapSetting& MapSetting() const override { return setting_; }

  private:
    data::MapSetting setting_;
};

// The rate flag multiplies the tiles by the iterations and divides by the elapsed time, and the
// invert flag turns that into seconds per tile. At 128 a side, a frame of 163.84 microseconds over
// 16,384 tiles shows as 10 ns.
void PerTile(benchmark::State& state, std::int64_t tiles) {
    state.SetItemsProcessed(state.iterations() * tiles);
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(tiles),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// A world of `side` tiles whose every 20th tile burns (fire played each frame, burnt at 60), with one
/// changed tile a frame so the blink pass keeps fading.
struct BurningWorld {
    // Members are built in this order and many take references to earlier ones, so a member must
    // stay below whatever its initializer names.
    std::unique_ptr<data::StaticDatabases> tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Impls::CommandsesBuffer commands;
    ecs::core::Impls::MirelRandomProvider random;
    ecs::core::Impls::FixedSeedProvider seeds{42};
    world::map::Impls::PaintedTileSprites sprites{*tables->tilePreviewColors};
    world::map::Impls::TileDatabaseProvider provider{*tables->tiles, random, sprites};
    world::map::Impls::Map map{commands, provider};
    world::map::Impls::MapEntityHolder holder{map};
    SideSettings settings;
    world::map::SingleFirePixelBlocksProcessor fire{settings, seeds};
    world::map::SingleBurntPixelBlocksProcessor burnt{settings, holder, random};
    world::map::SingleBlinkPixelBlocksProcessor blink{settings};
    world::map::PixelBlockMaterials materials{*tables->particleSystem};
    engine::scene::Scene scene;
    engine::render::OrthographicCamera* eye = nullptr;
    std::unique_ptr<world::map::BlocksInitializeSystem> system;
    std::vector<engine::scene::Vector2> burning;
    std::int32_t side;

    // Settings are declared before side and so are built first, which is why they take the
    // parameter s and not the member. The map and the holder get their size before the loop below
    // asks for entities.
    explicit BurningWorld(std::int32_t s) : settings(static_cast<std::int16_t>(s)), side(s) {
        tables->InitializeAll();
        provider.Initialize();
        map.Initialize(side, side);
        holder.Initialize(side, side);
        auto& eyeObject = scene.CreateObject("Camera");
        // Tiles sit at whole coordinates from 0 to side - 1, so the middle is half a tile short of
        // side / 2: for 128 tiles it is 63.5.
        eyeObject.GetTransform().SetPosition({side / 2.0f - 0.5f, side / 2.0f - 0.5f, -10.0f});
        eye = &eyeObject.AddComponent<engine::render::OrthographicCamera>(960, 640);
        eye->SetOrthographicSize(side / 2.0f);  // the whole map in view
        std::vector<world::map::IPixelBlockView*> views{
            &scene.CreateObject("Burnt").AddComponent<world::map::BurntPixelBlocksView>(
                world::map::PixelBlocksViewSettings{materials.Burnt(), 1, 0}),
            &scene.CreateObject("Fire").AddComponent<world::map::FirePixelBlocksView>(
                world::map::PixelBlocksViewSettings{materials.Fire(), 1, 1}),
            &scene.CreateObject("Blink").AddComponent<world::map::BlinkPixelBlocksView>(
                world::map::PixelBlocksViewSettings{materials.Blink(), 1, 2})};
        system = std::make_unique<world::map::BlocksInitializeSystem>(
            *tables->particleSystem, settings,
            std::vector<world::map::IPixelBlocksProcessor*>{&fire, &burnt, &blink}, views, materials);
        system->Initialize();
        fire.Initialize();
        burnt.Initialize();
        blink.Initialize();
        // The index runs row by row: at 128 a side, i = 140 is x 12, y 1. Index 0 is taken for any
        // positive side, so the burning list isn't empty and Frame can divide by its size.
        for (std::int32_t i = 0; i < side * side; i += 20) {
            const engine::scene::Vector2 at{static_cast<float>(i % side), static_cast<float>(i / side)};
            // The burnt processor is built over the holder, so the tile's value is set before Play
            // is called for it.
            holder.GetEntity(i % side, i / side).ReplaceBurnt(60);
            burnt.Play(at);
            burning.push_back(at);
        }
    }
    void Frame(std::int64_t frame) {
        for (const engine::scene::Vector2 at : burning)
            fire.Play(at);
        // The blinking tile moves one entry along the list each frame and wraps: at 128 a side
        // there are 820 entries, so frame 820 is back at the first.
        blink.Play(burning[static_cast<std::size_t>(frame) % burning.size()]);
        system->Update();
    }
};

void BM_OverlayProcess(benchmark::State& state) {
    // The world is built outside the timed loop and carries its state from one iteration to the
    // next.
    BurningWorld world(static_cast<std::int32_t>(state.range(0)));
    std::int64_t frame = 0;
    for (auto _ : state) {
        world.Frame(frame++);
        benchmark::ClobberMemory();
    }
    PerTile(state, state.range(0) * state.range(0));
}

void BM_OverlayProcessAndDraw(benchmark::State& state) {
    BurningWorld world(static_cast<std::int32_t>(state.range(0)));
    engine::render::SoftwareRenderer frame(960, 640);
    std::int64_t count = 0;
    for (auto _ : state) {
        world.Frame(count++);
        // The draw follows the update, so it shows this frame's pixels. Its cost is still divided
        // by map tiles, not by the pixels of the screen.
        world.eye->Render(frame);
        benchmark::ClobberMemory();
    }
    PerTile(state, state.range(0) * state.range(0));
}

// The baseline: the texture's bytes written once.
void BM_OverlayBaseline(benchmark::State& state) {
    const auto tiles = static_cast<std::size_t>(state.range(0) * state.range(0));
    std::vector<std::uint8_t> bytes(tiles * 4);
    std::uint8_t value = 0;
    for (auto _ : state) {
        // The fill value changes on each pass and wraps from 255 to 0.
        std::memset(bytes.data(), value++, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    PerTile(state, state.range(0) * state.range(0));
}

// The three benchmarks share the same sides, so each overlay run has a baseline run of its own
// size.
BENCHMARK(BM_OverlayProcess)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayProcessAndDraw)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayBaseline)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {
        {"OverlayProcess", "BM_OverlayProcess", "BM_OverlayBaseline"},
        {"OverlayProcessAndDraw", "BM_OverlayProcessAndDraw", "BM_OverlayBaseline"},
    });
}
