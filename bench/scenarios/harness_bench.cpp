// What a scenario asks every frame, beside plain loops over the same data: one poll of an entity match
// (a filter on the object type, a count rule) over 10,000 Game entities against counting a struct array;
// HasTile over a 128 x 128 map with no match against scanning the tile array; a lookup by name among 2,000
// UI objects against comparing 2,000 strings; and a FindClosestTile miss on 64 x 64 (30 rings) against
// scanning the square of those rings in a plain array.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/stage.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"

namespace {

using namespace terrarch;
using data::EObjectType;
using data::ETileType;
using ecs::generated::GameEntity;

// Times four harness queries, each paired in main with a hand-written loop over data of the same
// size. Setup happens before the timed loops, so only the query itself is measured. The entity
// poll reads the shared Game context, which is filled once, and the name lookup goes through the
// globally set Stage, whose objects must therefore stay alive. The tile benchmarks build their
// data as locals and look for a type that is not there, which rules out an early hit.
constexpr int kEntities = 10000;
constexpr int kUiObjects = 2000;

// The library may call a benchmark function several times while it settles the iteration count,
// and the Game context is shared between those calls. Without the flag a second call would add
// another 10,000 entities, and the 1,000 trees the match expects would become 2,000.
void FillGame() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    auto& game = ecs::core::Contexts::SharedInstance().Game();
    for (int i = 0; i < kEntities; ++i)
        game.CreateEntity().AddObjectType(i % 10 == 0 ? EObjectType::Tree : EObjectType::Bush);
}

void BM_EntityMatchPoll(benchmark::State& state) {
    FillGame();
    auto builder = scenarios::harness::TestUtils::AssertEntityMatch<GameEntity>("Trees")
                       .SetEntityFilter([](GameEntity& e) {
                           // The presence check comes first so that the value is read only from an
                           // entity that has the component.
                           return e.HasObjectType() && e.ObjectType().Value == EObjectType::Tree;
                       })
                       .SetCount(kEntities / 10);
    // Built once outside the loop, so the timing covers polls and not the making of the match.
    scenarios::harness::EntityMatch<GameEntity> match(builder.Case());
    // quiet: a success writes its log line on every poll here
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    for (auto _ : state)
        benchmark::DoNotOptimize(match.Satisfied());
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_EntityMatchPoll)->Unit(benchmark::kMicrosecond);

struct PlainEntity {
    bool hasType = true;
    EObjectType type = EObjectType::Bush;
};

