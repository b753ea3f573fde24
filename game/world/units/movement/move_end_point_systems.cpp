// The three end-point systems and the to-entity rule.
#include "game/world/units/movement/move_end_point_systems.hpp"

#include <cstdlib>

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"

namespace terrarch::world::units {

namespace {

// Every frame the shared Update loop walks the units on the map, lets the derived system's Filter
// choose its own, and stores what GetEndPoint returns as MoveEndPoint, or removes an old one when
// there is no answer. A unit that Filter rejects is left untouched, so a system does not clear the
// result of another one for units it does not handle. A free point is taken over as it is and a
// tile is looked up by uid. A target entity goes through the border search if it is a building,
// else through a meeting check and a probe of its four neighbours.
constexpr float kMeetingDistanceSqr = 1.1f;  // within this a chasing unit waits for the other

float SqrDistance(core::Vector2Int a, core::Vector2Short b) {
    const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
    const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
    return dx * dx + dy * dy;
}

float SqrDistance(core::Vector2Int a, core::Vector2Int b) {
    const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
    const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
    return dx * dx + dy * dy;
}

core::Vector2 ToPoint(core::Vector2Short v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Guards the front() calls in GetEndPoint, which are undefined on an empty vector.
bool HasSteps(const ecs::generated::GameEntity& e) {
    return e.HasPath() && e.Path().Path != nullptr && !e.Path().Path->empty();
}

template <std::size_t N>
int IndexOf(const std::array<core::Int2, N>& table, core::Int2 d) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == d) return static_cast<int>(i);
    return -1;
}

}  // namespace

void ACalculateEndPointSystem::Update() {
    auto units = gameUtils_.UnitsOnMapGroup();
    for (ecs::generated::GameEntity* unit : units.List()) {
        if (!Filter(*unit)) continue;
        const std::optional<core::Vector2> point = GetEndPoint(*unit);
        if (point) {
            unit->ReplaceMoveEndPoint(*point);
        } else if (unit->HasMoveEndPoint()) {
            unit->RemoveMoveEndPoint();
        }
    }
}

bool CalculateEndPointToEndPointSystem::Filter(ecs::generated::GameEntity& entity) {
    return entity.HasSpeed() && entity.HasEndPoint();
}

std::optional<core::Vector2> CalculateEndPointToEndPointSystem::GetEndPoint(ecs::generated::GameEntity& entity) {
    return entity.EndPoint().Value;
}

bool CalculateEndPointToGameEntitySystem::Filter(ecs::generated::GameEntity& entity) {
    return entity.HasSpeed() && entity.HasTarget() && entity.IsMovingToGameEntity();
}

std::optional<core::Vector2> CalculateEndPointToGameEntitySystem::GetEndPoint(ecs::generated::GameEntity& unit) {
    const ecs::core::EntityLookup lookup = gameUtils_.GetTargetEntity(unit);
    if (!lookup.ok) return std::nullopt;
    ecs::generated::GameEntity& target = *lookup.entity;
    if (target.IsBuilding()) {
        const MovePoint border = borderPointFindService_.TryFindBorderPoint(unit, target);
        // A failed search still carries a point, so only `found` tells whether it may be used.
        if (!border.found) return std::nullopt;
        return ToPoint(border.point);
    }
    if (!unit.HasMapPosition() || !target.HasMapPosition()) return std::nullopt;
    const core::Vector2Short p = unit.MapPosition().Value;
    const core::Vector2Short t = target.MapPosition().Value;

    // Two units chasing each other: the one the other's path already reaches waits for it.
    if (target.HasTarget() && unit.HasUid() && target.Target().Uid == unit.Uid().Value &&
        target.HasMoveEndPoint() && HasSteps(target) && HasSteps(unit)) {
        // Paths are stored with the next step last, so front() is the far end of each path.
        const core::Vector2Int a = target.Path().Path->front();
        const core::Vector2Int b = unit.Path().Path->front();
        // 1.1 admits the same tile (0) and a straight neighbour (1), not a diagonal one (2).
        // Having no point removes this unit's MoveEndPoint, and the HasMoveEndPoint test above
        // then fails for the other unit, so the two do not both stop to wait.
        if (SqrDistance(a, p) < kMeetingDistanceSqr) return std::nullopt;
        // Both paths end side by side: the unit keeps its present goal instead of aiming anew at a
        // target that moves.
        if (SqrDistance(a, b) < kMeetingDistanceSqr) return core::Vector2{static_cast<float>(b.x), static_cast<float>(b.y)};
    }

    const core::Vector2Short d =
        core::Vector2Short::RoundToInt((p - t).normalized(), core::MidpointRounding::AwayFromZero);
    const core::Int2 step{d.x, d.y};
    // Both tables run in the same rotation, so a diagonal's index is also valid in Directions and
    // picks one of its two sides: (1, 1) has index 0, which is (0, 1) there.
    const int i0 = std::abs(step.x) == 1 && std::abs(step.y) == 1 ? IndexOf(DiagonalDirections, step)
                                                                  : IndexOf(Directions, step);
    if (i0 < 0) return std::nullopt;
    // Adding 3 steps backwards without a negative index. For a target at (5, 5) and a unit at (2,
    // 5) the search starts at index 1 and tries (4, 5), (5, 6), (6, 5), (5, 4).
    const int turn = t.x < p.x ? 1 : 3;  // +1 or −1 modulo 4
    int i = i0;
    do {
        const core::Vector2Short candidate = t + Directions[static_cast<std::size_t>(i)];
        if (allowForMovingService_.CanMove(unit.ObjectType().Value, candidate)) return ToPoint(candidate);
        i = (i + turn) % 4;
    } while (i != i0);
    return std::nullopt;
}

bool CalculateEndPointToTileSystem::Filter(ecs::generated::GameEntity& entity) {
    return entity.HasSpeed() && entity.HasTarget() && entity.IsMovingToTile();
}

std::optional<core::Vector2> CalculateEndPointToTileSystem::GetEndPoint(ecs::generated::GameEntity& entity) {
    const map::MapEntity tile = map_.GetEntityWithUid(entity.Target().Uid);
    if (tile == map::MapEntity::Empty) return std::nullopt;
    return ToPoint(tile.TilePosition());
}

}  // namespace terrarch::world::units
