// A populated world as the program runs it: a 256 × 256 Sandbox game (seed 42) with 10 settlements
// founded by taps of the human tool, each tap a settler, 1,000 units in all (the settlers, then
// animals and monsters of mixed kinds spawned on land they may stand on) and every tile woken for the
// environment automata. After a warm-up, steady frames of the program (its systems and its drawing) are
// measured: the systems' µs per unit-frame is the goal's figure (1 µs: 16 times the game's speed then
// holds 30 frames a second), the drawing is reported apart. The units fight and breed meanwhile, so the
// count of the measured frames is reported beside.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "bench/game_frame/program_run.hpp"
#include "bench/ratio_reporter.hpp"
#include "engine/app/random.hpp"
#include "game/app/options.hpp"
#include "game/app/scene_service.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace {

using namespace terrarch;
using core::Vector2Short;
using data::EObjectType;

constexpr int kSide = 256;
constexpr int kSettlements = 10;
constexpr int kSettlersEach = 20;
constexpr int kUnits = 1000;
constexpr int kWarmUpFrames = 90;

/// The same little generator every run.
struct Numbers {
    std::uint32_t state = 12345;
    std::int32_t Below(std::int32_t bound) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<std::int32_t>(state % static_cast<std::uint32_t>(bound));
    }
};

/// Land for a human at about `(x, y)`: the nearest tile outwards a human may stand on, if any near.
bool FindLand(world::units::IAllowForMovingService& moving, Vector2Short around, Vector2Short& found) {
    for (int radius = 0; radius < 24; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const Vector2Short p(around.x + dx, around.y + dy);
                if (p.x < 2 || p.y < 2 || p.x >= kSide - 2 || p.y >= kSide - 2) continue;
                if (!moving.CanMove(EObjectType::Human, p)) continue;
                found = p;
                return true;
            }
    return false;
}

/// Settlers tapped in with the human tool around `spot`, each near the one before: the first founds the
/// settlement, the others join it.
void FoundSettlement(bench::Program& program, engine::di::Container& c, Vector2Short spot) {
    auto& camera = c.Resolve<core::ISceneCamera>();
    auto& input = c.Resolve<ecs::core::IInputUtils>();
    auto& moving = c.Resolve<world::units::IAllowForMovingService>();
    camera.SetPosition({static_cast<float>(spot.x), static_cast<float>(spot.y)});
    camera.SetSize(8.0f);
    program.RunFrames(1);
    for (int i = 0; i < kSettlersEach; ++i) {
        Vector2Short at = spot;
        if (!FindLand(moving, Vector2Short(spot.x + i % 5 - 2, spot.y + i / 5 - 2), at)) continue;
        const engine::scene::Vector3 screen =
            camera.WorldToScreenPoint({static_cast<float>(at.x), static_cast<float>(at.y), 0.0f});
        input.UseTool(data::EToolType::Human, {screen.x, screen.y});
        input.StopUseTool(data::EToolType::Human);
        program.RunFrames(1);
    }
}

std::size_t Units(engine::di::Container& c) {
    return c.Resolve<ecs::core::IGameUtils>().UnitsOnMapGroup()->size();
}

void BM_PopulatedWorldFrame(benchmark::State& state) {
    engine::app::Random::InitState(bench::kSeed);
    bench::Program program(bench::TablesOfSide(kSide), app::PlayMode::Sandbox);
    engine::di::Container* game =
        program.RunUntil(app::SceneService::kGame) ? program.ContextContainer("GameContext") : nullptr;
    if (!game) {
        state.SkipWithError("the game scene was not reached");
        return;
    }
    engine::di::Container& c = *game;
    auto& moving = c.Resolve<world::units::IAllowForMovingService>();
    Numbers n;
    // the settlements, spread over the map
    for (int s = 0; s < kSettlements; ++s) {
        Vector2Short spot;
        const Vector2Short around(static_cast<std::int16_t>(32 + (s % 5) * 48), static_cast<std::int16_t>(64 + (s / 5) * 128));
        if (FindLand(moving, around, spot)) FoundSettlement(program, c, spot);
    }
    // animals and monsters of mixed kinds on land they may stand on
    const EObjectType kinds[] = {EObjectType::Chicken, EObjectType::Sheep, EObjectType::Pig,    EObjectType::Cow,
                                 EObjectType::Rabbit,  EObjectType::Fox,   EObjectType::Cat,    EObjectType::Wolf,
                                 EObjectType::Bear,    EObjectType::Zombie, EObjectType::Skeleton, EObjectType::AcidSlime};
    auto& units = c.Resolve<world::units::IUnitService>();
    const std::size_t settlers = Units(c);
    for (std::size_t placed = settlers, tries = 0; placed < kUnits && tries < 100 * kUnits; ++tries) {
        const EObjectType kind = kinds[placed % std::size(kinds)];
        const Vector2Short p(static_cast<std::int16_t>(n.Below(kSide)), static_cast<std::int16_t>(n.Below(kSide)));
        if (!moving.CanMove(kind, p)) continue;
        units.Spawn(kind, {static_cast<float>(p.x), static_cast<float>(p.y)}, 0);
        ++placed;
    }
    // every tile awake: the automata's sets are as large as the map
    auto& holder = c.Resolve<world::map::IMapEntityHolder>();
    for (const world::map::MapEntity& tile : holder.Entities()) tile.SetSleep(false);
    program.RunFrames(1);
    const std::size_t unitsBefore = Units(c);
    bench::MeasureFrames(state, program, kWarmUpFrames);
    const double unitsMeasured = 0.5 * static_cast<double>(unitsBefore + Units(c));
    state.counters["settlers"] = static_cast<double>(settlers);
    state.counters["settlements"] =
        static_cast<double>(c.Resolve<ecs::core::ISettlementUtils>().SettlementsGroup()->size());
    state.counters["units"] = unitsMeasured;
    state.counters["awake_tiles"] =
        static_cast<double>(c.Resolve<world::map::IMap>().NotSleeps().Group().Count());
    state.counters["us_per_unit_frame"] = state.counters["systems_ms"].value * 1e3 / unitsMeasured;
}
// fixed iterations: the world is populated once per run
BENCHMARK(BM_PopulatedWorldFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    return terrarch::bench::RunWithGoals(
        argc, argv, {},
        {Goal::AtMost("populated world, systems per unit-frame", "BM_PopulatedWorldFrame", "us_per_unit_frame", 1.0,
                      "us")});
}
