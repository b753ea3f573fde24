// Border points: the ring around a building's area and the side tile of a single-tile object, with a
// uniform pick among the walkable side tiles when the first choice cannot be entered.
#include "game/world/units/movement/border_point_find_service.hpp"

#include <cstdlib>

#include "game/core/constant_values.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::units {

namespace {

// Finds the tile where a unit should stand to work on a building or a single-tile object. The
// FindBorderPoint methods are pure geometry and do not ask whether the tile can be entered. The
// TryFind methods start from the same tile, test it for the builder's move type, and fall back to
// a random walkable side tile when it is refused. Buildings go through the ring around their
// placement area, other objects through SideTile. The random pick means that repeated calls may
// give different points for the same input.
constexpr std::int32_t Sign(std::int32_t v) {
    return (v > 0) - (v < 0);
}

// The area grown by one tile on every side, and the tile of it nearest to `p` (maxima inclusive).
core::Vector2Short NearestRingTile(core::RectPoints area, core::Vector2Short p) {
    // Moving the corner by -1 needs a size of +2 to gain a tile on both sides: an area covering 4
    // to 5 gets a ring covering 3 to 6. From (0, 5) the nearest tile is (3, 5), and from (0, 0) it
    // is the corner (3, 3). A point already inside the grown area comes back unchanged.
    const core::RectPoints ring{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    return core::RectPoints::Clamp(ring, p);
}

}  // namespace

// Picks the neighbour of the target that faces the builder. When both are the same tile, both
// signs are 0 and the target itself is returned.
core::Vector2Short SideTile(core::Vector2Short builder, core::Vector2Short target) {
    const std::int32_t dx = target.x - builder.x;
    const std::int32_t dy = target.y - builder.y;
    // The dx test guards the division. The division drops fractions, so the horizontal side wins
    // until |dy| reaches twice |dx|: with dx 2 and dy 3 the quotient is 1 and the side is
    // horizontal, with dx 1 and dy 3 it is 3 and the side is vertical.
    const bool horizontal = dy == 0 || (dx != 0 && std::abs(dy / dx) < 2);
    // Stepping back by the sign lands on the builder's side: from (2, 3) to (5, 4) the result is
    // (4, 4), and from (4, 1) to (5, 4) it is (5, 3).
    return horizontal ? core::Vector2Short(target.x - Sign(dx), target.y)
                      : core::Vector2Short(target.x, target.y - Sign(dy));
}

namespace Impls {

// The placement area is stored relative to the building, so it is shifted to the building's
// position before use.
core::RectPoints BorderPointFindService::Area(core::Vector2Short building, data::EObjectType type) const {
    return core::RectPoints::Moved(_buildingParametersDatabase.GetPlacementArea(type), building);
}

// A builder whose kind has no unit settings makes this throw, with this service named in the
// message.
data::EMoveType BorderPointFindService::MoveTypeOfBuilder(const ecs::generated::GameEntity& builder) const {
    return MoveTypeOf(_unitSettingsDatabase, builder.ObjectType().Value, "BorderPointFindService");
}

// The last parameter is unnamed and has no effect on the result.
core::Vector2Short BorderPointFindService::FindBorderPoint(core::Vector2Short builder, core::Vector2Short building,
                                                           data::EObjectType type, std::int32_t) const {
    return NearestRingTile(Area(building, type), builder);
}

core::Vector2Short BorderPointFindService::FindBorderPoint(core::Vector2Short builder,
                                                           const ecs::generated::GameEntity& building) const {
    // The position is read without a check, so the caller must pass an object that has one; the
    // TryFind overload below tests for it instead.
    const core::Vector2Short at = building.MapPosition().Value;
    if (building.IsBuilding()) return FindBorderPoint(builder, at, building.ObjectType().Value, 0);
    return SideTile(builder, at);
}

MovePoint BorderPointFindService::TryFindBorderPoint(const ecs::generated::GameEntity& builder,
                                                     core::Vector2Short building, data::EObjectType type,
                                                     std::int32_t) const {
    // Without a position there is nothing to measure from, so an empty MovePoint is returned
    // before the move type is looked up.
    if (!builder.HasMapPosition()) return {};
    return RingSearch(Area(building, type), builder.MapPosition().Value, MoveTypeOfBuilder(builder));
}

MovePoint BorderPointFindService::TryFindBorderPoint(const ecs::generated::GameEntity& builder,
                                                     const ecs::generated::GameEntity& building) const {
    if (!builder.HasMapPosition() || !building.HasMapPosition()) return {};
    const core::Vector2Short at = building.MapPosition().Value;
    if (building.IsBuilding())
        return RingSearch(Area(at, building.ObjectType().Value), builder.MapPosition().Value,
                          MoveTypeOfBuilder(builder));
    return SingleTileSearch(builder.MapPosition().Value, at, MoveTypeOfBuilder(builder));
}

MovePoint BorderPointFindService::TryFindBorderPointForSingleTileObject(const ecs::generated::GameEntity& builder,
                                                                        core::Vector2Short target) const {
    if (!builder.HasMapPosition()) return {};
    return SingleTileSearch(builder.MapPosition().Value, target, MoveTypeOfBuilder(builder));
}

MovePoint BorderPointFindService::RingSearch(core::RectPoints area, core::Vector2Short builder,
                                             data::EMoveType moveType) const {
    // The nearest tile is stored with found still false, so a failed search also returns a point.
    // Callers have to look at found before moving there.
    MovePoint result{false, NearestRingTile(area, builder)};
    if (_allowForMovingService.CanMove(moveType, result.point)) {
        result.found = true;
        return result;
    }
    // The four sides without the corners: below and above per column, then left and right per row.
    auto sides = core::ListPool<core::Vector2Short>::Instance().Obtain();
    const auto consider = [&](std::int32_t x, std::int32_t y) {
        const core::Vector2Short tile(x, y);
        // Tiles off the map drop out here too, because CanMove answers false for them; the loops
        // need no bounds checks of their own.
        if (_allowForMovingService.CanMove(moveType, tile)) sides->push_back(tile);
    };
    // For an area of 2 by 2 this loop offers four tiles and the next one four more. The corners
    // are left out of the fallback, although the first choice above may be a corner.
    for (std::int32_t x = area.xMin(); x <= area.xMax(); ++x) {
        consider(x, area.yMin() - 1);
        consider(x, area.yMax() + 1);
    }
    for (std::int32_t y = area.yMin(); y <= area.yMax(); ++y) {
        consider(area.xMin() - 1, y);
        consider(area.xMax() + 1, y);
    }
    // Must precede the pick, which needs at least one entry to index.
    if (sides->empty()) return result;
    // With three walkable sides the index is 0, 1 or 2, so the choice ignores how far each tile is
    // from the builder.
    result.point = (*sides)[static_cast<std::size_t>(_randomProvider.Range(static_cast<std::int32_t>(sides->size())))];
    result.found = true;
    return result;
}

MovePoint BorderPointFindService::SingleTileSearch(core::Vector2Short builder, core::Vector2Short target,
                                                   data::EMoveType moveType) const {
    // The same order as in RingSearch: the side facing the builder first, and a random one only if
    // that is refused.
    MovePoint result{false, SideTile(builder, target)};
    if (_allowForMovingService.CanMove(moveType, result.point)) {
        result.found = true;
        return result;
    }
    auto sides = core::ListPool<core::Vector2Short>::Instance().Obtain();
    // The refused first tile may turn up again among these neighbours, but the same test keeps it
    // out of the list.
    for (const core::Int2 direction : core::ConstantValues::DistributionDirections()) {
        const core::Vector2Short tile = target + direction;
        if (_allowForMovingService.CanMove(moveType, tile)) sides->push_back(tile);
    }
    // As in RingSearch, the result then keeps found false and the facing side as its point.
    if (sides->empty()) return result;
    result.point = (*sides)[static_cast<std::size_t>(_randomProvider.Range(static_cast<std::int32_t>(sides->size())))];
    result.found = true;
    return result;
}

}  // namespace Impls
}  // namespace terrarch::world::units
