// The moving and navigation tasks.
#include "game/world/units/tasks/moving_tasks.hpp"

#include <cmath>
#include <cstddef>

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/brush_database.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/movement/move_service.hpp"

namespace terrarch::world::units {

namespace {

using core::Vector2;
using ecs::core::GameEntityExtensions::ReplaceTaskIfNotEqual;

// A tile's coordinates are used as its world position with no half-tile offset, so tile (3, 7)
// becomes (3.0, 7.0). The end points made from tiles below all go through here, which keeps them
// on the same convention.
Vector2 ToWorld(core::Vector2Short tile) {
    return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

// Skips the square root, so the result must be compared with squared thresholds.
float SqrLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

// Reports Success even when the unit was already walking, so a tree can run it repeatedly.
ETaskStatus StartMovingTask::OnUpdate(GameEntity& entity) {
    ReplaceTaskIfNotEqual(entity, ETaskType::Walking);
    return ETaskStatus::Success;
}

ETaskStatus StartMovingToGameEntityTask::OnUpdate(GameEntity& entity) {
    // The flag is set before Task changes, so the unit is already marked as following when it
    // becomes Walking. The qualified call below bypasses virtual dispatch; an unqualified OnUpdate
    // would call this method again without end.
    entity.IsMovingToGameEntity(true);
    return StartMovingTask::OnUpdate(entity);
}

ETaskStatus StopMoveTask::OnUpdate(GameEntity& entity) {
    ecs::core::GameEntityExtensions::StopMove(entity);
    return ETaskStatus::Success;
}

bool HasEndPointConditionTask::Condition(GameEntity& entity) {
    return entity.HasEndPoint();
}

bool CloseToEndPointConditionTask::Condition(GameEntity& entity) {
    // A missing component counts as not having arrived, and the check also keeps the reads below
    // from touching an absent one.
    if (!entity.HasMoveEndPoint() || !entity.HasPosition()) return false;
    // The limit is about 0.003 units of real distance: 0.003 away gives 0.000009 and passes, 0.004
    // gives 0.000016 and does not.
    return SqrLength(entity.MoveEndPoint().Value - entity.Position().Value) < kCloseSqrDistance;
}

ETaskStatus AssignTargetGameEntityAsEndPointTask::OnUpdate(GameEntity& entity) {
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    // The ok flag is tested first, so the entity pointer is used only after a successful lookup.
    // On Failure an earlier EndPoint stays as it was.
    if (!target.ok || !target.entity->HasPosition()) return ETaskStatus::Failure;
    entity.ReplaceEndPoint(target.entity->Position().Value);
    return ETaskStatus::Success;
}

ETaskStatus AssignEndPointFromTileTargetTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    // The Target may hold the uid of something other than a tile, since its type is not checked
    // here; the Empty result is what catches a uid the map cannot resolve.
    const map::MapEntity tile = map_.GetEntityWithUid(entity.Target().Uid);
    if (tile == map::MapEntity::Empty) return ETaskStatus::Failure;  // the uid names no tile (any more)
    entity.ReplaceEndPoint(ToWorld(tile.TilePosition()));
    return ETaskStatus::Success;
}

ETaskStatus AssignEndPointForPlannedBuildingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasPlanedBuilding()) return ETaskStatus::Failure;
    const auto& planned = entity.PlanedBuilding();
    const MovePoint point =
        borderPoints_.TryFindBorderPoint(entity, planned.Position, planned.BuildingType, planned.Level);
    // The point is meaningful only when found is set. Returning here keeps a default tile from
    // becoming the destination.
    if (!point.found) return ETaskStatus::Failure;
    entity.ReplaceEndPoint(ToWorld(point.point));
    return ETaskStatus::Success;
}

ETaskStatus AssignBorderEndPointForMovingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) {
        engine::app::Log::Debug("[AssignBorderEndPointForMovingTask] {}", entity.Uid().Value);
        return ETaskStatus::Failure;
    }
    const auto& target = entity.Target();
    MovePoint point;
    // The type selects the lookup: GameEntity uids go to the game utilities, and any other target
    // type is treated as a tile of the map. A new target type would therefore fall into the tile
    // branch.
    if (target.TargetType == ETargetType::GameEntity) {
        const GameEntity* building = gameUtils_.GetEntityWithUid(target.Uid);
        if (building == nullptr) return ETaskStatus::Failure;
        point = borderPoints_.TryFindBorderPoint(entity, *building);
    } else {
        const map::MapEntity tile = map_.GetEntityWithUid(target.Uid);
        if (tile == map::MapEntity::Empty) return ETaskStatus::Failure;
        point = borderPoints_.TryFindBorderPointForSingleTileObject(entity, tile.TilePosition());
    }
    if (!point.found) return ETaskStatus::Failure;
    entity.ReplaceEndPoint(ToWorld(point.point));
    return ETaskStatus::Success;
}

