// Saving and loading a populated 256 × 256 world through the record step sequences and FromByte, each
// beside a plain loop that copies the same field values into or out of a flat byte array with memcpy.
// Both report MB/s of the save bytes; "ratio" is the record path's time over the plain loop's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/persistence/records/game_state.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/persistence/sample_worlds.hpp"

namespace {

using namespace terrarch;
using namespace terrarch::persistence;

// Weighs the record format's save and load against bare memory copies of the same fields. One
// sample world is built on first use and shared by both benchmarks. The record path goes through
// Save and FromByte; the plain path goes through Flat, a byte array with a single offset, which
// FlatSave fills and FlatLoad reads back in exactly the same order. Each benchmark times the
// record path in its loop and the plain path over 10 runs afterwards, and Report turns the two
// times into throughput and a ratio.
const GameState& World() {
    // A function-local static, so the world is built once, and the callers reach it before their
    // clocks start.
    static const GameState world = [] {
        persistence::testing::SampleWorldSize size;
        size.side = 256;
        size.settlements = 20;
        size.units = 5000;
        size.plants = 20000;
        size.buildings = 200;
        size.items = 500;
        size.effects = 100;
        return persistence::testing::SampleWorld(42, size);
    }();
    return world;
}

// ToByte hands back a sequence of steps, and Enumerate runs them through before the bytes are
// taken. The writer has to outlive the sequence, which writes into it.
std::vector<std::uint8_t> Save(const GameState& world) {
    ByteWriter writer{std::vector<std::uint8_t>(ByteWriter::kWorldSaveSize)};
    StepSequence steps = world.ToByte(writer);
    core::EnumerateExtensions::Enumerate(steps);
    return writer.ToArray();
}

/// The plain loop's output: values copied one by one at a running offset.
class Flat {
  public:
    // The array never grows and no call checks the offset against its end, so the caller must give
    // a size that holds everything put in.
    explicit Flat(std::size_t size) : bytes_(size) {}
    // Copies the value's bytes as they lie in memory, padding included. T must be trivially
    // copyable, and the bytes are only meant for reading back in the same build.
    template <typename T>
    void Put(const T& value) {
        std::memcpy(bytes_.data() + at_, &value, sizeof(T));
        at_ += sizeof(T);
    }
    // Chosen over the general Put for an optional, being the more specialized template. It writes
    // a flag byte and then the value if there is one: a 32-bit integer takes 5 bytes when set and
    // 1 when not.
    template <typename T>
    void Put(const std::optional<T>& value) {
        Put(static_cast<std::uint8_t>(value.has_value()));
        if (value) Put(*value);
    }
    // A 32-bit count comes first so the reader knows how much to take: three 32-bit integers use
    // 16 bytes, an empty list 4.
    template <typename T>
    void PutAll(const std::vector<T>& values) {
        Put(static_cast<std::int32_t>(values.size()));
        for (const T& value : values)
            Put(value);
    }
    // The length goes first and no terminator follows, so a name of 3 characters takes 7 bytes.
    void Text(const std::string& text) {
        Put(static_cast<std::int32_t>(text.size()));
        std::memcpy(bytes_.data() + at_, text.data(), text.size());
        at_ += text.size();
    }
    // Nothing in the bytes tells the type. The caller must ask for the same types in the same
    // order as they were put, or all later values are read from wrong offsets.
    template <typename T>
    T Get() {
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    // Mirrors the optional Put: a zero flag uses up one byte and leaves the offset at the next
    // field.
    template <typename T>
    std::optional<T> Maybe() {
        if (Get<std::uint8_t>() == 0) return std::nullopt;
        return Get<T>();
    }
    template <typename T>
    std::vector<T> GetAll() {
        std::vector<T> values(static_cast<std::size_t>(Get<std::int32_t>()));
        for (T& value : values)
            value = Get<T>();
        return values;
    }
    // Shares its name with the writing overload; the one without an argument reads.
    std::string Text() {
        const auto size = static_cast<std::size_t>(Get<std::int32_t>());
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return text;
    }
    // Moves the offset only and keeps the bytes, so one array can be written over or read again in
    // each run.
    void Rewind() { at_ = 0; }
    // How far the offset has come, not the length of the array.
    std::size_t Size() const { return at_; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// FlatLoad must read each field in this order and with these widths, so a change here needs the
// same change there. The map, the world state and each record pointer are dereferenced without a
// test and must be set.
void FlatSave(const GameState& world, Flat& flat) {
    const world::map::MapState& map = *world.MapState;
    flat.Put(std::int32_t{map.Width});
    flat.Put(std::int32_t{map.Height});
    flat.PutAll(map.Uids);
    // Written by hand and not with PutAll, because each type is narrowed to a single byte.
    flat.Put(static_cast<std::int32_t>(map.TileTypes.size()));
    for (const data::ETileType type : map.TileTypes)
        flat.Put(static_cast<std::uint8_t>(type));
    flat.PutAll(map.PlacedOnTile.Values);
    // A list of lists: the outer count, then each inner list with a count of its own.
    flat.Put(static_cast<std::int32_t>(map.PlacedOnTile.Vectors.size()));
    for (const auto& tiles : map.PlacedOnTile.Vectors)
        flat.PutAll(tiles);
    for (const auto* layer : {&map.Burnts, &map.Fires}) {
        flat.PutAll(layer->Values);
        flat.PutAll(layer->Vectors);
    }
    // Kept out of the loop above because its values are floats, while those of the burnt and fire
    // layers are integers.
    flat.PutAll(map.Timeouts.Values);
    flat.PutAll(map.Timeouts.Vectors);
    flat.PutAll(map.NotSleeps);
    flat.PutAll(map.SpriteIndexes);
    flat.Put(world.WorldState->Deaths);
    flat.Put(world.WorldState->Age);
    flat.Put(static_cast<std::int32_t>(world.Settlements.size()));
    for (const auto& s : world.Settlements) {
        // The comma operator runs its operands from left to right, so the fields land in the order
        // they are written here.
        flat.Put(s->Uid), flat.Text(s->Name), flat.Put(s->Leader), flat.Put(s->CenterPosition);
        flat.Put(s->Born), flat.Put(s->Deaths), flat.Put(s->Age), flat.Put(s->MaterialIndex);
        flat.Put(static_cast<std::int32_t>(s->Walkways.size()));
        for (const WalkwayState& w : s->Walkways)
            flat.PutAll(w.PlannedWalkwayCells), flat.Put(w.StartPointUid), flat.Put(w.EndPointUid);
        flat.Put(static_cast<std::int32_t>(s->GardenBed.size()));
        for (const auto& bed : s->GardenBed)
            flat.Put(bed->Zone), flat.Put(bed->IsCompleted), flat.Put(bed->CurrentIndex);
        flat.Put(static_cast<std::uint8_t>(s->Race));
    }
    // Effect and item types are written as 16-bit numbers, whereas object types further down go in
    // at the enum's own size. The reader follows the same split.
    flat.Put(static_cast<std::int32_t>(world.Effects.size()));
    for (const auto& e : world.Effects)
        flat.Put(e->Uid), flat.Put(e->Owner), flat.Put(static_cast<std::uint16_t>(e->EffectType)),
            flat.Put(e->NextTick);
    flat.Put(static_cast<std::int32_t>(world.Items.size()));
    for (const auto& i : world.Items)
        flat.Put(i->Uid), flat.Put(i->Owner), flat.Put(static_cast<std::uint16_t>(i->ItemType)),
            flat.Put(i->Amount);
    flat.Put(static_cast<std::int32_t>(world.Plants.size()));
    for (const auto& p : world.Plants) {
        flat.Put(p->Uid), flat.Put(p->ObjectType), flat.Put(p->Position), flat.Put(p->PlacedOnTile);
        flat.Put(p->SpriteIndex), flat.Put(p->Level);
    }
    flat.Put(static_cast<std::int32_t>(world.Units.size()));
    for (const auto& u : world.Units) {
        flat.Put(u->Uid), flat.Put(u->ObjectType), flat.Put(u->Position), flat.Put(u->Health),
            flat.Put(u->Hunger);
        flat.Put(u->Settlement), flat.Put(u->Level), flat.Text(u->Name), flat.Put(u->Defence),
            flat.Put(u->Accuracy);
        flat.Put(u->Dodge), flat.Put(u->Kills), flat.Put(u->Age), flat.Put(u->Experience),
            flat.Put(u->Friends);
        flat.Put(u->SpriteIndex), flat.Put(u->Dead), flat.Put(u->Owner), flat.Put(u->Inside),
            flat.Put(u->UnitGroup);
    }
    flat.Put(static_cast<std::int32_t>(world.Buildings.size()));
    for (const auto& b : world.Buildings) {
        flat.Put(b->Uid), flat.Put(b->ObjectType), flat.Put(b->Settlement), flat.Put(b->Level),
            flat.Put(b->Health);
        flat.Put(b->Progress), flat.Put(b->Position), flat.Put(b->SpriteIndex);
    }
}

/// Reads what FlatSave wrote into new records, without any check: the plain loop trusts its bytes.
GameState FlatLoad(Flat& flat) {
    GameState world;
    // The reference is to the object the pointer owns, so it stays good while the rest of the
    // world is filled.
    auto& map = *(world.MapState = std::make_unique<world::map::MapState>());
    // Width and height were widened to 32 bits on saving, so the full 32 bits are read before
    // narrowing.
    map.Width = static_cast<std::int16_t>(flat.Get<std::int32_t>());
    map.Height = static_cast<std::int16_t>(flat.Get<std::int32_t>());
    map.Uids = flat.GetAll<ecs::core::Uid>();
    // The list is sized first so that the loop can assign into it, one byte per tile.
    map.TileTypes.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (data::ETileType& type : map.TileTypes)
        type = static_cast<data::ETileType>(flat.Get<std::uint8_t>());
    map.PlacedOnTile.Values = flat.GetAll<ecs::core::Uid>();
    map.PlacedOnTile.Vectors.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& tiles : map.PlacedOnTile.Vectors)
        tiles = flat.GetAll<core::Vector2Short>();
    for (auto* layer : {&map.Burnts, &map.Fires}) {
        layer->Values = flat.GetAll<std::int32_t>();
        layer->Vectors = flat.GetAll<core::Vector2Short>();
    }
    map.Timeouts.Values = flat.GetAll<float>();
    map.Timeouts.Vectors = flat.GetAll<core::Vector2Short>();
    map.NotSleeps = flat.GetAll<std::int32_t>();
    map.SpriteIndexes = flat.GetAll<std::int32_t>();
    // Created before its fields are read, since a new GameState's pointer can't be relied on to
    // hold one.
    world.WorldState = std::make_unique<WorldState>();
    world.WorldState->Deaths = flat.Maybe<std::int32_t>();
    world.WorldState->Age = flat.Maybe<std::int32_t>();
    world.Settlements.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    // Resizing leaves null pointers, so each one gets a new record before any field is set. The
    // same holds for the other record lists below.
    for (auto& s : world.Settlements) {
        s = std::make_unique<SettlementState>();
        // Each read moves the offset, so the order of evaluation matters. These comma operators
        // fix it, while arguments of one function call would not have a set order.
        s->Uid = flat.Get<ecs::core::Uid>(), s->Name = flat.Text(), s->Leader = flat.Get<ecs::core::Uid>();
        s->CenterPosition = flat.Maybe<core::Vector2Short>();
        s->Born = flat.Maybe<std::int32_t>(), s->Deaths = flat.Maybe<std::int32_t>();
        s->Age = flat.Maybe<std::int32_t>(), s->MaterialIndex = flat.Get<std::int32_t>();
        s->Walkways.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
        for (WalkwayState& w : s->Walkways) {
            w.PlannedWalkwayCells = flat.GetAll<core::Vector2Short>();
            w.StartPointUid = flat.Get<ecs::core::Uid>(), w.EndPointUid = flat.Get<ecs::core::Uid>();
        }
        s->GardenBed.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
        for (auto& bed : s->GardenBed) {
            // The zone is read as the constructor's argument, so it comes off the bytes before the
            // two fields that follow it.
            bed = std::make_shared<world::settlements::GardenBedArea>(flat.Get<core::RectPoints>());
            bed->IsCompleted = flat.Get<bool>(), bed->CurrentIndex = flat.Get<std::int32_t>();
        }
        s->Race = static_cast<data::ERaceType>(flat.Get<std::uint8_t>());
    }
    world.Effects.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& e : world.Effects) {
        e = std::make_unique<EffectState>();
        e->Uid = flat.Get<ecs::core::Uid>(), e->Owner = flat.Maybe<ecs::core::Uid>();
        e->EffectType = static_cast<data::EEffectType>(flat.Get<std::uint16_t>()),
        e->NextTick = flat.Maybe<float>();
    }
    world.Items.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& i : world.Items) {
        i = std::make_unique<ItemState>();
        i->Uid = flat.Get<ecs::core::Uid>(), i->Owner = flat.Maybe<ecs::core::Uid>();
        i->ItemType = static_cast<data::EItemType>(flat.Get<std::uint16_t>()),
        i->Amount = flat.Get<std::int32_t>();
    }
    world.Plants.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& p : world.Plants) {
        p = std::make_unique<PlantState>();
        // Read at the enum's full size, as it was written without a cast.
        p->Uid = flat.Get<ecs::core::Uid>(), p->ObjectType = flat.Get<data::EObjectType>();
        p->Position = flat.Maybe<engine::scene::Vector2>(), p->PlacedOnTile = flat.Maybe<ecs::core::Uid>();
        p->SpriteIndex = flat.Maybe<std::int32_t>(), p->Level = flat.Maybe<std::int32_t>();
    }
    world.Units.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& u : world.Units) {
        u = std::make_unique<UnitState>();
        u->Uid = flat.Get<ecs::core::Uid>(), u->ObjectType = flat.Get<data::EObjectType>();
        u->Position = flat.Maybe<engine::scene::Vector2>(), u->Health = flat.Maybe<std::int32_t>();
        u->Hunger = flat.Maybe<std::int32_t>(), u->Settlement = flat.Maybe<ecs::core::Uid>();
        u->Level = flat.Maybe<std::int32_t>(), u->Name = flat.Text(), u->Defence = flat.Maybe<std::int32_t>();
        u->Accuracy = flat.Maybe<float>(), u->Dodge = flat.Maybe<float>(),
        u->Kills = flat.Maybe<std::int32_t>();
        u->Age = flat.Maybe<std::int32_t>(), u->Experience = flat.Maybe<std::int32_t>();
        u->Friends = flat.Maybe<std::int32_t>(), u->SpriteIndex = flat.Maybe<std::int32_t>();
        // Dead is a plain bool with no presence flag, unlike most of its neighbours; reading it as
        // an optional would shift everything after it.
        u->Dead = flat.Get<bool>(), u->Owner = flat.Maybe<ecs::core::Uid>();
        u->Inside = flat.Maybe<ecs::core::Uid>(), u->UnitGroup = flat.Maybe<ecs::core::Uid>();
    }
    world.Buildings.resize(static_cast<std::size_t>(flat.Get<std::int32_t>()));
    for (auto& b : world.Buildings) {
        b = std::make_unique<BuildingState>();
        b->Uid = flat.Get<ecs::core::Uid>(), b->ObjectType = flat.Get<data::EObjectType>();
        b->Settlement = flat.Maybe<ecs::core::Uid>(), b->Level = flat.Maybe<std::int32_t>();
        b->Health = flat.Maybe<std::int32_t>(), b->Progress = flat.Maybe<std::int32_t>();
        b->Position = flat.Maybe<engine::scene::Vector2>(), b->SpriteIndex = flat.Maybe<std::int32_t>();
    }
    return world;
}

