// The six sight finders and "target in attack distance", each called for 1,000 units that see 50 objects
// apiece, beside plain loops over flat arrays: the closest of 50 positions by squared distance within
// the range, and the inside-or-border distance test of a unit against a rectangle. Each benchmark item is
// one task call; the closing table gives ns per call and the ratio to the plain loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/tasks/targeting_tasks.hpp"

namespace {

using namespace terrarch;
using core::Vector2;
using data::EObjectType;
using world::units::AActionTask;
using world::units::ETargetType;
using world::units::ETaskType;
using world::units::GameEntity;

// Times seven unit tasks against two plain loops. Crowd fills one game context with 2,000 units
// and 2,000 buildings, then adds 1,000 seers, each with a vision, a range and a target, and copies
// the seers' positions and the seen units' tiles to flat vectors. RunTask calls a task once per
// seer in each pass, while the plain benchmarks take their positions from the flat copies. The
// small databases give the same answer for every type. TheCrowd builds the crowd on first use and
// all benchmarks share it.
constexpr int kUnits = 1000;
constexpr int kSeen = 50;
constexpr int kCandidates = 2000;  // the seen objects are drawn from this crowd
constexpr std::int16_t kRange = 12;
constexpr float kSide = 128.0f;

std::uint32_t Hash(std::uint32_t h) {
    // Each step can be undone in 32 bits, as the multipliers are odd, so different seeds give
    // different hashes before any remainder. Zero stays zero; the seeds passed to Coordinate here
    // start at 1.
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return h;
}

float Coordinate(std::uint32_t seed) {
    // The remainder is taken over whole numbers, so coordinates are 0 to 127 without a fraction
    // and casting them to tiles loses nothing.
    return static_cast<float>(Hash(seed) % static_cast<std::uint32_t>(kSide));
}

/// Every type holds meat at its first level.
class MeatEverywhere final : public data::IObjectParametersDatabase {
  public:
    MeatEverywhere() {
        row_.levelParameters.resize(1);
        row_.levelParameters[0].objectItem = data::EItemType::Meat;
    }
    // Hands out a reference to the member, so the database must outlive whoever keeps it; the
    // benchmark declares it before the task.
    const data::ObjectParametersVo& Get(EObjectType) const override { return row_; }
    data::EConsumeFoodStrategy GetObjectComposition(EObjectType, int) const override { return {}; }
    data::EObjectSize GetObjectSize(EObjectType, int) const override { return {}; }

  private:
    data::ObjectParametersVo row_;
};

/// A 2 × 2 area for every building type.
class SquareBuildings final : public data::IBuildingParametersDatabase {
  public:
    std::int32_t GetBuildingLayerMask(EObjectType) const override { return 0; }
    const data::BuildingParametersLevelVo& GetBuildingLevel(EObjectType, int) const override {
        return level_;
    }
    core::RectPoints GetPlacementArea(EObjectType) const override { return {0, 0, 2, 2}; }
    bool HasLevel(EObjectType, int) const override { return true; }
    const data::BuildingParametersVo& Get(EObjectType) const override { return row_; }

  private:
    data::BuildingParametersLevelVo level_;
    data::BuildingParametersVo row_;
};

/// A squared reach of 2 for every type.
class FixedReach final : public data::ICombatDatabase {
  public:
    data::CombatLevelSettings Get(EObjectType, int) const override {
        data::CombatLevelSettings settings;
        // Squared, so about 1.41 tiles. The plain attack test compares with the same 2.0, and the
        // two must change together.
        settings.distanceSqr = 2.0f;
        return settings;
    }
};

/// 1,000 seers on a 128 × 128 field, each seeing 50 of 2,000 mixed units and 50 of 2,000 buildings; a
/// quarter of the units are predators, half are humans, a tenth acid golems, some of them attacked.
struct Crowd {
    // Must stay ahead of utils, which is built from it.
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils utils{contexts.Game()};
    std::vector<GameEntity*> seers;
    std::vector<Vector2> seerPositions;
    std::vector<std::vector<Vector2>> seenPositions;  // the plain loop's copy of what each seer sees

