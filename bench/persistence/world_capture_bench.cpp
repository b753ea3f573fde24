// Capture of a live 256 × 256 world with 5,000 units, 20,000 plants and 200 buildings (and 20 settlements,
// 500 items, 100 effects) into a pooled whole-world record, and apply of that record to an empty world
// (the check included, and measured alone too), each beside a plain loop that copies the same fields between
// struct arrays. Allocations per iteration are counted after a warm-up run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/persistence/capture_world.hpp"

namespace {

using namespace terrarch;
using persistence::GameState;
using persistence::testing::CaptureWorld;

// Times how long a populated world takes to be written to a record, read back and checked, and
// sets each against an assignment of plain structs of the same number. The benchmarks share one
// world, built on first use by Live(), and borrow their records from its pool. BM_Apply and
// BM_Check fill one record before their loops, while BM_Capture spawns and returns one in each
// pass. MakePlain turns such a record into the structs of the baseline. Each loop starts its
// allocation count in the second pass, and main refers to benchmarks and counters by name.
constexpr std::int16_t kSide = 256;
constexpr int kSettlements = 20;
constexpr int kUnits = 5000;
constexpr int kPlants = 20000;
constexpr int kBuildings = 200;
constexpr int kItems = 500;
constexpr int kEffects = 100;
// The sum is 20 + 5,000 + 20,000 + 200 + 500 + 100 = 25,820. The loops report it as items per
// iteration, so a new kind of entity in Populate has to be added here too, or the items per second
// come out too low.
constexpr int kEntities = kSettlements + kUnits + kPlants + kBuildings + kItems + kEffects;
constexpr std::int32_t kFirstEntityUid = 100000;  // after the tiles' 1 … 65,536

/// Allocations per iteration from the second iteration on: the first run warms the pools up.
class AllocationCounter {
  public:
    explicit AllocationCounter(benchmark::State& state) : state_(state) {}
    // May be called in each pass: only the first call takes the snapshot, the later ones do
    // nothing.
    void StartAfterWarmUp() {
        if (!started_) {
            started_ = true;
            start_ = terrarch::testing::gAllocations.load();
        }
    }
    ~AllocationCounter() {
        // The first iteration ran before the snapshot, so it leaves the divisor as well: 10
        // iterations divide by 9. The lower bound of 1 keeps a run of one iteration from dividing
        // by zero.
        const double measured = static_cast<double>(state_.iterations() > 1 ? state_.iterations() - 1 : 1);
        // Written when the object dies at the end of the benchmark function, once the loop is over
        // and iterations() is final. The goals in main name this counter, so the two strings must
        // stay equal.
        state_.counters["allocs/iter"] =
            static_cast<double>(terrarch::testing::gAllocations.load() - start_) / measured;
    }

  private:
    benchmark::State& state_;
    bool started_ = false;
    long start_ = 0;
};

/// A deterministic little generator, so every run builds the same world.
struct Numbers {
    // Must not be zero: shifts and xors of zero give zero, and the sequence would stay there.
    std::uint32_t state = 42;
    // An xorshift step, then a remainder: the result lies in 0 … bound - 1, and bound must be
    // above zero. From state 42 the first step gives 11,355,432, so Below(256) returns 40.
    std::int32_t Below(std::int32_t bound) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<std::int32_t>(state % static_cast<std::uint32_t>(bound));
    }
    // Below(1022) gives at most 1021, and 1021 / 4 = 255.25. The braces fix the order of the two
    // draws, x before y.
    engine::scene::Vector2 Position() {
        // quarter tiles from 0 to side - 0.75: on the map, which ends half a tile past the last centre
        return {static_cast<float>(Below(kSide * 4 - 2)) / 4.0f,
                static_cast<float>(Below(kSide * 4 - 2)) / 4.0f};
    }
};