/// Seconds per run of `run`, over a few runs.
template <typename F>
double SecondsPerRun(F run, int runs) {
    // Gives the mean over all the runs, the first included. The number of runs must be above zero,
    // as it is the divisor.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Call it after the timed loop, when the iteration count is final. With 5,000,000 bytes, a
// baseline of 0.002 s and a record time of 0.006 s, it shows 2500 MB/s and a ratio of 3.
void Report(benchmark::State& state, std::size_t bytes, double baselineSeconds, double recordSeconds) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["save_bytes"] = static_cast<double>(bytes);
    state.counters["baseline_MB/s"] = static_cast<double>(bytes) / baselineSeconds / 1e6;
    state.counters["ratio"] = recordSeconds / baselineSeconds;
}

void BM_SaveWorld(benchmark::State& state) {
    const GameState& world = World();
    std::size_t bytes = Save(world).size();  // warm-up: the record frames' store fills once
    // Opened after the warm-up save, so what that save allocated isn't counted.
    const terrarch::testing::ThreadAllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The array is freed at the end of each iteration, so its release is part of the measured
        // time.
        const std::vector<std::uint8_t> saved = Save(world);
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    // what an autosave's conversion to bytes allocates on its thread
    state.counters["allocs"] = static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    const double recordSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    // Flat can't grow, so it gets the record save's length and 64 bytes more. A field added to
    // FlatSave alone uses up that margin.
    Flat flat(bytes + 64);
    const double baseline = SecondsPerRun(
        [&] {
            // Without this, the second run would go on where the first one ended and pass the end
            // of the array.
            flat.Rewind();
            FlatSave(world, flat);
            benchmark::DoNotOptimize(flat.Size());
        },
        10);
    Report(state, bytes, baseline, recordSeconds);
}
BENCHMARK(BM_SaveWorld)->Unit(benchmark::kMillisecond);

