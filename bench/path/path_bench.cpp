// PathFinder::Find for batches of 1, 100 and 1000 requests on a 256 × 256 open plain and on a maze of
// water walls, beside a plain breadth-first flood over the same flat tile array with a flat visited array
// and the same 256-expansion limit. Reports ns per request for both, the finder's ratio to the flood, and
// heap allocations per request after warm-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/core/constant_values.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/storage/grid_random.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/units/movement/path_finder.hpp"
#include "game/world/units/movement/path_utils.hpp"
#include "bench/empty_building_tiles.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;
using data::ETileType;

// Compares the path finder with a plain flood on identical requests. World holds the map, the
// finder and a batch laid out as parallel arrays; Flood reads the same batch and writes its routes
// into the same output buffers. The benchmark times the finder first, reads its allocation and
// node counters, and only then builds and times the flood for as many rounds. Goals in main are
// set on the open and maze runs of 1000 requests.
constexpr std::int32_t kSide = 256;
// A tile type is barred by setting the bit whose number is the type's value.
constexpr std::int64_t kWater = std::int64_t{1} << static_cast<int>(ETileType::ShallowWater);
// The most tiles stored for one route; it is also the length of each output buffer, so the two
// can't drift apart.
constexpr std::uint8_t kCapacity = 8;

/// The search reads tile types only: no tile has sprites here.
class NoTileSprites final : public world::map::ITileDatabaseProvider {
  public:
    const world::map::SpriteRef& ShadowTile() const override { return none_; }
    const world::map::SpriteRef& GetTile(ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(ETileType) const override { return 0; }
    std::int32_t VariantCount(ETileType) const override { return 1; }

  private:
    // Returned by reference from both sprite getters, so it has to be a member and not a local.
    world::map::SpriteRef none_{};
};

/// The map, its building tiles and a fixed batch of requests.
struct World {
    // The map keeps to commands and sprites, and the finder to the map and building tiles, so
    // these must be declared before their users.
    ecs::core::Impls::CommandsesBuffer commands;
    NoTileSprites sprites;
    world::map::Impls::Map map{commands, sprites};
    bench::EmptyBuildingTiles buildingTiles;
    world::units::Impls::PathFinder finder{map, buildingTiles};
    // Entry r of each array in this group belongs to request r, so they must all keep the same
    // length.
    std::vector<core::Int2> starts, targets;
    std::vector<std::int64_t> notAllowed, allow, deny;
    std::vector<std::uint8_t> capacities, counters;
    std::vector<std::vector<core::Vector2Int>> buffers;
    // Points into the inner vectors of buffers. Resizing one of those, or copying a World, would
    // leave these pointers on the old storage.
    std::vector<core::Vector2Int*> paths;

    World(bool maze, int requests) {
        map.Initialize(kSide, kSide);
        buildingTiles.Initialize(kSide, kSide);
        // In the maze, column 3 is water for y 0 to 253 and open at 254 and 255, while column 7 is
        // open at 0 and 1 and water from 2 on.
        for (std::int32_t y = 0; y < kSide; ++y)
            for (std::int32_t x = 0; x < kSide; ++x) {
                // Every fourth column a wall, open at the top or the bottom by turns: a serpentine.
                const bool wall = maze && x % 4 == 3 && ((x / 4) % 2 == 0 ? y < kSide - 2 : y > 1);
                map.TileTypes().Replace({x, y}, wall ? ETileType::ShallowWater : ETileType::Plain);
            }
        // The seed is fixed and the draws don't depend on the batch size, so a batch of 100 is the
        // first 100 requests of the batch of 1000.
        world::map::XorShift32 random(12345);
        for (int i = 0; i < requests; ++i) {
            core::Int2 s{random.NextInt(0, kSide), random.NextInt(0, kSide)};
            // Moves a start off a wall column. Such an x is at least 3, so the step left stays on
            // the map. Targets aren't moved and may lie in water.
            if (maze && s.x % 4 == 3) --s.x;
            starts.push_back(s);
            // Clamping keeps the target on the map: a start at x 250 with an offset of 30 gives
            // 255, not 280.
            targets.push_back({std::clamp(s.x + random.NextInt(-40, 40), 0, kSide - 1),
                               std::clamp(s.y + random.NextInt(-40, 40), 0, kSide - 1)});
        }
        notAllowed.assign(starts.size(), kWater);
        allow.assign(starts.size(), 1);
        deny.assign(starts.size(), 2);
        capacities.assign(starts.size(), kCapacity);
        counters.assign(starts.size(), 0);
        buffers.assign(starts.size(), std::vector<core::Vector2Int>(kCapacity));
        for (auto& b : buffers) paths.push_back(b.data());
    }
    void Find() { finder.Find(starts, targets, notAllowed, allow, deny, capacities, paths, counters); }
};

/// The baseline: a breadth-first flood from each start, at most 256 tiles taken, then the first steps of
/// the route to the last tile taken written backwards, as the finder does.
struct Flood {
    // A tile counts as visited when its entry equals the current stamp, so nothing has to be
    // cleared between requests.
    std::vector<std::uint32_t> visited = std::vector<std::uint32_t>(kSide * kSide, 0);
    std::vector<std::int32_t> parent = std::vector<std::int32_t>(kSide * kSide, -1);
    // One slot per tile is enough, as a tile is queued at most once per request.
    std::vector<std::int32_t> queue = std::vector<std::int32_t>(kSide * kSide);
    std::uint32_t stamp = 0;