// Uids are handed out in the order of the loops, and references are computed from that order:
// settlements take 100,000 … 100,019, units 100,020 … 105,019, then come plants, buildings, items
// and effects. Moving a loop or adding an entity in between makes leaders and owners point at the
// wrong kind. Each drawn value also depends on the draws before it, so one more draw changes the
// rest of the world.
void Populate(CaptureWorld& w) {
    Numbers n;
    std::int32_t uid = kFirstEntityUid;
    auto& info = w.Info();
    info.AddDeaths(12);
    info.AddAge(ecs::core::AgeDate(400, 0, 0));
    for (int i = 0; i < kSettlements; ++i) {
        auto& s = w.Settlement(uid++);
        s.AddName("Settlement " + std::to_string(i));
        // Points ahead to a unit the next loop makes: settlement 0 is led by uid 100,020, the
        // first unit, and settlement 19 by 100,039.
        s.AddLeader(ecs::core::Uid(kFirstEntityUid + kSettlements + i));
        s.AddRace(data::ERaceType::Human);
        s.AddMaterialIndex(i % 8);
        s.AddCenterPosition(core::Vector2Short(n.Below(kSide), n.Below(kSide)));
        s.AddBorn(n.Below(100));
        s.AddDeaths(n.Below(100));
        s.AddAge(ecs::core::AgeDate(n.Below(2000), 0, 0));
        auto walkways = std::make_shared<std::vector<std::shared_ptr<world::settlements::Walkway>>>();
        // Three walkways of 12 cells and four beds in each settlement give the record nested lists
        // to carry: 720 cells and 80 beds in all.
        for (int k = 0; k < 3; ++k) {
            std::vector<core::Vector2Short> cells;
            for (int c = 0; c < 12; ++c)
                cells.emplace_back(n.Below(kSide), n.Below(kSide));
            walkways->push_back(std::make_shared<world::settlements::Walkway>(
                std::move(cells), ecs::core::Uid(1), ecs::core::Uid(2)));
        }
        s.AddWalkways(walkways);
        auto beds = std::make_shared<std::vector<std::shared_ptr<world::settlements::GardenBedArea>>>();
        // The first two numbers are at most 251, so adding the 3 gives 254 at most, below the side
        // of 256.
        for (int k = 0; k < 4; ++k)
            beds->push_back(std::make_shared<world::settlements::GardenBedArea>(
                core::RectPoints(n.Below(kSide - 4), n.Below(kSide - 4), 3, 3)));
        s.AddGardenBed(beds);
    }
    for (int i = 0; i < kUnits; ++i) {
        auto& u = w.Unit(uid++, static_cast<data::EObjectType>(200 + n.Below(42)));
        u.AddPosition(n.Position());
        u.AddHealth(n.Below(200));
        u.AddHunger(n.Below(100));
        u.AddInSettlement(ecs::core::Uid(kFirstEntityUid + n.Below(kSettlements)));
        u.AddLevel(n.Below(persistence::testing::FourLevels::kLevels));  // levels the world check accepts
        u.AddName("Unit " + std::to_string(i));
        u.AddDefence(n.Below(10));
        u.AddAccuracy(0.5f);
        u.AddDodge(0.25f);
        u.AddKills(n.Below(10));
        u.AddAge(ecs::core::AgeDate(n.Below(1000), 0, 0));
        u.AddExperience(n.Below(1000));
        u.AddSpriteIndex(n.Below(4));
    }
    for (int i = 0; i < kPlants; ++i) {
        // Below starts at zero, so the added 1 keeps type 0 out, and the highest type drawn is
        // kPlantTypeCount itself.
        auto& p = w.Plant(uid++, static_cast<data::EObjectType>(1 + n.Below(data::kPlantTypeCount)));
        p.AddPosition(n.Position());
        p.AddSpriteIndex(n.Below(4));
        p.AddLevel(n.Below(3));
    }
    for (int i = 0; i < kBuildings; ++i) {
        auto& b = w.Building(uid++, static_cast<data::EObjectType>(400 + n.Below(16)));
        b.AddInSettlement(ecs::core::Uid(kFirstEntityUid + n.Below(kSettlements)));
        b.AddLevel(n.Below(3));
        b.AddHealth(n.Below(500));
        b.AddPosition(n.Position());
        b.AddProgress(0);
    }
    // The uids of settlements and units lie side by side, so one draw over 5,020 covers both kinds
    // of owner, from 100,000 to 105,019.
    for (int i = 0; i < kItems; ++i)
        w.Item(uid++, static_cast<data::EItemType>(1 + n.Below(12)), n.Below(100))
            .AddOwner(ecs::core::Uid(kFirstEntityUid + n.Below(kSettlements + kUnits)));
    // Skips the 20 settlements, so an effect's owner is a unit, from 100,020 to 105,019.
    for (int i = 0; i < kEffects; ++i)
        w.Effect(uid++, static_cast<data::EEffectType>(1 + n.Below(14)))
            .AddOwner(ecs::core::Uid(kFirstEntityUid + kSettlements + n.Below(kUnits)));
}

