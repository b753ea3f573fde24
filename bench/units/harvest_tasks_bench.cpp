// "plan tree harvesting" and "plan straw harvesting" for 500 settlers each seeing 200 plants (half of them
// trees, a fifth of the trees without wood, a third of the plants with straw, one in twenty destroyed),
// beside a plain search of the same nearest plant with stock over flat arrays of positions, flags and
// stocks. Reports nanoseconds per call for both and their ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/tasks/harvest_tasks.hpp"

namespace {

using namespace terrarch;
using data::EItemType;
using world::units::GameEntity;

// Times two planning tasks against a plain loop over the same data. World builds the plants once,
// gives each settler 200 of them through its vision and writes the same facts in the same order to
// a flat array. RunPlanner calls a task for each settler and drops the plans after each pass,
// while RunPlainNearestWithStock searches the flat rows. All four benchmarks share the one World
// from TheWorld.
constexpr int kSettlers = 500;
constexpr int kSeen = 200;
constexpr int kPlants = 4000;

// A fixed scatter of positions over a 256-tile square.
std::uint32_t Hash(std::uint32_t i, std::uint32_t salt) {
    // Adding 1 keeps index 0 from zeroing the first product. Unsigned arithmetic wraps, so the
    // same index and salt give the same value on every run.
    std::uint32_t h = (i + 1u) * 2654435761u ^ salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}
// The remainder is 0 to 25599, so results run from 0.00 to 255.99: 12345 becomes 123.45.
float Coordinate(std::uint32_t i, std::uint32_t salt) { return static_cast<float>(Hash(i, salt) % 25600u) / 100.0f; }

struct Seen {
    float x, y;
    bool tree, destroyed;
    std::int32_t interactors;
    std::int32_t wood, straw;
};

struct World {
    // Members are built in declaration order: utils and itemUtils take their context from here and
    // items takes itemUtils, so none may move above what it uses.
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils utils{contexts.Game()};
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    world::settlements::Impls::ItemService items{itemUtils};
    std::vector<GameEntity*> settlers;
    std::vector<Seen> flat;  // kSeen per settler, in vision order

    World() {
        std::vector<GameEntity*> plants;
        std::vector<Seen> facts;
        for (int i = 0; i < kPlants; ++i) {
            const auto u = static_cast<std::uint32_t>(i);
            // The cast drops the fraction, so plants stand on whole tiles while settlers keep
            // hundredths; the fact below copies this tile, not the raw coordinate.
            const core::Vector2Short at(static_cast<std::int16_t>(Coordinate(u, 3)),
                                        static_cast<std::int16_t>(Coordinate(u, 4)));
            GameEntity& plant = utils.CreatePlant(i % 2 == 0 ? data::EObjectType::Tree : data::EObjectType::Bush, at);
            Seen fact{static_cast<float>(at.x), static_cast<float>(at.y), i % 2 == 0, i % 20 == 7, 0, 0, 0};
            if (fact.tree) plant.IsTree(true);
            if (fact.destroyed) plant.IsDestroyed(true);
            // Index 4 is a tree without wood but with 1 + 4 % 5 = 5 straw; index 10 is a tree with
            // 1 + 10 % 9 = 2 wood and 1 straw.
            if (fact.tree && i % 10 != 4) fact.wood = 1 + i % 9;
            if (i % 3 == 1) fact.straw = 1 + i % 5;
            if (fact.wood > 0) items.AddItems(plant.Uid().Value, data::ItemVo{EItemType::Wood, fact.wood});
            if (fact.straw > 0) items.AddItems(plant.Uid().Value, data::ItemVo{EItemType::Straw, fact.straw});
            plants.push_back(&plant);
            facts.push_back(fact);
        }
        for (int i = 0; i < kSettlers; ++i) {
            const auto u = static_cast<std::uint32_t>(i);
            GameEntity& settler = utils.CreateUnit(data::EObjectType::Human, {Coordinate(u, 1), Coordinate(u, 2)}, 0);
            settler.AddVision(std::make_shared<world::map::VisionContext>());
            auto& group = settler.Vision().Value->GetGroupWithWriteAccess(world::map::EVisibleObjectGroup::Plants);
            for (int k = 0; k < kSeen; ++k) {
                // One settler's picks span at most 199 * 13 = 2587, less than 4000, so no plant
                // repeats. The odd step flips parity each time, which gives exactly 100 trees and
                // 100 bushes.
                const auto p = static_cast<std::size_t>((i * 37 + k * 13) % kPlants);
                group.Add(plants[p]);
                // Must stay in step with group.Add: the plain loop looks for settler i's plants
                // from i * kSeen, so settler 2 owns rows 400 to 599.
                flat.push_back(facts[p]);
            }
            settlers.push_back(&settler);
        }
    }

