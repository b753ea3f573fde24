// Populated GameStates for the round-trip tests and the save benchmark: every field kind, optional values
// present and absent, names with multi-byte characters. A fixed seed gives the same world everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/bits.hpp"
#include "game/persistence/records/game_state.hpp"
#include "tests/game/persistence/byte_test_support.hpp"

namespace terrarch::persistence::testing {

// Builds a GameState from a seeded generator and can also turn one into the bytes of the older
// 1.6.1 format. One SampleRandom is passed through the map, the world record, settlements,
// effects, items, plants, units and buildings in turn, so adding, removing or moving a draw
// changes the values drawn after it. Record Uids come from one counter that runs on from list to
// list. File161 borrows the units and buildings of the state it is given while it writes, and puts
// them back before it returns.
struct SampleWorldSize {
    std::int16_t side = 16;  // tiles per side
    int settlements = 3;
    int units = 20;
    int plants = 30;
    int buildings = 5;
    int items = 10;
    int effects = 4;
};

/// A small deterministic generator: the same numbers with every standard library.
class SampleRandom {
  public:
    // The plus one keeps seed 0 from giving state 0, which the shifts in Next could never leave.
    // Unsigned arithmetic wraps, so large seeds are well defined.
    explicit SampleRandom(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next() {
        // A xorshift step: from state 1 the first shift gives 8193, the second leaves it as it is,
        // and the third gives 270369.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to bound - 1. The bound must be positive: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number. With seed 0 the first Next is 270369, so
    // Below(25) gives 19.
    std::int32_t Below(std::int32_t bound) {
        return static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(bound));
    }
    bool Chance() { return (Next() & 1u) != 0; }
    // Present values run from -500 to 99499, so negative numbers are covered too. An absent value
    // uses one draw and a present one two, so later values depend on which fields were present.
    std::optional<std::int32_t> MaybeInt() {
        return Chance() ? std::optional<std::int32_t>(Below(100000) - 500) : std::nullopt;
    }
    // Steps of an eighth from 0 to 124.875 are exact in a float, so values can be compared for
    // equality after a round trip.
    std::optional<float> MaybeSingle() {
        return Chance() ? std::optional<float>(static_cast<float>(Below(1000)) / 8.0f) : std::nullopt;
    }
    // Gives 1 to 50000, never 0. The number is not looked up among the records, so an owner or
    // settlement may name an entity that the world does not hold.
    std::optional<ecs::core::Uid> MaybeUid() {
        return Chance() ? std::optional<ecs::core::Uid>(ecs::core::Uid(Below(50000) + 1)) : std::nullopt;
    }
    std::optional<engine::scene::Vector2> MaybePosition() {
        // Coordinates go from 0 to 255.9375 in exact sixteenths whatever the side of the map, so a
        // position can lie off a small map.
        if (!Chance()) return std::nullopt;
        return engine::scene::Vector2{static_cast<float>(Below(4096)) / 16.0f,
                                      static_cast<float>(Below(4096)) / 16.0f};
    }
    std::string Name() {
        static const char* const kParts[] = {"Ar", "en", "\xC3\xA9l", "dor", "\xE6\x9D\xB1", "ka", "th"};
        std::string name;
        // One to three parts are joined, so a name is never empty. The count is drawn once, in the
        // loop's initializer, and the 7 in the body must match the number of entries in kParts.
        for (std::int32_t i = 0, n = 1 + Below(3); i < n; ++i)
            name += kParts[Below(7)];
        return name;
    }

  private:
    std::uint32_t state_;
};

inline std::unique_ptr<world::map::MapState> SampleMap(SampleRandom& random, std::int16_t side) {
    using core::Vector2Short;
    auto map = std::make_unique<world::map::MapState>();
    map->Width = side;
    map->Height = side;
    // Widened before multiplying; even the largest side, 32767, gives a product that fits in 32
    // bits.
    const std::int32_t tiles = std::int32_t{side} * side;
    for (std::int32_t i = 0; i < tiles; ++i) {
        map->Uids.push_back(ecs::core::Uid(i + 1));
        map->TileTypes.push_back(static_cast<data::ETileType>(random.Below(25)));
        map->SpriteIndexes.push_back(random.Below(4));
    }
    // Each entry is a whole 32-bit draw, so the number of entries comes from GetArrayLength and
    // not from the tile count, and entries may be negative.
    for (std::int32_t w = 0; w < core::Bits::GetArrayLength(tiles); ++w)
        map->NotSleeps.push_back(static_cast<std::int32_t>(random.Next()));
    // Turns a row-by-row index into x and y: with side 16, index 17 is (1, 1).
    const auto tile = [&](std::int32_t i) { return Vector2Short(i % side, i / side); };
    // Values[k] belongs to Vectors[k], so both lists must grow together. Here a value holds a list
    // of tiles, normally two; on a map of side 8 the last start is 63, which has no next tile and
    // gets one. Uids from 100000 stay clear of the tile Uids for sides up to 316.
    for (std::int32_t i = 0; i < tiles; i += 7) {
        map->PlacedOnTile.Values.push_back(ecs::core::Uid(100000 + i));
        map->PlacedOnTile.Vectors.push_back({tile(i)});
        if (i + 1 < tiles) map->PlacedOnTile.Vectors.back().push_back(tile(i + 1));
    }
    for (std::int32_t i = 2; i < tiles; i += 11) {
        map->Burnts.Values.push_back(random.Below(10));
        map->Burnts.Vectors.push_back(tile(i));
    }
    // A fire and its timeout are added for the same tile in the same turn, so the two tables have
    // equal length and order.
    for (std::int32_t i = 3; i < tiles; i += 13) {
        map->Fires.Values.push_back(random.Below(10));
        map->Fires.Vectors.push_back(tile(i));
        map->Timeouts.Values.push_back(static_cast<float>(random.Below(600)) / 4.0f);
        map->Timeouts.Vectors.push_back(tile(i));
    }
    return map;
}

// The side must be at least 1 when there are settlements, because their coordinates are drawn with
// Below(side). The other sizes may be 0, which leaves that list empty.
inline GameState SampleWorld(std::uint32_t seed, const SampleWorldSize& size = {}) {
    SampleRandom random(seed);
    GameState state;
    state.MapState = SampleMap(random, size.side);
    state.WorldState = std::make_unique<WorldState>();
    state.WorldState->Deaths = random.MaybeInt();
    state.WorldState->Age = random.MaybeInt();
    // With the default sizes settlements get 1 to 3, effects 4 to 7, items 8 to 17, plants 18 to
    // 47, units 48 to 67 and buildings 68 to 72. The map's tiles are numbered separately, also
    // from 1.
    std::int32_t uid = 1;
    // Gives base to base + 15 without asking whether the number is a declared type, which is
    // enough for bytes but not for applying the record to a live world.
    const auto object = [&](std::int32_t base) {
        return static_cast<data::EObjectType>(base + random.Below(16));
    };
    for (int i = 0; i < size.settlements; ++i) {
        auto& s = *state.Settlements.emplace_back(std::make_unique<SettlementState>());
        s.Uid = ecs::core::Uid(uid++);
        s.Name = random.Name();
        s.Leader = random.Chance() ? ecs::core::Uid(random.Below(1000) + 1) : ecs::core::Uid::Empty;
        if (random.Chance())
            s.CenterPosition = core::Vector2Short(random.Below(size.side), random.Below(size.side));
        s.Born = random.MaybeInt();
        s.Deaths = random.MaybeInt();
        s.Age = random.MaybeInt();
        s.MaterialIndex = random.Below(8);
        // Zero to two walkways with zero to five cells each, so empty lists occur at both levels.
        for (std::int32_t w = 0, n = random.Below(3); w < n; ++w) {
            WalkwayState& walkway = s.Walkways.emplace_back();
            for (std::int32_t c = 0, cells = random.Below(6); c < cells; ++c)
                walkway.PlannedWalkwayCells.emplace_back(random.Below(size.side), random.Below(size.side));
            walkway.StartPointUid = ecs::core::Uid(random.Below(1000) + 1);
            walkway.EndPointUid = ecs::core::Uid(random.Below(1000) + 1);
        }
        for (std::int32_t b = 0, n = random.Below(3); b < n; ++b) {
            auto bed = std::make_shared<world::settlements::GardenBedArea>(core::RectPoints(
                random.Below(size.side), random.Below(size.side), 1 + random.Below(4), 1 + random.Below(4)));
            bed->IsCompleted = random.Chance();
            bed->CurrentIndex = random.Below(16);
            s.GardenBed.push_back(std::move(bed));
        }
        s.Race = data::ERaceType::Human;
    }
    for (int i = 0; i < size.effects; ++i) {
        auto& e = *state.Effects.emplace_back(std::make_unique<EffectState>());
        e.Uid = ecs::core::Uid(uid++);
        e.Owner = random.MaybeUid();
        e.EffectType = static_cast<data::EEffectType>(random.Below(15));
        e.NextTick = random.MaybeSingle();
    }
    for (int i = 0; i < size.items; ++i) {
        auto& item = *state.Items.emplace_back(std::make_unique<ItemState>());
        item.Uid = ecs::core::Uid(uid++);
        item.Owner = random.MaybeUid();
        item.ItemType = static_cast<data::EItemType>(random.Below(13));
        item.Amount = random.Below(500);
    }
    for (int i = 0; i < size.plants; ++i) {
        auto& p = *state.Plants.emplace_back(std::make_unique<PlantState>());
        p.Uid = ecs::core::Uid(uid++);
        p.ObjectType = object(1);
        p.Position = random.MaybePosition();
        p.SpriteIndex = random.MaybeInt();
        p.Level = random.MaybeInt();
    }
    for (int i = 0; i < size.units; ++i) {
        auto& u = *state.Units.emplace_back(std::make_unique<UnitState>());
        u.Uid = ecs::core::Uid(uid++);
        u.ObjectType = object(200);
        u.Position = random.MaybePosition();
        u.Health = random.MaybeInt();
        u.Hunger = random.MaybeInt();
        u.Settlement = random.MaybeUid();
        u.Level = random.MaybeInt();
        u.Name = random.Name();
        u.Defence = random.MaybeInt();
        u.Accuracy = random.MaybeSingle();
        u.Dodge = random.MaybeSingle();
        u.Kills = random.MaybeInt();
        u.Age = random.MaybeInt();
        u.Experience = random.MaybeInt();
        u.Friends = random.MaybeInt();
        u.SpriteIndex = random.MaybeInt();
        u.Dead = random.Chance();
        u.Owner = random.MaybeUid();
        u.UnitGroup = random.MaybeUid();
    }
    for (int i = 0; i < size.buildings; ++i) {
        auto& b = *state.Buildings.emplace_back(std::make_unique<BuildingState>());
        b.Uid = ecs::core::Uid(uid++);
        b.ObjectType = object(400);
        b.Settlement = random.MaybeUid();
        b.Level = random.MaybeInt();
        b.Health = random.MaybeInt();
        b.Progress = random.MaybeInt();
        b.Position = random.MaybePosition();
    }
    return state;
}

/// The 1.6.1 form of a world: the current form with each unit's last byte (an absent group) left out.
inline Bytes File161(GameState& state) {
    // With units and buildings taken out, Drained writes the part of the file before them,
    // followed by two zero counts. This relies on these two lists being the last in the format,
    // units first.
    auto units = std::move(state.Units);
    auto buildings = std::move(state.Buildings);
    state.Units.clear();
    state.Buildings.clear();
    Bytes bytes = Drained(state);
    bytes.erase(bytes.end() - 8, bytes.end());  // the two empty counts
    // The count goes through ByteWriter so that it has the same four-byte form as the counts cut
    // off above.
    const auto appendCount = [&bytes](std::size_t count) {
        const Bytes c = testing::Written([count](ByteWriter& w) { w.Write(static_cast<std::int32_t>(count)); });
        bytes.insert(bytes.end(), c.begin(), c.end());
    };
    appendCount(units.size());
    for (const auto& unit : units) {
        // An absent group takes exactly one byte at the end of the record, so the group is cleared
        // before writing and pop_back removes the whole field. The group is then restored in the
        // caller's state, but the returned bytes do not carry it.
        const auto group = unit->UnitGroup;
        unit->UnitGroup.reset();
        Bytes record = Drained(*unit);
        record.pop_back();
        bytes.insert(bytes.end(), record.begin(), record.end());
        unit->UnitGroup = group;
    }
    appendCount(buildings.size());
    for (const auto& building : buildings) {
        const Bytes record = Drained(*building);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // The lists go back with their contents unchanged, so the caller can still compare the state
    // with what is read from the bytes.
    state.Units = std::move(units);
    state.Buildings = std::move(buildings);
    return bytes;
}

}  // namespace terrarch::persistence::testing