// The static's initializer runs once, so whichever benchmark comes first pays for the population,
// before its timed loop. The callers share this world and its pool, so each gives its record back
// when done.
CaptureWorld& Live() {
    static CaptureWorld* world = [] {
        auto* w = new CaptureWorld(kSide, 1);  // kept to the end of the program, as a scene's world is
        Populate(*w);
        return w;
    }();
    return *world;
}

void BM_Capture(benchmark::State& state) {
    CaptureWorld& w = Live();
    AllocationCounter counter(state);
    bool warm = false;
    for (auto _ : state) {
        // Still false in the first pass and set at its end, so the count begins at the top of the
        // second, before that pass spawns its record.
        if (warm) counter.StartAfterWarmUp();
        // Spawn and Despawn belong to the timed work: the record goes back at the end of each
        // pass, so that the next can reuse it. It must not be read after Despawn, so DoNotOptimize
        // comes before that call.
        GameState* record = w.Pool().Spawn();
        w.Access().WriteState(*record);
        benchmark::DoNotOptimize(record->Units.data());
        w.Pool().Despawn(record);
        warm = true;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMicrosecond);

void BM_Apply(benchmark::State& state) {
    CaptureWorld& live = Live();
    // One record serves the whole run and is given back only after the loop, since each pass reads
    // it again.
    GameState* record = live.Pool().Spawn();
    live.Access().WriteState(*record);
    const world::map::MapState map = *record->MapState;  // the apply hands the map its arrays
    CaptureWorld target(0);
    AllocationCounter counter(state);
    bool warm = false;
    for (auto _ : state) {
        // The apply before has filled the target and taken the record's map arrays, so each pass
        // empties the first and copies the saved map back into the second. This is kept off the
        // clock, but the allocation count does not pause: from the third pass on it includes what
        // these steps allocate.
        state.PauseTiming();
        target.contexts.Reset();
        target.map.Reset();
        ecs::core::UidGenerator::Clear();
        *record->MapState = map;
        if (warm) counter.StartAfterWarmUp();
        state.ResumeTiming();
        target.Access().ReadState(*record);
        warm = true;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
    live.Pool().Despawn(record);
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMicrosecond);

/// The apply's first part alone: the whole-record check (the map's own check included).
void BM_Check(benchmark::State& state) {
    CaptureWorld& live = Live();
    GameState* record = live.Pool().Spawn();
    live.Access().WriteState(*record);
    // One variant count for each tile type, all the same, made before the loop and so not timed.
    const std::array<std::int32_t, core::kEnumCount<data::ETileType>> variants = [] {
        std::array<std::int32_t, core::kEnumCount<data::ETileType>> counts{};
        counts.fill(persistence::testing::FourVariants::kVariants);
        return counts;
    }();
    AllocationCounter counter(state);
    bool warm = false;
    for (auto _ : state) {
        if (warm) counter.StartAfterWarmUp();
        // The record is checked again in each pass without being restored, unlike in BM_Apply.
        // Handing the result to DoNotOptimize keeps the call from being dropped as unused.
        benchmark::DoNotOptimize(persistence::CheckGameState(*record, variants, live.levels));
        warm = true;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
    live.Pool().Despawn(record);
}
BENCHMARK(BM_Check)->Unit(benchmark::kMicrosecond);

// ---- the plain loop: the same fields between struct arrays ------------------------------------------------

struct PlainObject {  // a unit's, plant's or building's mapped fields
    std::int32_t uid;
    std::uint16_t type;
    std::optional<engine::scene::Vector2> position;
    std::optional<std::int32_t> health, hunger, settlement, level, defence, kills, age, experience, sprite;
    std::optional<float> accuracy, dodge;
    std::string name;
};
struct PlainSettlement {
    std::int32_t uid, leader, material;
    std::optional<core::Vector2Short> centre;
    std::optional<std::int32_t> born, deaths, age;
    std::string name;
    // Cells and beds are held by value, where Populate uses shared pointers, so assigning a
    // settlement copies them and not just references to them.
    std::vector<std::vector<core::Vector2Short>> walkways;
    std::vector<world::settlements::GardenBedArea> beds;
};
struct PlainSmall {  // an item's or effect's
    std::int32_t uid, type, amount;
    std::optional<std::int32_t> owner;
};
struct PlainWorld {
    std::vector<PlainSettlement> settlements;
    std::vector<PlainObject> objects;
    std::vector<PlainSmall> small;
    world::map::MapState map;
};

// Takes uids, positions, names, walkway cells, beds and the map from a capture of the live world.
// The other members keep zero or an empty optional, and assigning a struct still goes through
// them. The values are copied out, so the record can go back to the pool before the return.
PlainWorld MakePlain() {
    CaptureWorld& w = Live();
    GameState* record = w.Pool().Spawn();
    w.Access().WriteState(*record);
    PlainWorld p;
    p.map = *record->MapState;
    for (const auto& s : record->Settlements) {
        PlainSettlement& t = p.settlements.emplace_back();
        t.uid = static_cast<std::int32_t>(s->Uid);
        t.name = s->Name;
        for (const auto& walkway : s->Walkways)
            t.walkways.push_back(walkway.PlannedWalkwayCells);
        for (const auto& bed : s->GardenBed)
            t.beds.push_back(*bed);
    }
    // Generic, because units, plants and buildings are different record types that share Uid and
    // Position. It appends to objects, so back() right after a call is the element just made.
    const auto object = [&p](const auto& r) {
        PlainObject& o = p.objects.emplace_back();
        o.uid = static_cast<std::int32_t>(r.Uid);
        o.position = r.Position;
    };
    for (const auto& u : record->Units) {
        object(*u);
        p.objects.back().name = u->Name;
    }
    for (const auto& plant : record->Plants)
        object(*plant);
    for (const auto& b : record->Buildings)
        object(*b);
    // The 600 elements are zeroed and have no owner; they count by number and size only. With
    // 25,200 objects and 20 settlements they make up the 25,820 of kEntities.
    p.small.resize(record->Items.size() + record->Effects.size());
    w.Pool().Despawn(record);
    return p;
}

void BM_PlainCopy(benchmark::State& state) {
    const PlainWorld source = MakePlain();
    PlainWorld target;
    AllocationCounter counter(state);
    bool warm = false;
    for (auto _ : state) {
        if (warm) counter.StartAfterWarmUp();
        target = source;  // element by element, reusing the target's storage where it can
        benchmark::DoNotOptimize(target.objects.data());
        warm = true;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    // A row holds a label, the measured benchmark and its baseline; a goal holds a benchmark, a
    // counter and its limit. The names are plain strings, so renaming a benchmark function means
    // changing them here too.
    return terrarch::bench::RunWithGoals(
        argc, argv,
        {{"capture", "BM_Capture", "BM_PlainCopy"},
         {"apply", "BM_Apply", "BM_PlainCopy"},
         {"check (of apply)", "BM_Check", "BM_PlainCopy"}},
        {Goal::AtMost("a capture's allocations (the main thread's part of an autosave)", "BM_Capture", "allocs/iter",
                      50, ""),
         Goal::AtMost("a world apply's allocations", "BM_Apply", "allocs/iter", 1000, "")});
}