// The shared half of the wander tasks: the subclass supplies the point through FindPoint, and this
// method stores it. It writes Target, not EndPoint, so a further step must turn the tile into a
// destination.
ETaskStatus AChooseWanderPointTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasMapPosition()) return ETaskStatus::Failure;
    const MovePoint point = FindPoint(entity);
    if (!point.found) return ETaskStatus::Failure;
    // Replaces whatever target the unit had. The tile is looked up only after found was checked,
    // and its uid is what AssignEndPointFromTileTargetTask later resolves.
    entity.ReplaceTarget(tiles_.GetEntity(point.point).Uid(), ETaskType::Walking, ETargetType::Tile);
    return ETaskStatus::Success;
}

MovePoint ChooseWanderPointTask::FindPoint(const GameEntity& entity) {
    return moveService_.TryFindPointForWander(entity, RADIUS);
}

MovePoint ChooseFarWanderPointTask::FindPoint(const GameEntity& entity) {
    return moveService_.TryFindPointForWander(entity, MIN_DISTANCE, MAX_DISTANCE);
}

ETaskStatus ChoosePointInSettlementTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasInSettlement() || !entity.HasObjectType()) return ETaskStatus::Failure;
    const ecs::generated::SettlementEntity* settlement =
        settlementUtils_.GetEntityWithUid(entity.InSettlement().Uid);
    // The order matters: each test guards the next one, from the settlement itself to its Grid
    // component to the pointer inside it, which is dereferenced below.
    if (settlement == nullptr || !settlement->HasGrid() || settlement->Grid().Value == nullptr)
        return ETaskStatus::Failure;
    const std::optional<core::Vector2Short> point = gridService_.GetRandomPoint(*settlement->Grid().Value);
    if (!point) return ETaskStatus::Failure;
    // one draw only: a point off the map or on forbidden ground fails this call
    if (!tiles_.MapRect().Contains(*point) || !allowForMoving_.CanMove(entity.ObjectType().Value, *point))
        return ETaskStatus::Failure;
    entity.ReplaceTarget(tiles_.GetEntity(*point).Uid(), ETaskType::Walking, ETargetType::Tile);
    return ETaskStatus::Success;
}

ETaskStatus AssignEndPointNearOwnerTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasOwner() || !entity.HasObjectType()) return ETaskStatus::Failure;
    const GameEntity* owner = gameUtils_.GetEntityWithUid(entity.Owner().Uid);
    if (owner == nullptr || !owner->HasPosition()) return ETaskStatus::Failure;
    auto tiles = core::ListPool<core::Vector2Short>::Instance().Obtain();
    mapMath_.GetTilePositions(owner->Position().Value, brushes_.GetBrush(BRUSH, BRUSH_SIZE), tiles.List());
    // This refers to the list held by the pooled handle, so it must not be used beyond that
    // handle's lifetime.
    std::vector<core::Vector2Short>& list = tiles.List();
    // each covered tile is drawn at most once
    while (!list.empty()) {
        // The loop condition guarantees a size of at least 1, and the draw must stay below that
        // size because it indexes the list directly.
        const auto index = static_cast<std::size_t>(random_.Range(static_cast<std::int32_t>(list.size())));
        // Copied by value, so the tile does not depend on the list element that may be erased
        // below.
        const core::Vector2Short tile = list[index];
        if (allowForMoving_.CanMove(entity.ObjectType().Value, tile)) {
            entity.ReplaceEndPoint(ToWorld(tile));
            return ETaskStatus::Success;
        }
        // Removing the rejected tile makes the loop end. With tiles A, B and C and B drawn and
        // blocked, the next draw is between A and C; after three rejections the list is empty and
        // the task fails.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return ETaskStatus::Failure;
}

ETaskStatus GetFleeEndPointTask::OnUpdate(GameEntity& entity) {
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok || !entity.HasPosition() || !target.entity->HasPosition()) return ETaskStatus::Failure;
    const Vector2 position = entity.Position().Value;
    // Points from the target to the unit, so adding it to the unit's position leads away from the
    // target.
    Vector2 direction = position - target.entity->Position().Value;
    // The threshold is squared, about 0.22 units: a gap of 0.2 gives 0.04 and takes a random
    // direction, while 0.3 gives 0.09 and keeps the real one. This avoids fleeing along a
    // direction that is mostly noise.
    if (SqrLength(direction) < SAME_SPOT_SQR_DISTANCE) direction = random_.GetVector2();
    const float length = std::sqrt(SqrLength(direction));
    // a zero direction (a draw at the circle's centre) leaves the end point on the unit
    const Vector2 away = length > 0.0f ? direction * (FLEE_DISTANCE / length) : Vector2{};
    // The sum is not rounded to a tile, so unlike the tile-based end points this one can have
    // fractional coordinates.
    entity.ReplaceEndPoint(position + away);
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
