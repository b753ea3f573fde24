// The item service (adding, reading and moving items of 10,000 owners) and GetClosestSettlement over 50
// settlements of 30 zones each, each beside a plain loop doing the same work over flat arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"

namespace terrarch::bench {
namespace {

using data::EItemType;
using data::ItemVo;
using ecs::core::Uid;
using world::settlements::SettlementGridZones;

constexpr int kOwners = 10000;
// PlainClosest indexes its flat list as s * kZones + z, and SettlementWorld fills that list with
// loops over the same two counts, so both must keep using these constants.
constexpr int kSettlements = 50;
constexpr int kZones = 30;

/// Owner uids 1..10,000, each holding Wood, Stone and Wheat.
struct ItemWorld {
    ecs::core::Contexts contexts;
    ecs::core::Impls::ItemUtils utils{contexts.Item()};
    world::settlements::Impls::ItemService items{utils};
    ItemWorld() {
        for (int i = 1; i <= kOwners; ++i) {
            items.AddItems(Uid(i), std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 3}, {EItemType::Wheat, 1}});
        }
    }
};

/// The plain form: three amounts per owner in one flat array.
struct PlainItems {
    std::vector<std::int32_t> amounts = std::vector<std::int32_t>(static_cast<std::size_t>(kOwners) * 3, 0);
    // Maps an owner and a type to one index, three slots to an owner, so At(2, 1) is slot 7.
    // Owners count from 0 here, not from 1 as the Uids do, and the loops below use type 0 for
    // Wood, 1 for Stone and 2 for Wheat. Nothing checks the range, so the caller must keep both
    // arguments within it.
    std::int32_t& At(int owner, int type) { return amounts[static_cast<std::size_t>(owner) * 3 + type]; }
};

// The world is built before the timed loop, so seeding 10,000 owners is not measured. Stocks are
// not reset between iterations: after n of them each owner has been given n more Wood.
void BM_AddItems(benchmark::State& state) {
    ItemWorld world;
    for (auto _ : state)
        for (int i = 1; i <= kOwners; ++i)
            world.items.AddItems(Uid(i), ItemVo{EItemType::Wood, 1});
    state.SetItemsProcessed(state.iterations() * kOwners);
}
BENCHMARK(BM_AddItems)->Unit(benchmark::kMicrosecond);

void BM_Baseline_AddItems(benchmark::State& state) {
    PlainItems plain;
    for (auto _ : state) {
        for (int i = 0; i < kOwners; ++i)
            plain.At(i, 0) += 1;
        // Nothing reads the amounts afterwards; passing the array's address to DoNotOptimize keeps
        // the compiler from dropping the additions.
        benchmark::DoNotOptimize(plain.amounts.data());
    }
    state.SetItemsProcessed(state.iterations() * kOwners);
}
BENCHMARK(BM_Baseline_AddItems)->Unit(benchmark::kMicrosecond);

void BM_GetItemAmount(benchmark::State& state) {
    ItemWorld world;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 1; i <= kOwners; ++i)
            sum += world.items.GetItemAmount(Uid(i), EItemType::Wheat);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kOwners);
}
BENCHMARK(BM_GetItemAmount)->Unit(benchmark::kMicrosecond);

void BM_Baseline_GetItemAmount(benchmark::State& state) {
    // The array is left at zero, so these sums are 0, but the reads and additions cost the same
    // whatever the values are.
    PlainItems plain;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 0; i < kOwners; ++i)
            sum += plain.At(i, 2);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kOwners);
}
BENCHMARK(BM_Baseline_GetItemAmount)->Unit(benchmark::kMicrosecond);

void BM_MoveItems(benchmark::State& state) {
    ItemWorld world;
    const std::vector<ItemVo> load{{EItemType::Wood, 1}, {EItemType::Stone, 1}};
    int from = 1;
    for (auto _ : state) {
        // owner i gives to owner i + 1, then the next round back: the stocks stay level
        for (int i = 1; i < kOwners; ++i)
            world.items.MoveItems(Uid(from == 1 ? i : i + 1), Uid(from == 1 ? i + 1 : i), load);
        // Flips between 1 and 2 (3 - 1 = 2, 3 - 2 = 1); from is a direction flag here, not an
        // owner's number.
        from = 3 - from;
    }
    state.SetItemsProcessed(state.iterations() * (kOwners - 1));
}
BENCHMARK(BM_MoveItems)->Unit(benchmark::kMicrosecond);

