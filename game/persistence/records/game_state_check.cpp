// The check of a whole-world record read from a file, run before anything of it is applied.
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"
#include "engine/app/flat_hash_map.hpp"
#include "game/core/general_utils.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/object_levels.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/world/map/storage/map_state.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"

namespace terrarch::persistence {

namespace {

using Fault = std::optional<std::string>;

/// The sides of the map and the identities seen so far.
class RecordChecker {
  public:
    explicit RecordChecker(const world::map::MapState& map) : width_(map.Width), height_(map.Height) {}

    void Reserve(std::size_t count) { uids_.reserve(count); }

    Fault Identity(std::string_view where, ecs::core::Uid uid) {
        if (uid == ecs::core::Uid::Empty) return fmt::format("{}: the identity is empty", where);
        if (!uids_.insert(uid)) return fmt::format("{}: {} is held by another record", where, uid);
        return std::nullopt;
    }

    // A tile (x, y) is centred on (x, y): the map covers -0.5 to side - 0.5 on each axis.
    Fault Position(std::string_view where, const OptionalVector2& position) const {
        if (!position) return std::nullopt;
        const float x = position->x;
        const float y = position->y;
        if (!std::isfinite(x) || !std::isfinite(y))
            return fmt::format("{}: the position is not finite", where);
        if (x < -0.5f || y < -0.5f || x > width_ - 0.5f || y > height_ - 0.5f) {
            return fmt::format("{}: the position ({}, {}) lies off the {} x {} map", where, x, y, width_,
                               height_);
        }
        return std::nullopt;
    }

    /// A tile coordinate: the map's tiles run from 0 to side - 1.
    Fault Tile(std::string_view where, std::string_view what, core::Vector2Short tile) const {
        if (OnMap(tile)) return std::nullopt;
        return fmt::format("{}: {} {} lies off the {} x {} map", where, what, tile.ToString(), width_,
                           height_);
    }

    bool OnMap(core::Vector2Short tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < width_ && tile.y < height_;
    }

  private:
    std::int32_t width_;
    std::int32_t height_;
    // one array: a node-based set would allocate once per record
    engine::app::FlatHashSet<ecs::core::Uid, ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer>
        uids_;
};

template <typename E>
Fault Declared(std::string_view where, std::string_view field, E value) {
    if (core::IsDeclared(value)) return std::nullopt;
    return fmt::format("{}: {} {} is not a declared member", where, field, static_cast<std::int64_t>(value));
}

enum class Kind { Unit, Plant, Building };

bool IsOfKind(data::EObjectType type, Kind kind) {
    if (!core::IsDeclared(type)) return false;
    switch (kind) {
        case Kind::Unit:
            return core::ObjectUtils::IsUnit(type);
        case Kind::Plant:
            return data::IsPlantType(type);
        case Kind::Building:  // the world features (volcanoes, fish places) are buildings too
            return core::ObjectUtils::IsBuilding(type) || core::ObjectUtils::IsEnvironment(type);
    }
    return false;
}

constexpr std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Unit:
            return "a unit";
        case Kind::Plant:
            return "a plant";
        case Kind::Building:
            return "a building";
    }
    return "";
}

#define TERRARCH_CHECK(expression) \
    if (Fault fault = (expression)) return fault;

/// Every record present; then each record's own check with its place, such as "Units[3]".
template <typename TRecord, typename TCheck>
Fault EachRecord(std::string_view list, const std::vector<std::unique_ptr<TRecord>>& records, TCheck check) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string where = fmt::format("{}[{}]", list, i);
        if (!records[i]) return fmt::format("{}: the record is absent", where);
        TERRARCH_CHECK(check(where, *records[i]))
    }
    return std::nullopt;
}