    Crowd() {
        std::vector<GameEntity*> units;
        std::vector<GameEntity*> buildings;
        for (std::uint32_t i = 0; i < kCandidates; ++i) {
            // Seeds 2i + 1 and 2i + 2 cover 1 to 4000 without overlap and the seers' begin at
            // 90001, so no two coordinates share a seed.
            const Vector2 p{Coordinate(i * 2u + 1u), Coordinate(i * 2u + 2u)};
            // One draw from 0 to 19 settles every trait: 0 and 1 are golems, multiples of 4
            // predators, odd numbers of human race. Kind 1 is a human golem, kind 8 a predator
            // wolf, and no unit is both predator and human.
            const std::uint32_t kind = Hash(i + 7u) % 20u;
            GameEntity& unit = utils.CreateUnit(kind < 2 ? EObjectType::GolemAcid : EObjectType::Wolf, p, 0);
            if (kind % 4 == 0) unit.IsPredator(true);
            if (kind % 2 == 1) unit.AddRace(data::ERaceType::Human);
            units.push_back(&unit);
            GameEntity& building = utils.CreateBuilding(
                EObjectType::HumanMainHut, {static_cast<std::int16_t>(p.y), static_cast<std::int16_t>(p.x)});
            if (kind % 2 == 0) building.AddRace(data::ERaceType::Human);
            buildings.push_back(&building);
        }
        // 7 and 2000 share no factor, so each step picks a different unit and none gets a second
        // Target here. For i = 3 unit 21 attacks unit 3; for i = 300 unit 100 attacks unit 300.
        for (std::uint32_t i = 0; i < kCandidates; i += 3)  // attackers, so the attack counts are read
            units[(i * 7u) % kCandidates]->AddTarget(units[i]->Uid().Value, ETaskType::Attacking,
                                                     ETargetType::GameEntity);
        for (std::uint32_t s = 0; s < kUnits; ++s) {
            const Vector2 p{Coordinate(s * 3u + 90001u), Coordinate(s * 3u + 90002u)};
            GameEntity& seer = utils.CreateUnit(EObjectType::Zombie, p, 0);
            auto vision = std::make_shared<world::map::VisionContext>();
            std::vector<Vector2> positions;
            for (std::uint32_t k = 0; k < kSeen; ++k) {
                // Blocks of 50 seeds start 131 apart, so seers share no seed, but the remainder
                // can pick one candidate twice; the flat copy then holds its tile twice.
                const std::uint32_t pick = Hash(s * 131u + k) % kCandidates;
                vision->GetGroupWithWriteAccess(world::map::EVisibleObjectGroup::Units).Add(units[pick]);
                vision->GetGroupWithWriteAccess(world::map::EVisibleObjectGroup::Buildings)
                    .Add(buildings[pick]);
                // Only the units' tiles are copied, not the buildings', so the plain loop searches
                // the same positions whichever finder it is set beside.
                const core::Vector2Short tile = units[pick]->MapPosition().Value;
                positions.push_back({static_cast<float>(tile.x), static_cast<float>(tile.y)});
            }
            seer.AddVision(vision);
            seer.AddRangeView(kRange);
            seer.AddTarget(units[s]->Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
            seers.push_back(&seer);
            seerPositions.push_back(p);
            seenPositions.push_back(std::move(positions));
        }
    }
};

Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

void RunTask(benchmark::State& state, AActionTask& task) {
    Crowd& crowd = TheCrowd();
    std::int64_t found = 0;
    for (auto _ : state)
        for (GameEntity* seer : crowd.seers)
            found += task.OnUpdate(*seer) == world::units::ETaskStatus::Success ? 1 : 0;
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kUnits);
}

void BM_FindClosestHumanBuilding(benchmark::State& state) {
    world::units::FindClosestHumanBuildingTask task;
    RunTask(state, task);
}
void BM_FindClosestHuman(benchmark::State& state) {
    world::units::FindClosestHumanTask task;
    RunTask(state, task);
}
void BM_FindClosestMeatEntity(benchmark::State& state) {
    MeatEverywhere meat;
    world::units::FindClosestMeatEntityTask task(meat);
    RunTask(state, task);
}
void BM_FindPredator(benchmark::State& state) {
    world::units::FindPredatorTask task(TheCrowd().utils);
    RunTask(state, task);
}
void BM_FindTargetForAcidSlime(benchmark::State& state) {
    world::units::FindTargetForAcidSlimeTask task;
    RunTask(state, task);
}
void BM_FindTargetForZombie(benchmark::State& state) {
    world::units::FindTargetForZombieTask task(TheCrowd().utils);
    RunTask(state, task);
}
void BM_TargetInAttackDistance(benchmark::State& state) {
    // The locals stand in order of need: rects is built from buildings, and the task from rects
    // and reach.
    SquareBuildings buildings;
    world::map::Impls::ObjectRectService rects(buildings);
    FixedReach reach;
    world::units::TargetInAttackDistanceConditionTask task(TheCrowd().utils, rects, reach);
    RunTask(state, task);
}

/// The closest of each unit's 50 positions strictly within the range, by squared distance.
void BM_PlainClosestOfFifty(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    std::int64_t found = 0;
    for (auto _ : state) {
        for (std::size_t s = 0; s < crowd.seenPositions.size(); ++s) {
            const Vector2 from = crowd.seerPositions[s];
            // Starts at 144, the squared range. With the strict test below, an object exactly 12
            // away is left out, and of two equally near the first is kept.
            float best = static_cast<float>(kRange) * kRange;
            int index = -1;
            const std::vector<Vector2>& seen = crowd.seenPositions[s];
            for (std::size_t k = 0; k < seen.size(); ++k) {
                const float dx = seen[k].x - from.x;
                const float dy = seen[k].y - from.y;
                const float d = dx * dx + dy * dy;
                if (d < best) {
                    best = d;
                    index = static_cast<int>(k);
                }
            }
            // Adds -1 for a seer with nothing in range, so the sum is not a count of hits; it only
            // keeps the result in use.
            found += index;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kUnits);
}

/// Each unit against its target's unit square: inside, or the border point's squared distance within 2.
void BM_PlainAttackDistance(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    std::vector<Vector2> targets;
    for (std::size_t s = 0; s < crowd.seers.size(); ++s)
        targets.push_back(crowd.seenPositions[s][0]);
    std::int64_t inReach = 0;
    for (auto _ : state) {
        for (std::size_t s = 0; s < targets.size(); ++s) {
            const Vector2 p = crowd.seerPositions[s];
            const Vector2 c = targets[s];
            // Also guards the division below: past this test at least one offset exceeds 0.5, so
            // length cannot be zero.
            if (std::abs(p.x - c.x) <= 0.5f && std::abs(p.y - c.y) <= 0.5f) {
                ++inReach;
                continue;
            }
            const float dx = p.x - c.x;
            const float dy = p.y - c.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Goes from the centre towards the unit by half the square's diagonal, then clamps to
            // the border. Offset (1, 1) gives the corner (0.5, 0.5) and a squared distance of 0.5,
            // in reach; offset (2, 0) gives (0.5, 0) and 1.5 * 1.5 = 2.25, out of reach.
            const float ox = std::clamp(dx / length * 0.70710678f, -0.5f, 0.5f);
            const float oy = std::clamp(dy / length * 0.70710678f, -0.5f, 0.5f);
            const float bx = p.x - (c.x + ox);
            const float by = p.y - (c.y + oy);
            inReach += bx * bx + by * by <= 2.0f ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(inReach);
    state.SetItemsProcessed(state.iterations() * kUnits);
}

BENCHMARK(BM_FindClosestHumanBuilding);
BENCHMARK(BM_FindClosestHuman);
BENCHMARK(BM_FindClosestMeatEntity);
BENCHMARK(BM_FindPredator);
BENCHMARK(BM_FindTargetForAcidSlime);
BENCHMARK(BM_FindTargetForZombie);
BENCHMARK(BM_TargetInAttackDistance);
BENCHMARK(BM_PlainClosestOfFifty);
BENCHMARK(BM_PlainAttackDistance);

}  // namespace

int main(int argc, char** argv) {
    // The six finders share one plain loop as their baseline. The benchmark names must equal those
    // registered above.
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"human building", "BM_FindClosestHumanBuilding", "BM_PlainClosestOfFifty", 3},
         {"human", "BM_FindClosestHuman", "BM_PlainClosestOfFifty", 3},
         {"meat", "BM_FindClosestMeatEntity", "BM_PlainClosestOfFifty", 3},
         {"predator", "BM_FindPredator", "BM_PlainClosestOfFifty", 3},
         {"acid slime", "BM_FindTargetForAcidSlime", "BM_PlainClosestOfFifty", 3},
         {"zombie", "BM_FindTargetForZombie", "BM_PlainClosestOfFifty", 3},
         {"attack distance", "BM_TargetInAttackDistance", "BM_PlainAttackDistance", 3}});
}
