// UpdateWalkwaySystem over 500 road ChangeTile commands with 20 settlements of 20 walkways (10 cells each),
// and the walkway search at its worst (an end out of reach over open plain, so that the whole reject
// budget is spent), each beside a plain loop over flat arrays making the same comparisons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service_impl.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "game/world/settlements/grid/walkway_systems.hpp"

namespace terrarch::bench {
namespace {

using core::Vector2Short;
using data::ETileType;
using ecs::generated::SettlementEntity;
using world::settlements::Walkway;

constexpr int kSettlements = 20;
constexpr int kWalkways = 20;
constexpr int kCells = 10;
constexpr int kCommands = 500;
constexpr Vector2Short kSearchStart{24, 2};
constexpr Vector2Short kSearchEnd{24, 44};  // 42 cells away: out of reach

// Each WalkwayWorld calls this again and so starts from a freshly written folder. The wipe has to
// come before the write, or it would delete what was just written.
std::filesystem::path Prefs() {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / "terrarch-bench-walkways-prefs";
    std::filesystem::remove_all(prefs);  // an earlier run's autosave would replace the seeded world
    app::testing::WritePastTutorial(prefs);  // the world of the seed, not the tutorial's
    return prefs;
}

/// Cell i of walkway w of settlement s: each settlement's walkways lie along its own row band.
Vector2Short CellOf(int s, int w, int i) {
    // Walkways begin 6 cells apart but are 10 long, so neighbours share 4 cells: (6, 0) is cell 6
    // of walkway 0 and cell 0 of walkway 1. With the present counts along reaches at most 19 * 6 +
    // 9 = 123, so the wrap at 128 does not come into play.
    const int along = w * 6 + i;
    return {along % 128, s * 6 + along / 128};
}

/// The game scene's services on a map of plain, with the settlements and their completed walkways and the
/// 500 road commands, each on a cell of one settlement's walkway.
struct WalkwayWorld {
    // The scene is given this loop, and the system is given services from the scene's container.
    // Members are destroyed in reverse order, so the system goes before the scene and the scene
    // before the loop.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    std::unique_ptr<app::testing::GameSceneFixture> scene;
    world::settlements::Impls::SettlementWalkwayService* service = nullptr;
    std::optional<world::settlements::UpdateWalkwaySystem> system;
    std::vector<SettlementEntity*> settlements;

    WalkwayWorld() {
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), Prefs());
        auto& c = scene->Container();
        service = &dynamic_cast<world::settlements::Impls::SettlementWalkwayService&>(
            c.Resolve<world::settlements::ISettlementWalkwayService>());
        auto& holder = c.Resolve<world::map::IMapEntityHolder>();
        for (const world::map::MapEntity& tile : holder.Entities())
            tile.ReplaceTileType(ETileType::Plain);
        auto& settlementUtils = c.Resolve<ecs::core::ISettlementUtils>();
        for (int s = 0; s < kSettlements; ++s) {
            SettlementEntity& settlement = settlementUtils.Create();
            settlement.AddAge(ecs::core::AgeDate(0, 0, 0));
            auto walkways = std::make_shared<std::vector<std::shared_ptr<Walkway>>>();
            for (int w = 0; w < kWalkways; ++w) {
                std::vector<Vector2Short> cells;
                for (int i = 0; i < kCells; ++i)
                    cells.push_back(CellOf(s, w, i));
                // A walkway's second uid is the next one's first: walkway 3 of settlement 2 gets
                // 204 and 205. The step of 100 keeps the uids of different settlements apart.
                walkways->push_back(std::make_shared<Walkway>(
                    std::move(cells), ecs::core::Uid(s * 100 + w + 1), ecs::core::Uid(s * 100 + w + 2)));
            }
            settlement.AddWalkways(walkways);
            settlements.push_back(&settlement);
        }
        auto& commands = c.Resolve<ecs::core::ICommandsBuffer>();
        // Removes any ChangeTile commands already in the buffer, so that it holds exactly the
        // kCommands added below, the number the reported rate is based on.
        commands.Clear<ecs::core::ChangeTile>();
        for (int j = 0; j < kCommands; ++j) {
            // Command 47 picks settlement 7, walkway 2 and cell 7, which is (19, 42). The choice
            // comes round again after 20 * 20 = 400 commands, so the last 100 name the same cells
            // as the first 100: j = 406 repeats j = 6.
            commands.New<ecs::core::ChangeTile>().Set(
                CellOf(j % kSettlements, (j / kSettlements) % kWalkways, j % kCells), ETileType::Road,
                ETileType::Plain, ecs::core::EReasonType::World, std::nullopt);
        }
        system.emplace(commands, *service, settlementUtils, c.Resolve<world::map::ITileLayersService>());
        CompleteAll();
    }
    // Reserves each cell that is still planned. The constructor calls it to finish the new
    // walkways, and the benchmark calls it after every Update to take back the cells the commands
    // released. With nothing planned it changes nothing.
    void CompleteAll() {
        for (SettlementEntity* settlement : settlements)
            for (const auto& walkway : *settlement->Walkways().Value)
                for (const Vector2Short cell : walkway->PlannedWalkwayCells())
                    walkway->ReserveCell(cell);
    }
};

