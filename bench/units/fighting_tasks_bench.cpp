// "protect inhabitant" for 1,000 settlers each seeing 50 units (a third of them of its own settlement,
// a sixth herbivores), beside a plain search of the same nearest intruder over flat arrays of positions,
// settlements and herbivore flags. Reports nanoseconds per call for both and their ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/tasks/fighting_tasks.hpp"

namespace {

using namespace terrarch;
using world::units::GameEntity;

constexpr int kUnits = 1000;
constexpr int kSeen = 50;
constexpr int kSettlements = 3;

// A fixed scatter of positions over a 256-tile square.
float Coordinate(std::uint32_t i, std::uint32_t salt) {
    // Salt 1 gives x and salt 2 gives y, so the two coordinates of a unit differ although both
    // come from the same index. Nothing is random: each run gets the same layout.
    std::uint32_t h = (i + 1u) * 2654435761u ^ salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The remainder is 0 to 25599, so coordinates run from 0 to 255.99 in steps of 0.01.
    return static_cast<float>(h % 25600u) / 100.0f;
}

struct Seen {
    float x, y;
    std::int32_t settlement;  // 0 for none
    bool herbivorous;
};

// Holds the same scene twice: as entities with filled visions for the task, and as flat rows for
// the plain search. A change to one has to be made in the other, or the two benchmarks stop
// solving the same problem.
struct World {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils utils{contexts.Game()};
    std::vector<GameEntity*> units;
    std::vector<Seen> flat;  // kSeen per unit, in vision order

    World() {
        for (int i = 0; i < kUnits; ++i) {
            const auto u = static_cast<std::uint32_t>(i);
            GameEntity& unit = utils.CreateUnit(data::EObjectType::Human, {Coordinate(u, 1), Coordinate(u, 2)}, 0);
            unit.AddInSettlement(ecs::core::Uid{1 + i % kSettlements});
            // Units 5, 11, 17 and so on. Their index modulo 3 is 2, so all herbivores belong to
            // settlement 3.
            if (i % 6 == 5) unit.IsHerbivorous(true);
            unit.AddVision(std::make_shared<world::map::VisionContext>());
            units.push_back(&unit);
        }
        // A second pass, because a unit also sees units with higher indices, which must already
        // exist with their settlement and herbivore flag set.
        for (int i = 0; i < kUnits; ++i) {
            auto& group = units[static_cast<std::size_t>(i)]->Vision().Value->GetGroupWithWriteAccess(
                world::map::EVisibleObjectGroup::Units);
            for (int k = 1; k <= kSeen; ++k) {
                // The offsets run from 19 to 950, below kUnits, so no unit sees itself or sees
                // another twice. Unit 990 starts with 1009 % 1000, which is unit 9.
                GameEntity& seen = *units[static_cast<std::size_t>((i + k * 19) % kUnits)];
                group.Add(&seen);
                const core::Vector2 p = seen.Position().Value;
                flat.push_back({p.x, p.y, static_cast<std::int32_t>(seen.InSettlement().Uid), seen.IsHerbivorous()});
            }
        }
    }
};

// Built on the first call and shared by both benchmarks, which fetch it before their timed loops,
// so the setup is not measured. Anything the task leaves on a unit carries over to later
// iterations.
World& TheWorld() {
    static World world;
    return world;
}

void BM_ProtectInhabitant(benchmark::State& state) {
    World& world = TheWorld();
    world::units::ProtectInhabitantTask task;
    std::int64_t found = 0;
    for (auto _ : state)
        for (GameEntity* unit : world.units)
            found += task.OnUpdate(*unit) == world::units::ETaskStatus::Success;
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_ProtectInhabitant);

void BM_PlainNearestIntruder(benchmark::State& state) {
    World& world = TheWorld();
    std::vector<Seen> self;
    // Copies what the search needs from each unit up front, so the timed loop never touches an
    // entity. The herbivore flag of the searching unit is not read.
    for (GameEntity* unit : world.units)
        self.push_back({unit->Position().Value.x, unit->Position().Value.y,
                        static_cast<std::int32_t>(unit->InSettlement().Uid), false});
    std::int64_t found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < self.size(); ++i) {
            // Row i starts at i * 50, so unit 2 reads entries 100 to 149. This relies on the
            // constructor adding exactly kSeen entries per unit, in unit order.
            const Seen* seen = &world.flat[i * kSeen];
            float best = std::numeric_limits<float>::infinity();
            int nearest = -1;
            for (int k = 0; k < kSeen; ++k) {
                if (seen[k].settlement == self[i].settlement || seen[k].herbivorous) continue;
                const float dx = seen[k].x - self[i].x;
                const float dy = seen[k].y - self[i].y;
                // Comparing squared distances picks the same nearest unit without a square root.
                const float d = dx * dx + dy * dy;
                // On equal distances the later entry wins: with 25 at k = 3 and again at k = 7,
                // nearest ends as 7. Starting from infinity lets the first intruder through.
                if (d <= best) {
                    best = d;
                    nearest = k;
                }
            }
            // Adds 1 when an intruder was found; nearest stays -1 if all 50 were skipped.
            found += nearest >= 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_PlainNearestIntruder);

}  // namespace

int main(int argc, char** argv) {
    // The last two strings repeat the function names registered with BENCHMARK, so renaming a
    // benchmark means changing them here too.
    return terrarch::bench::RunWithRatios(
        argc, argv, {{"protect inhabitant", "BM_ProtectInhabitant", "BM_PlainNearestIntruder"}});
}