void BM_Baseline_MoveItems(benchmark::State& state) {
    PlainItems plain;
    // The array starts at zero and the loop moves only when the giver has one of both types, so
    // without this seeding every iteration would test and move nothing. Type 2 stays at zero
    // because no move touches it.
    for (int i = 0; i < kOwners; ++i)
        plain.At(i, 0) = 5, plain.At(i, 1) = 3;
    int from = 1;
    for (auto _ : state) {
        // In a forward round owner 0 drops from 5 to 4 of type 0, each owner in between gains one
        // and passes one on, and the last ends at 6. The return round also runs upwards, with
        // owner 1 giving to owner 0 first, and brings all of them back to 5, so two rounds leave
        // the array as it was.
        for (int i = 0; i + 1 < kOwners; ++i) {
            const int a = from == 1 ? i : i + 1;
            const int b = from == 1 ? i + 1 : i;
            // Both amounts are tested before either changes, so a load moves whole or not at all.
            if (plain.At(a, 0) >= 1 && plain.At(a, 1) >= 1) {
                --plain.At(a, 0), --plain.At(a, 1);
                ++plain.At(b, 0), ++plain.At(b, 1);
            }
        }
        from = 3 - from;
        benchmark::DoNotOptimize(plain.amounts.data());
    }
    state.SetItemsProcessed(state.iterations() * (kOwners - 1));
}
BENCHMARK(BM_Baseline_MoveItems)->Unit(benchmark::kMicrosecond);

// The collaborators the nearest-settlement search does not reach.
class NoWalkways final : public world::settlements::ISettlementWalkwayService {
  public:
    void AddWalkwayFrom(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override {}
    void ReleaseWalkwayCell(ecs::generated::SettlementEntity&, core::Vector2Short) override {}
    void CompleteWalkwayCell(ecs::generated::SettlementEntity&, core::Vector2Short) override {}
    bool HasPlannedPosition(ecs::generated::SettlementEntity&, core::Vector2Short) override { return false; }
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent&) override {}
    world::settlements::WalkwayCell TryGetWalkwayPositionInBuildingNeed(ecs::generated::SettlementEntity&) override {
        return {};
    }
    void RemoveWalkwaysByBuilding(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override {}
};
// Serves both cache interfaces from one object, which is why SettlementWorld passes caches twice
// to the service. Register and AddUnit keep nothing, so the lookups go on returning empty lists
// and zero counts.
class NoCaches final : public world::settlements::ISettlementBuildingGroupCache,
                       public world::settlements::ISettlementUnitProfessionCache {
  public:
    using Entities = world::settlements::GameEntities;
    using Profession = world::settlements::EUnitProfessionType;
    void Register(Uid, ecs::generated::GameEntity&) override {}
    Entities GetBuildingsGroup(Uid, data::EBuildingGroup) override { return {}; }
    Entities GetBuildingsGroupByType(Uid, data::EObjectType) override { return {}; }
    Entities GetBuildings(Uid) override { return {}; }
    Entities GetWarehouse(Uid) override { return {}; }
    void AddUnit(ecs::generated::GameEntity&, Profession) override {}
    void RemoveUnit(Uid, ecs::generated::GameEntity&, Profession) override {}
    Entities GetUnitsWithType(Uid, Profession) override { return {}; }
    std::vector<world::settlements::UnitCountByType::Entry> GetSettlementUnitsCount(Uid) override { return {}; }
    std::int32_t GetSettlementUnitsCount(Uid, Profession) override { return 0; }
    Entities GetSettlementUnits(Uid) override { return {}; }
    world::settlements::CountUnitInSettlementByProfession GetMaxUnitsOfType(Profession type) override {
        return {Uid::Empty, 0, type};
    }
    void Dispose() override {}
};
class Names final : public world::units::INameGeneratorService {
  public:
    std::string GetName(data::ENameConfig) override { return "Bench"; }
};
class NoAllowances final : public data::IBuildingsAvailableByEraDatabase {
  public:
    std::int32_t GetAvailableBuildingAmount(data::EObjectType, data::EEraType) const override { return 0; }
    std::vector<data::EObjectType> GetAvailableBuildingsByEra(data::EEraType) const override { return {}; }
};
class NoColours final : public data::ISettlementColorsDatabase {
  public:
    const std::vector<data::ColorF>& GetColors() const override { return colors; }
    const data::MaterialId& GetMaterial() const override { return id; }
    const data::MaterialId& GetFireMaterial() const override { return id; }
    std::vector<data::ColorF> colors;
    data::MaterialId id = "bench";
};
class NoTables final : public data::ISettlementGridSettingsDatabase {
  public:
    const data::GridSettingsVo& Get(data::EObjectType) const override { return grid; }
    data::GridSettingsVo grid;
};
class BuildingRows final : public data::IBuildingParametersDatabase {
  public:
    std::int32_t GetBuildingLayerMask(data::EObjectType) const override { return 0; }
    const data::BuildingParametersLevelVo& GetBuildingLevel(data::EObjectType, int) const override { return level; }
    core::RectPoints GetPlacementArea(data::EObjectType) const override { return {0, 0, 1, 1}; }
    bool HasLevel(data::EObjectType, int) const override { return false; }
    const data::BuildingParametersVo& Get(data::EObjectType) const override { return parameters; }
    data::BuildingParametersLevelVo level;
    data::BuildingParametersVo parameters;
};

/// 50 settlements in a 10 x 5 lattice 40 cells apart, each of 30 zones of 5 x 5 settlement land.
struct SettlementWorld {
    // Declaration order is construction order: the utils need contexts, grid needs tables, random
    // and rows, materials needs settlements, random and colours, and service takes most of the
    // others. Keep each member below the ones its initialiser names.
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::core::Impls::SettlementUtils settlements{contexts.Settlement()};
    ecs::core::Impls::MirelRandomProvider random;
    NoTables tables;
    BuildingRows rows;
    world::settlements::Impls::SettlementGridService grid{tables, random, rows};
    NoColours colours;
    world::settlements::Impls::SettlementMaterialService materials{settlements, random, colours};
    NoWalkways walkways;
    Names names;
    persistence::testing::FixedTechnologies era;
    NoAllowances allowances;
    NoCaches caches;
    world::settlements::Impls::SettlementService service{game, settlements, walkways, grid, materials, names,
                                                          era, allowances, caches, caches};
    std::vector<core::RectPoints> flat;  // the plain form: every zone's settlement land, settlement by settlement