/// The identity, the kind of the object type, its level and the position of a unit, plant or building:
/// the level indexes the per-level tables of the type (an object without one starts at level 0).
template <typename TRecord>
Fault CheckObject(RecordChecker& checker, const IObjectLevels& levels, Kind kind, const std::string& where,
                  const TRecord& record) {
    TERRARCH_CHECK(checker.Identity(where, record.Uid))
    if (!IsOfKind(record.ObjectType, kind)) {
        return fmt::format("{}: the object type {} is not {}", where,
                           static_cast<std::int32_t>(record.ObjectType), KindName(kind));
    }
    const std::int32_t count = levels.LevelCount(record.ObjectType);
    const std::int32_t level = record.Level.value_or(0);
    if (level < 0 || level >= count) {
        return fmt::format("{}: the level {} is not one of the {} levels of {}", where, level, count,
                           core::EnumToString(record.ObjectType));
    }
    return checker.Position(where, record.Position);
}

/// The centre and the walkway cells index the map; a garden bed is dropped at the apply when it does
/// not fit the map or the bed's size, so only its presence is checked here.
Fault CheckSettlement(RecordChecker& checker, const std::string& where, const SettlementState& s) {
    TERRARCH_CHECK(checker.Identity(where, s.Uid))
    TERRARCH_CHECK(Declared(where, "the race", s.Race))
    if (s.CenterPosition) TERRARCH_CHECK(checker.Tile(where, "the centre", *s.CenterPosition))
    for (std::size_t w = 0; w < s.Walkways.size(); ++w) {
        for (const core::Vector2Short cell : s.Walkways[w].PlannedWalkwayCells)  // the text only for a fault
            if (!checker.OnMap(cell)) return checker.Tile(where, fmt::format("a cell of walkway {}", w), cell);
    }
    for (const auto& bed : s.GardenBed)
        if (!bed) return fmt::format("{}: a garden bed is absent", where);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckGameState(const GameState& state,
                                          std::span<const std::int32_t> tileVariantCounts,
                                          const IObjectLevels& levels) {
    if (!state.MapState) return std::string("the map record is absent");
    if (!state.WorldState) return std::string("the world record is absent");
    if (auto fault = world::map::CheckMapState(*state.MapState, tileVariantCounts))
        return "MapState: " + *fault;

    RecordChecker checker(*state.MapState);
    checker.Reserve(state.Settlements.size() + state.Effects.size() + state.Items.size() +
                    state.Plants.size() + state.Units.size() + state.Buildings.size());
    // the order of the apply, so the first fault named is the first the apply would have met
    TERRARCH_CHECK(
        EachRecord("Settlements", state.Settlements, [&](const std::string& where, const SettlementState& s) {
            return CheckSettlement(checker, where, s);
        }))
    TERRARCH_CHECK(EachRecord("Units", state.Units, [&](const std::string& where, const UnitState& u) {
        return CheckObject(checker, levels, Kind::Unit, where, u);
    }))
    TERRARCH_CHECK(EachRecord("Plants", state.Plants, [&](const std::string& where, const PlantState& p) {
        return CheckObject(checker, levels, Kind::Plant, where, p);
    }))
    TERRARCH_CHECK(
        EachRecord("Buildings", state.Buildings, [&](const std::string& where, const BuildingState& b) {
            return CheckObject(checker, levels, Kind::Building, where, b);
        }))
    TERRARCH_CHECK(
        EachRecord("Items", state.Items, [&](const std::string& where, const ItemState& item) -> Fault {
            TERRARCH_CHECK(checker.Identity(where, item.Uid))
            return Declared(where, "the item type", item.ItemType);
        }))
    TERRARCH_CHECK(EachRecord("Effects", state.Effects,
                              [&](const std::string& where, const EffectState& effect) -> Fault {
                                  TERRARCH_CHECK(checker.Identity(where, effect.Uid))
                                  return Declared(where, "the effect type", effect.EffectType);
                              }))
    return std::nullopt;
}

#undef TERRARCH_CHECK

std::optional<std::string> GameStateCheck::Check(const GameState& state) const {
    std::array<std::int32_t, core::kEnumCount<data::ETileType>> variants{};
    for (std::size_t type = 0; type < variants.size(); ++type)  // the tile types are 0 to count - 1
        variants[type] = tiles_.VariantCount(static_cast<data::ETileType>(type));
    return CheckGameState(state, variants, levels_);
}

}  // namespace terrarch::persistence