void BM_PlainEntityCount(benchmark::State& state) {
    std::vector<PlainEntity> entities(kEntities);
    // Every tenth element, 0 to 9990, becomes a tree: the same 1,000 hits that FillGame produces.
    for (int i = 0; i < kEntities; i += 10)
        entities[i].type = EObjectType::Tree;
    // Kept across passes, since clear() leaves the capacity in place and later passes then push
    // without allocating.
    std::vector<const PlainEntity*> passed;
    for (auto _ : state) {
        passed.clear();
        for (const PlainEntity& e : entities)
            if (e.hasType && e.type == EObjectType::Tree) passed.push_back(&e);
        benchmark::DoNotOptimize(passed.size() == kEntities / 10);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PlainEntityCount)->Unit(benchmark::kMicrosecond);

void BM_HasTileMiss(benchmark::State& state) {
    // No element is Rock, so the answer can't be known before all 16,384 tiles are checked.
    const std::vector<ETileType> tiles(128 * 128, ETileType::Plain);
    for (auto _ : state)
        benchmark::DoNotOptimize(scenarios::harness::TestUtils::HasTile(
            tiles, [](ETileType t) { return t == ETileType::Rock; }));
    state.SetItemsProcessed(state.iterations() * 128 * 128);
}
BENCHMARK(BM_HasTileMiss)->Unit(benchmark::kMicrosecond);

void BM_PlainTileScan(benchmark::State& state) {
    std::vector<ETileType> tiles(128 * 128, ETileType::Plain);
    for (auto _ : state) {
        // Letting the address escape keeps the compiler from treating the contents as known and
        // folding the scan into a constant.
        benchmark::DoNotOptimize(tiles.data());
        bool any = false;
        for (ETileType t : tiles)
            any = any || t == ETileType::Rock;
        benchmark::DoNotOptimize(any);
    }
    state.SetItemsProcessed(state.iterations() * 128 * 128);
}
BENCHMARK(BM_PlainTileScan)->Unit(benchmark::kMicrosecond);

/// 2,000 named UI objects under one canvas, on a stage of their own.
struct NamedObjects {
    // Registers the scene's builder, requests the load, runs frames until the builder has been
    // called, and then installs the stage. The lambdas and the stage hold pointers to this object
    // and its members, so it must neither move nor be destroyed while the stage is in use.
    NamedObjects() {
        scenes.Register("Bench", [this](engine::scene::Scene& s) {
            scene = &s;
            auto& canvas = engine::ui::CreateUiObject(s, "Canvas");
            canvas.AddComponent<engine::ui::Canvas>();
            for (int i = 0; i < kUiObjects; ++i)
                engine::ui::CreateUiObject(s, "[BenchView] Button - Item" + std::to_string(i), &canvas.GetTransform());
        });
        // The load is asynchronous, so frames are driven by hand here: at most three, stopping
        // once the builder has set scene.
        scenes.LoadSceneAsync("Bench", engine::scene::LoadSceneMode::Single);
        for (int i = 0; i < 3 && !scene; ++i)
            loop.RunFrame();
        stage.loop = &loop;
        stage.scenes = [this] { return &scenes; };
        scenarios::harness::Stage::Set(&stage);
    }
    // Declared before scenes, which is constructed from it; destruction runs in reverse, so the
    // loop also outlives the manager.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::SceneManager scenes{loop};
    // Null until the builder lambda runs, which is how the constructor knows whether to run
    // another frame.
    engine::scene::Scene* scene = nullptr;
    scenarios::harness::Stage stage;
};

void BM_NameLookup(benchmark::State& state) {
    // A function static is built once however often this function is called, so the 2,000 objects
    // are not created again.
    static NamedObjects* objects = new NamedObjects();  // lives for the program
    const std::string last = "[BenchView] Button - Item" + std::to_string(kUiObjects - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(scenarios::harness::Stage::Current().Find(last));
    // One lookup counts as 2,000 items, which gives a rate per name like that of the plain scan.
    state.SetItemsProcessed(state.iterations() * kUiObjects);
    benchmark::DoNotOptimize(objects);
}
BENCHMARK(BM_NameLookup)->Unit(benchmark::kMicrosecond);

// The scan has no break, so each pass compares all 2,000 names even after a hit. Names from
// Item1000 on have the length of the one sought, Item1999, and share its prefix, so length alone
// can't reject them.
void BM_PlainNameScan(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < kUiObjects; ++i)
        names.push_back("[BenchView] Button - Item" + std::to_string(i));
    const std::string last = names.back();
    for (auto _ : state) {
        const std::string* found = nullptr;
        for (const std::string& n : names)
            if (n == last) found = &n;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kUiObjects);
}
BENCHMARK(BM_PlainNameScan)->Unit(benchmark::kMicrosecond);

// Gives the map the tile database it needs without loading sprites: one empty reference for every
// request, and index 0 out of a variant count of 1, so the two answers agree. The returned
// references point at none_ and are valid only while the provider lives.
class NoSprites final : public world::map::ITileDatabaseProvider {
  public:
    const world::map::SpriteRef& ShadowTile() const override { return none_; }
    const world::map::SpriteRef& GetTile(ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(ETileType) const override { return 0; }
    std::int32_t VariantCount(ETileType) const override { return 1; }

  private:
    world::map::SpriteRef none_;
};

void BM_ClosestTileMiss(benchmark::State& state) {
    // The order of these locals matters: the map takes the commands and sprites, and the holder
    // takes the map, so each is destroyed before what it was built from.
    ecs::core::Impls::CommandsesBuffer commands;
    NoSprites sprites;
    world::map::Impls::Map map{commands, sprites};
    map.Initialize(64, 64);
    world::map::Impls::MapEntityHolder holder{map};
    holder.Initialize(64, 64);
    const std::vector<ETileType> wanted{ETileType::Rock};
    for (auto _ : state)
        benchmark::DoNotOptimize(scenarios::harness::TestUtils::FindClosestTile(holder, {32, 32}, wanted));
    // An item here is one whole search, not a tile; the ring scan counts the same way.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClosestTileMiss)->Unit(benchmark::kMicrosecond);

void BM_PlainRingScan(benchmark::State& state) {
    const std::vector<ETileType> tiles(64 * 64, ETileType::DeepOcean);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tiles.data());
        // The bounds 3 and 62 come from 32 - 29 and 32 + 29 + 1, a square of 59 x 59 = 3481 tiles.
        // Since x + 64 * y is never negative there, -1 can stand for nothing found and also keeps
        // the outer loop going.
        int found = -1;
        // the rings up to 29 around (32, 32), clipped to the map
        for (int y = 3; y < 62 && found < 0; ++y)
            for (int x = 3; x < 62; ++x)
                if (tiles[x + 64 * y] == ETileType::Rock) found = x + 64 * y;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainRingScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"EntityMatchPoll", "BM_EntityMatchPoll", "BM_PlainEntityCount"},
                                           {"HasTileMiss", "BM_HasTileMiss", "BM_PlainTileScan"},
                                           {"NameLookup", "BM_NameLookup", "BM_PlainNameScan"},
                                           {"ClosestTileMiss", "BM_ClosestTileMiss", "BM_PlainRingScan"}});
}