    SettlementWorld() {
        for (int s = 0; s < kSettlements; ++s) {
            auto& settlement = service.Create(Uid::Empty);
            service.ConfigureSettlement(settlement);
            auto zones = std::make_shared<SettlementGridZones>();
            // Ten settlements make a row: settlement 23 gets column 3 and row 2, so its origin is
            // (120, 80).
            const core::Vector2Short origin((s % 10) * 40, (s / 10) * 40);
            for (int z = 0; z < kZones; ++z) {
                // Zones sit six to a row at steps of 4 but are 5 wide, so neighbours overlap by
                // one cell; zone 8 is offset by (8, 4). The whole block spans 25 by 21, which
                // leaves a gap before the next settlement 40 cells on.
                const core::RectPoints land(origin.x + (z % 6) * 4, origin.y + (z / 6) * 4, 5, 5);
                zones->emplace_back(land, land, land.position());
                // PlainClosest finds a zone by its position in the list alone, so exactly one
                // entry must be added for each zone, in this loop order.
                flat.push_back(land);
            }
            settlement.AddGrid(zones);
        }
    }
};

// Takes for each settlement the smallest squared distance from p to one of its zones and keeps the
// lowest. limit is squared as well, so 2500 means 50 cells. For p = (37, 3), settlement 1 starts
// at x = 40 and is 3 cells away, giving 9, which beats settlement 0 at more than 100. The result
// is the settlement's index, or -1 when none lies within the limit.
float PlainClosest(const std::vector<core::RectPoints>& zones, core::Vector2Short p, float limit) {
    float best = limit;
    int choice = -1;
    for (int s = 0; s < kSettlements; ++s) {
        float d = std::numeric_limits<float>::max();
        for (int z = 0; z < kZones; ++z) {
            const core::RectPoints& r = zones[static_cast<std::size_t>(s * kZones + z)];
            // Clamping p into the rectangle gives the rectangle's nearest point, so a p inside it
            // yields a distance of 0.
            const int cx = std::clamp<int>(p.x, r.xMin(), r.xMax());
            const int cy = std::clamp<int>(p.y, r.yMin(), r.yMax());
            const float dx = static_cast<float>(p.x - cx), dy = static_cast<float>(p.y - cy);
            d = std::min(d, dx * dx + dy * dy);
        }
        // With <= a settlement exactly at the limit still counts, and on equal distances the later
        // one wins.
        if (d <= best) best = d, choice = s;
    }
    return static_cast<float>(choice);
}

void BM_GetClosestSettlement(benchmark::State& state) {
    SettlementWorld world;
    int k = 0;
    for (auto _ : state) {
        // Moves the query point on each iteration: k = 1 asks at (37, 11), k = 11 at (7, 121), and
        // the pattern repeats after 400 queries. The baseline uses the same formula, so both
        // searches get the same point for the same k.
        const core::Vector2Short p(static_cast<std::int16_t>((k * 37) % 400), static_cast<std::int16_t>((k * 11) % 200));
        benchmark::DoNotOptimize(world.service.GetClosestSettlement(p, 2500.0f));
        ++k;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetClosestSettlement)->Unit(benchmark::kMicrosecond);

void BM_Baseline_GetClosestSettlement(benchmark::State& state) {
    // The full world is built although only flat is read, which gives the loop the very rectangles
    // the service holds.
    SettlementWorld world;
    int k = 0;
    for (auto _ : state) {
        const core::Vector2Short p(static_cast<std::int16_t>((k * 37) % 400), static_cast<std::int16_t>((k * 11) % 200));
        benchmark::DoNotOptimize(PlainClosest(world.flat, p, 2500.0f));
        ++k;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_GetClosestSettlement)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace terrarch::bench

int main(int argc, char** argv) {
    // The second and third strings must match the function names given to BENCHMARK, since those
    // are the names the benchmarks are registered under. Renaming a function means changing its
    // entry here too.
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"AddItems", "BM_AddItems", "BM_Baseline_AddItems", 5},
         {"GetItemAmount", "BM_GetItemAmount", "BM_Baseline_GetItemAmount", 5},
         {"MoveItems", "BM_MoveItems", "BM_Baseline_MoveItems", 5},
         {"ClosestSettlement", "BM_GetClosestSettlement", "BM_Baseline_GetClosestSettlement"}});
}