    /// Plans leave a Target, which would make the next run skip the plant: drop them between runs.
    void ForgetPlans() {
        for (GameEntity* settler : settlers) {
            if (settler->HasTarget()) settler->RemoveTarget();
            if (settler->HasPlanedHarvest()) settler->RemovePlanedHarvest();
        }
    }
};

World& TheWorld() {
    static World world;
    return world;
}

template <typename TTask>
void RunPlanner(benchmark::State& state) {
    World& world = TheWorld();
    TTask task{world.items, world.utils};
    std::int64_t planned = 0;
    for (auto _ : state) {
        for (GameEntity* settler : world.settlers)
            planned += task.OnUpdate(*settler) == world::units::ETaskStatus::Success;
        // The cleanup is kept out of the measured time but must follow every pass, the last
        // included, because the next benchmark gets the same settlers.
        state.PauseTiming();
        world.ForgetPlans();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(planned);
    state.SetItemsProcessed(state.iterations() * kSettlers);
}

void BM_PlanTreeHarvesting(benchmark::State& state) {
    RunPlanner<world::units::PlanTreeHarvestingTask>(state);
}
BENCHMARK(BM_PlanTreeHarvesting);

void BM_PlanStrawHarvesting(benchmark::State& state) {
    RunPlanner<world::units::PlanStrawHarvestingTask>(state);
}
BENCHMARK(BM_PlanStrawHarvesting);

template <bool kTrees>
void RunPlainNearestWithStock(benchmark::State& state) {
    World& world = TheWorld();
    std::vector<core::Vector2> self;
    for (GameEntity* settler : world.settlers)
        self.push_back(settler->Position().Value);
    std::int64_t planned = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < self.size(); ++i) {
            const Seen* seen = &world.flat[i * kSeen];
            float best = std::numeric_limits<float>::max();
            std::int32_t stock = 0;
            for (int k = 0; k < kSeen; ++k) {
                const float dx = seen[k].x - self[i].x;
                const float dy = seen[k].y - self[i].y;
                const float d = dx * dx + dy * dy;
                // Squared distances order the plants without a root. An equal distance passes, so
                // of two stocked plants at 25 the later one seen wins.
                if (d > best) continue;
                if (seen[k].destroyed || seen[k].interactors != 0 || (kTrees && !seen[k].tree)) continue;
                const std::int32_t amount = kTrees ? seen[k].wood : seen[k].straw;
                if (amount <= 0) continue;
                // Set only after every test has passed, so a nearer plant without stock cannot
                // shut out a farther one that has some.
                best = d;
                stock = amount;
            }
            planned += stock > 0;
        }
        benchmark::DoNotOptimize(planned);
    }
    state.SetItemsProcessed(state.iterations() * kSettlers);
}

void BM_PlainNearestTree(benchmark::State& state) {
    RunPlainNearestWithStock<true>(state);
}
BENCHMARK(BM_PlainNearestTree);

void BM_PlainNearestStraw(benchmark::State& state) {
    RunPlainNearestWithStock<false>(state);
}
BENCHMARK(BM_PlainNearestStraw);

}  // namespace

int main(int argc, char** argv) {
    // The second and third strings repeat the names registered with BENCHMARK above, so renaming a
    // benchmark means changing them here too.
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"plan tree harvesting", "BM_PlanTreeHarvesting", "BM_PlainNearestTree"},
                                           {"plan straw harvesting", "BM_PlanStrawHarvesting", "BM_PlainNearestStraw"}});
}