void BM_LoadWorld(benchmark::State& state) {
    // The bytes are made before the allocation count and the clock start, so only reading them is
    // measured.
    const std::vector<std::uint8_t> saved = Save(World());
    const terrarch::testing::ThreadAllocationScope allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new state for each iteration, so every load builds all its records from nothing, and
        // the time includes freeing them.
        GameState read;
        ByteReader reader(saved);
        read.FromByte(reader);
        benchmark::DoNotOptimize(read.Units.data());
    }
    const double recordSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    Flat flat(saved.size() + 64);
    // Filled once outside the baseline's clock; each run then rewinds and reads the same bytes.
    FlatSave(World(), flat);
    const double baseline = SecondsPerRun(
        [&] {
            flat.Rewind();
            // Built and freed inside the run, like the state in the record loop, so both times
            // cover the same work on memory.
            GameState read = FlatLoad(flat);
            benchmark::DoNotOptimize(read.Units.data());
        },
        10);
    Report(state, saved.size(), baseline, recordSeconds);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    // No ratio pairs are passed: the ratio to the plain loop is shown as a counter and has no goal
    // here.
    return terrarch::bench::RunWithGoals(
        argc, argv, {},
        {Goal::AtMost("a save's conversion to bytes, allocations", "BM_SaveWorld", "allocs", 50, ""),
         Goal::AtMost("loading the bytes (the apply is bench_world_capture's)", "BM_LoadWorld", "", 20, "ms")});
}