    void Run(World& w) {
        const auto tiles = w.map.TileTypes().ValueArray();
        const auto& masks = w.buildingTiles.BuildingLayerMasks();
        for (std::size_t r = 0; r < w.starts.size(); ++r) {
            // Raised before use, so the zeros the array starts with never match.
            ++stamp;
            const std::int32_t start = w.starts[r].x + w.starts[r].y * kSide;
            const std::int32_t target = w.targets[r].x + w.targets[r].y * kSide;
            std::int32_t head = 0, tail = 0, last = start;
            // The start is queued without the move test, so a route holds at least that one tile.
            queue[tail++] = start;
            visited[static_cast<std::size_t>(start)] = stamp;
            parent[static_cast<std::size_t>(start)] = -1;
            // Ends when the queue runs dry, after 256 tiles taken, or at the target. In each case
            // last is the tile taken last, and the route is traced from it.
            for (int taken = 0; head < tail && taken < 256; ++taken) {
                last = queue[head++];
                if (last == target) break;
                const std::int32_t x = last % kSide, y = last / kSide;
                for (const core::Int2 d : core::ConstantValues::DistributionDirections()) {
                    const std::int32_t qx = x + d.x, qy = y + d.y;
                    // Checked before the flat index is formed; otherwise x = -1 in row 1 would
                    // become the last tile of row 0.
                    if (qx < 0 || qx >= kSide || qy < 0 || qy >= kSide) continue;
                    const auto q = static_cast<std::size_t>(qx + qy * kSide);
                    if (visited[q] == stamp) continue;
                    // Marked before the move test, so a barred tile is tested once per request and
                    // not again from each neighbour.
                    visited[q] = stamp;
                    if (!world::units::PathUtils::AllowForMove(tiles[q], w.notAllowed[r], w.allow[r], w.deny[r],
                                                               masks[q]))
                        continue;
                    // Parents of earlier requests stay in the array, but the walk back meets only
                    // tiles accepted in this one.
                    parent[q] = last;
                    queue[tail++] = static_cast<std::int32_t>(q);
                }
            }
            // Writes the last tile first and then its parents, up to 8 tiles, ending early at the
            // start, whose parent is -1. A route of 3 tiles gives a count of 3.
            std::uint8_t k = 0;
            for (std::int32_t at = last; at >= 0 && k < kCapacity; at = parent[static_cast<std::size_t>(at)])
                w.paths[r][k++] = {at % kSide, at / kSide};
            w.counters[r] = k;
        }
    }
};

double NsPerRequest(std::chrono::steady_clock::duration d, std::int64_t requests) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()) /
           static_cast<double>(requests);
}

void BM_PathFinderFind(benchmark::State& state) {
    World w(state.range(1) != 0, static_cast<int>(state.range(0)));
    // Run before the counters are read, so first-time allocations stay out of the result.
    w.Find();  // warm-up
    const std::int64_t before = terrarch::testing::gAllocations.load();
    const std::uint64_t nodesBefore = w.finder.ExpandedNodes();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        w.Find();
        benchmark::DoNotOptimize(w.counters.data());
    }
    const auto finder = std::chrono::steady_clock::now() - t0;
    const double nodes = static_cast<double>(w.finder.ExpandedNodes() - nodesBefore);
    const std::int64_t requests = state.iterations() * state.range(0);
    // Read before the flood exists, so the flood's three arrays aren't charged to the finder.
    state.counters["allocs/request"] =
        static_cast<double>(terrarch::testing::gAllocations.load() - before) / static_cast<double>(requests);
    // The flood over the same requests, as many times.
    Flood flood;
    // An untimed round first, matching the finder's warm-up. The flood overwrites the finder's
    // paths and counts.
    flood.Run(w);
    const auto t1 = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        flood.Run(w);
        benchmark::DoNotOptimize(w.counters.data());
    }
    const auto baseline = std::chrono::steady_clock::now() - t1;
    state.counters["finder ns/request"] = NsPerRequest(finder, requests);
    state.counters["flood ns/request"] = NsPerRequest(baseline, requests);
    state.counters["finder/flood"] = NsPerRequest(finder, requests) / NsPerRequest(baseline, requests);
    state.counters["nodes/request"] = nodes / static_cast<double>(requests);
    // Nanoseconds over 1e6 are milliseconds: 2,000,000 nodes in 50,000,000 ns give 40,000 per ms.
    state.counters["nodes_per_ms"] =
        nodes / (static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(finder).count()) / 1e6);
}

}  // namespace

// Six runs, one for each batch size on each map. The argument names become part of the run names
// that main looks up.
BENCHMARK(BM_PathFinderFind)->ArgNames({"requests", "maze"})->ArgsProduct({{1, 100, 1000}, {0, 1}});

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    std::vector<Goal> goals;
    for (const auto& [run, map] : {std::pair{"BM_PathFinderFind/requests:1000/maze:0", "open"},
                                   std::pair{"BM_PathFinderFind/requests:1000/maze:1", "maze"}}) {
        // 20,000 nodes per ms leaves 50 ns for each expanded node.
        goals.push_back(Goal::AtLeast(std::string("expanded nodes per ms, ") + map, run, "nodes_per_ms", 20000, ""));
        goals.push_back(Goal::AtMost(std::string("allocations per request, ") + map, run, "allocs/request", 0, ""));
    }
    return terrarch::bench::RunWithGoals(argc, argv, {}, goals);
}