void BM_UpdateWalkwaySystem(benchmark::State& state) {
    WalkwayWorld world;
    for (auto _ : state) {
        world.system->Update();
        // Restoring the walkways is kept out of the measured time but cannot be dropped: the next
        // Update would meet cells that are already released and do different work.
        state.PauseTiming();
        world.CompleteAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}
BENCHMARK(BM_UpdateWalkwaySystem)->Unit(benchmark::kMicrosecond);

/// The same walkways as flat arrays: every cell's x, y and completion bit, walkway by walkway.
struct PlainWalkways {
    std::vector<std::int16_t> xs, ys;
    std::vector<std::uint8_t> done;
    std::vector<std::int16_t> commandX, commandY;
    std::vector<std::uint8_t> previous, next, allowed;  // allowed: by tile type
    PlainWalkways() {
        for (int s = 0; s < kSettlements; ++s)
            for (int w = 0; w < kWalkways; ++w)
                for (int i = 0; i < kCells; ++i) {
                    // Cell i of walkway w of settlement s lands at index s * 200 + w * 10 + i, so
                    // cell 4 of walkway 3 of settlement 2 is at 434. Each settlement is therefore
                    // one unbroken run of 200 entries.
                    xs.push_back(CellOf(s, w, i).x);
                    ys.push_back(CellOf(s, w, i).y);
                }
        done.assign(xs.size(), 1);
        for (int j = 0; j < kCommands; ++j) {
            const Vector2Short p = CellOf(j % kSettlements, (j / kSettlements) % kWalkways, j % kCells);
            commandX.push_back(p.x);
            commandY.push_back(p.y);
            previous.push_back(static_cast<std::uint8_t>(ETileType::Road));
            next.push_back(static_cast<std::uint8_t>(ETileType::Plain));
        }
        allowed.assign(256, 0);
        allowed[static_cast<std::size_t>(ETileType::Plain)] = 1;
    }
};

void BM_Baseline_UpdateWalkwaySystem(benchmark::State& state) {
    PlainWalkways plain;
    constexpr std::size_t kPerSettlement = static_cast<std::size_t>(kWalkways) * kCells;
    for (auto _ : state) {
        for (std::size_t j = 0; j < plain.commandX.size(); ++j) {
            if (plain.previous[j] != static_cast<std::uint8_t>(ETileType::Road) ||
                !plain.allowed[plain.next[j]])
                continue;
            // Every settlement is scanned for each command, though a cell lies in only one
            // settlement's row, so 19 of the 20 scans pass over their 200 cells without a match.
            for (std::size_t s = 0; s < static_cast<std::size_t>(kSettlements); ++s) {
                // the first walkway of the settlement holding the completed cell releases it
                for (std::size_t c = s * kPerSettlement; c < (s + 1) * kPerSettlement; ++c) {
                    // The done test lets a repeated command go on to the next walkway sharing the
                    // cell: j = 6 clears (6, 36) in walkway 0, and j = 406 then clears it in
                    // walkway 1. Where no other walkway holds the cell, as for j = 400, nothing
                    // changes.
                    if (plain.xs[c] == plain.commandX[j] && plain.ys[c] == plain.commandY[j] &&
                        plain.done[c]) {
                        plain.done[c] = 0;
                        break;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(plain.done.data());
        state.PauseTiming();
        std::fill(plain.done.begin(), plain.done.end(), 1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}
BENCHMARK(BM_Baseline_UpdateWalkwaySystem)->Unit(benchmark::kMicrosecond);

void BM_WorstCaseWalkwaySearch(benchmark::State& state) {
    WalkwayWorld world;
    std::vector<Vector2Short> path;
    std::int32_t rejected = 0;
    for (auto _ : state) {
        const bool found = world.service->CreateWalkwayRecursive(kSearchStart, kSearchEnd,
                                                                 *world.settlements[0], path, &rejected);
        benchmark::DoNotOptimize(found);
    }
    // A count at or below the budget means the search ended early, so its time would not be that
    // of the worst case; the run is then reported as an error instead.
    if (rejected <= world::settlements::Impls::SettlementWalkwayService::kMaxRejectedCells)
        state.SkipWithError("the search did not spend its budget");
    state.counters["rejected"] = rejected;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorstCaseWalkwaySearch)->Unit(benchmark::kMicrosecond);

/// The same search over a flat array of tile kinds (1 = may carry a walkway, 2 = road), 128 × 128.
struct PlainSearch {
    static constexpr int kSide = 128;
    std::vector<std::uint8_t> tiles = std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide, 1);
    std::vector<Vector2Short> path;
    Vector2Short end;
    std::int32_t rejected = 0;

    static std::int16_t Sign(int v) { return static_cast<std::int16_t>(std::clamp(v, -1, 1)); }
    // Tries to extend path by cell, depth first. True means a road or the end was reached, and
    // path keeps the way there. False means path is as it was before the call and rejected has
    // grown by at least one.
    bool Step(Vector2Short cell, Vector2Short direction) {
        const bool onMap = cell.x >= 0 && cell.y >= 0 && cell.x < kSide && cell.y < kSide;
        const std::uint8_t tile = onMap ? tiles[static_cast<std::size_t>(cell.y) * kSide + cell.x] : 0;
        // Road ends the search ahead of the budget, visited and length tests, and the road cell
        // itself is not added to path.
        if (tile == 2) return true;
        // Once rejected passes 2048, every cell that is not road fails here at once, so the
        // recursion unwinds without exploring further. path includes the start, so a limit of 33
        // allows 32 steps, too few for an end 42 cells away. Cells off the map have tile 0 and
        // fail as well.
        if (rejected > 2048 || tile != 1 || std::find(path.begin(), path.end(), cell) != path.end() ||
            path.size() >= 33) {
            ++rejected;
            return false;
        }
        path.push_back(cell);
        if (cell == end) return true;
        const Vector2Short s(Sign(end.x - cell.x), Sign(end.y - cell.y));
        // The two steps towards the end come first, vertical before horizontal, then the two turns
        // from the current direction. At (24, 3) heading (0, 1) with the end at (24, 44), the
        // order is (0, 1), a zero that is skipped, (-1, 0) and (1, 0).
        const Vector2Short candidates[4] = {
            {0, s.y}, {s.x, 0}, {-direction.y, direction.x}, {direction.y, -direction.x}};
        for (int i = 0; i < 4; ++i) {
            // A turn can equal a step already tried; without this check a failed branch would be
            // walked twice and its rejections counted twice.
            if (candidates[i] == Vector2Short::zero ||
                std::find(candidates, candidates + i, candidates[i]) != candidates + i)
                continue;
            if (Step(cell + candidates[i], candidates[i])) return true;
        }
        path.pop_back();
        return false;
    }
    bool Run(Vector2Short start, Vector2Short to) {
        // The start goes into path first, so the visited test keeps the search from crossing it.
        // Resetting rejected gives each run the full budget.
        path.assign(1, start);
        end = to;
        rejected = 0;
        const Vector2Short d = to - start;
        // The longer axis sets the main direction and a tie goes to the vertical one; the
        // difference (0, 42) used here gives (0, 1).
        const Vector2Short s =
            std::abs(d.x) > std::abs(d.y) ? Vector2Short(Sign(d.x), 0) : Vector2Short(0, Sign(d.y));
        for (const Vector2Short axis :
             {Vector2Short::up, Vector2Short::right, Vector2Short::down, Vector2Short::left})
            if (Step(start + s * axis, s * axis)) return true;
        return false;
    }
};

void BM_Baseline_WorstCaseWalkwaySearch(benchmark::State& state) {
    PlainSearch plain;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain.Run(kSearchStart, kSearchEnd));
    state.counters["rejected"] = plain.rejected;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_WorstCaseWalkwaySearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace terrarch::bench

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"Walkway update", "BM_UpdateWalkwaySystem", "BM_Baseline_UpdateWalkwaySystem"},
         {"Walkway search", "BM_WorstCaseWalkwaySearch", "BM_Baseline_WorstCaseWalkwaySearch"}});
}
