// The finding and targeting tasks.
#include "game/world/units/tasks/targeting_tasks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "game/core/list_pool.hpp"
#include "game/core/spatial_extensions.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/units/ai/action_helping_services.hpp"

namespace terrarch::world::units {

namespace {

using ecs::core::Uid;
using ecs::core::GameEntityFindExtensions::FindClosestEntity;
using map::EVisibleObjectGroup;

/// Sees everything however far: the largest float squares to infinity.
constexpr float kUnlimited = std::numeric_limits<float>::max();

/// The closest object of the unit's vision set within `maxDistance` that `filter` accepts; nullptr also
/// for a unit that has no vision or no Position.
template <typename Filter>
GameEntity* FindClosestSeen(const GameEntity& unit, EVisibleObjectGroup group, Filter&& filter,
                            float maxDistance) {
    // The presence tests come first because the component reads below rely on them.
    if (!unit.HasVision() || unit.Vision().Value == nullptr || !unit.HasPosition()) return nullptr;
    return FindClosestEntity(unit.Vision().Value->GetGroup(group), unit.Position().Value,
                             std::forward<Filter>(filter), maxDistance);
}

// A unit without RangeView gets a reach of 0, not kUnlimited, so a missing component never widens
// a search.
float RangeViewOf(const GameEntity& unit) {
    return unit.HasRangeView() ? static_cast<float>(unit.RangeView().Value) : 0.0f;
}

// The race is optional: a candidate without one counts as not human.
bool IsHuman(const GameEntity& candidate) {
    return candidate.HasRace() && candidate.Race().Value == data::ERaceType::Human;
}

/// Target = (found, Attacking, GameEntity): Success; nothing found: Failure.
ETaskStatus AttackFound(GameEntity& unit, const GameEntity* found) {
    if (found == nullptr) return ETaskStatus::Failure;
    // Target stores the uid, not the pointer, so the condition tasks look the entity up again and
    // can notice that it is gone.
    unit.ReplaceTarget(found->Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

/// False only when `p` is out of reach of every point of the rectangle, its nearest one included, by a
/// margin larger than the rounding of both distances: the border point the reach is measured to lies in
/// the rectangle (up to that rounding), so it is out of reach too, and the square roots and divisions
/// that find it are spared. With coordinates within ±4096 the two computed distances differ from the true
/// ones by less than 0.01; the margin is 0.02 (squared: (r + m)² ≤ r²(1 + m) + m + m²). Anything larger,
/// a negative size or a value that is not finite answers true and takes the full test.
bool MayReach(const core::Rect& rect, core::Vector2 p, float reachSqr) {
    constexpr float kLimit = 4096.0f;
    constexpr float kMargin = 0.02f;
    // NaN fails these comparisons, so it ends in the full test as well. The size checks also
    // protect the clamps below, since std::clamp needs its low bound not to exceed its high one.
    const bool plain = std::abs(p.x) <= kLimit && std::abs(p.y) <= kLimit && std::abs(rect.x) <= kLimit &&
                       std::abs(rect.y) <= kLimit && rect.width >= 0.0f && rect.width <= kLimit &&
                       rect.height >= 0.0f && rect.height <= kLimit;
    if (!plain) return true;
    // Clamping gives the nearest point of the filled rectangle, so dx and dy are 0 for a point
    // inside. With x and y from 10 to 12 and p = (15, 11), dx is 3 and dy is 0.
    const float dx = p.x - std::clamp(p.x, rect.x, rect.xMax());
    const float dy = p.y - std::clamp(p.y, rect.y, rect.yMax());
    // For that squared distance of 9, a reachSqr of 4 gives a limit of 4.1004 and answers false,
    // while a reachSqr of 9 gives 9.2004 and answers true. The comparison is negated so that a NaN
    // reachSqr answers true too.
    return !(dx * dx + dy * dy > reachSqr * (1.0f + kMargin) + kMargin + kMargin * kMargin);
}

/// The settlement a unit belongs to, Empty for none.
Uid SettlementOf(const GameEntity& unit) {
    return unit.HasInSettlement() ? unit.InSettlement().Uid : Uid::Empty;
}

}  // namespace

// The shared search of the derived finders: they supply the vision group, the filter and, if the
// defaults do not suit, the task and target types. Target is written after the search has ended,
// so Filter still sees the unit's old one.
ETaskStatus AFindTargetInRangeTask::OnUpdate(GameEntity& entity) {
    GameEntity* found = FindClosestSeen(
        entity, VisibleObjectGroup(), [this](GameEntity& candidate) { return Filter(candidate); },
        RangeViewOf(entity));
    if (found == nullptr) return ETaskStatus::Failure;
    entity.ReplaceTarget(found->Uid().Value, TaskType(), TargetType());
    return ETaskStatus::Success;
}

// The race is read from the building itself, so a building without Race is passed over.
bool FindClosestHumanBuildingTask::Filter(GameEntity& candidate) {
    return candidate.IsBuilding() && IsHuman(candidate);
}

bool FindClosestHumanTask::Filter(GameEntity& candidate) {
    return candidate.IsUnit() && IsHuman(candidate);
}

bool FindClosestMeatEntityTask::Filter(GameEntity& candidate) {
    // A candidate without a type or level is skipped quietly; the throw below is kept for a level
    // that its type does not define.
    if (!candidate.HasObjectType() || !candidate.HasLevel()) return false;
    const data::ObjectParametersVo& parameters = objectParameters_.Get(candidate.ObjectType().Value);
    const auto level = static_cast<std::size_t>(candidate.Level().Index);
    // With three levels, indices 0 to 2 pass, while 3 and -1 throw. The exception leaves the whole
    // search, so no Target is written.
    if (candidate.Level().Index < 0 || level >= parameters.levelParameters.size())
        throw std::out_of_range(fmt::format("[FindClosestMeatEntityTask] {} has no level {}",
                                            data::EnumName(candidate.ObjectType().Value),
                                            candidate.Level().Index));
    return parameters.levelParameters[level].objectItem == data::EItemType::Meat;
}

ETaskStatus FindPredatorTask::OnUpdate(GameEntity& entity) {
    // Filter receives just the candidate, so the hunter reaches it through this member. It must be
    // set before the base search starts and is cleared afterwards, so that no pointer to the unit
    // outlives the call.
    hunter_ = &entity;
    const ETaskStatus status = AFindTargetInRangeTask::OnUpdate(entity);
    hunter_ = nullptr;
    return status;
}

bool FindPredatorTask::Filter(GameEntity& candidate) {
    // people are predators too: a warrior's own settlers are no prey of it
    if (hunter_ && ecs::core::GameEntityExtensions::AreFellowSettlers(*hunter_, candidate)) return false;
    // The attacker limit is asked last, for live predators alone.
    return !candidate.IsDead() && candidate.IsPredator() && gameUtils_.CanAttackTarget(candidate);
}

bool FindTargetForAcidSlimeTask::Filter(GameEntity& candidate) {
    // A candidate without ObjectType is accepted, since it cannot be an acid golem.
    return !candidate.HasObjectType() || candidate.ObjectType().Value != data::EObjectType::GolemAcid;
}

bool FindTargetForZombieTask::Filter(GameEntity& candidate) {
    // A human with 8 attackers is still accepted, one with 9 is not. The count is not asked for
    // other candidates.
    return IsHuman(candidate) && gameUtils_.GetEnemiesCount(candidate) < MAX_ATTACKERS;
}

ETaskStatus FindClosestEnemyNotAnimalTask::OnUpdate(GameEntity& entity) {
    // Without a type of its own the unit has nothing to compare the candidates with, so it fails
    // before searching.
    if (!entity.HasObjectType()) return ETaskStatus::Failure;
    const data::EObjectType own = entity.ObjectType().Value;
    GameEntity* found = FindClosestSeen(
        entity, EVisibleObjectGroup::Units,
        [own](GameEntity& candidate) {
            // Both types must be present: a candidate that lacks one is refused, unlike in the
            // acid slime's filter.
            return candidate.HasUnitType() && candidate.UnitType().Value != data::EUnitType::Animal &&
                   candidate.HasObjectType() && candidate.ObjectType().Value != own;
        },
        RangeViewOf(entity));
    return AttackFound(entity, found);
}

ETaskStatus FindEnemySettlerTask::OnUpdate(GameEntity& entity) {
    const Uid settlement = SettlementOf(entity);
    GameEntity* found = FindClosestSeen(
        entity, EVisibleObjectGroup::Units,
        [this, settlement](GameEntity& candidate) {
            // InSettlement is required, not just different: a unit that belongs to no settlement
            // is never chosen, even by a unit that has none itself.
            return !candidate.IsDead() && candidate.HasInSettlement() &&
                   candidate.InSettlement().Uid != settlement && gameUtils_.CanAttackTarget(candidate);
        },
        RangeViewOf(entity));
    return AttackFound(entity, found);
}

ETaskStatus FindEnemyBuildingTask::OnUpdate(GameEntity& entity) {
    const Uid settlement = SettlementOf(entity);
    GameEntity* found = FindClosestSeen(
        entity, EVisibleObjectGroup::Buildings,
        [this, settlement](GameEntity& candidate) {
            // The service decides what an enemy building is; it is handed Empty when the unit has
            // no settlement.
            return attackHelping_.IsEnemyBuilding(settlement, candidate);
        },
        RangeViewOf(entity));
    return AttackFound(entity, found);
}

ETaskStatus FindFoodTask::OnUpdate(GameEntity& entity) {
    return consumeFood_.FindFood(entity) ? ETaskStatus::Success : ETaskStatus::Failure;
}

ETaskStatus TargetNearestUnitActionTask::OnUpdate(GameEntity& entity) {
    // RangeView is not read here, so the vision set alone bounds the search, and a unit without
    // RangeView can still find a target.
    GameEntity* found = FindClosestSeen(
        entity, EVisibleObjectGroup::Units, [](GameEntity& candidate) { return !candidate.IsDead(); },
        kUnlimited);
    return AttackFound(entity, found);
}

ETaskStatus AssignClosestEnemyAsTargetTask::OnUpdate(GameEntity& entity) {
    // This task searches its own list instead of going through FindClosestSeen, so it needs the
    // same guard before it reads the vision and the position.
    if (!entity.HasVision() || entity.Vision().Value == nullptr || !entity.HasPosition())
        return ETaskStatus::Failure;
    // The pooled handle must stay in scope until the search below is done, because the list is
    // reached through it.
    auto enemies = core::ListPool<GameEntity*>::Instance().Obtain();
    ecs::core::GameEntityFindExtensions::GetEnemies(
        entity, enemies.List(), entity.Vision().Value->GetGroup(EVisibleObjectGroup::Units));
    const GameEntity* found = FindClosestEntity(enemies.List(), entity.Position().Value, kUnlimited);
    if (found == nullptr) return ETaskStatus::Failure;
    // walk up to the attacker first: a later task decides to attack
    entity.ReplaceTarget(found->Uid().Value, ETaskType::Walking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

ETaskStatus AssignTargetAsSubordinateTargetTask::OnUpdate(GameEntity& entity) {
    std::optional<Uid> attacked;
    // The order of the owner's list decides, not distance: the loop stops at the first subordinate
    // whose target is an attack. If the second and third are attacking, the second one's target is
    // taken.
    for (const GameEntity* subordinate : gameUtils_.GetEntitiesWithOwner(entity.Uid().Value)) {
        if (subordinate->HasTarget() && subordinate->Target().TaskType == ETaskType::Attacking) {
            attacked = subordinate->Target().Uid;
            break;
        }
    }
    if (!attacked) return ETaskStatus::Failure;
    entity.ReplaceTarget(*attacked, ETaskType::Attacking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

// The group is formed by the units that share this unit's owner, so a unit without an owner has no
// group and fails.
ETaskStatus AssignTargetAsGroupMemberTargetTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasOwner()) return ETaskStatus::Failure;
    std::optional<Uid> aimed;
    for (const GameEntity* member : gameUtils_.GetEntitiesWithOwner(entity.Owner().Uid)) {
        // The test is the reverse of the one for owners: a Walking target, such as
        // AssignClosestEnemyAsTargetTask writes, is picked up here and becomes an attack. If the
        // members are Attacking, without a target and Walking, the third one's target is copied.
        if (member->HasTarget() && member->Target().TaskType != ETaskType::Attacking) {
            aimed = member->Target().Uid;
            break;
        }
    }
    if (!aimed) return ETaskStatus::Failure;
    entity.ReplaceTarget(*aimed, ETaskType::Attacking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

ETaskStatus AssignTargetToClearForPlannedBuildingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasPlanedBuilding()) return ETaskStatus::Failure;
    const auto& planned = entity.PlanedBuilding();
    // The area follows from the planned position, type and level, so nothing needs to be built
    // there yet. One object is taken per run; clearing several takes repeated runs.
    const std::optional<Uid> object = placedOnTile_.TryGetFirstStaticObject(
        placement_.GetRect(planned.Position, planned.BuildingType, planned.Level));
    // Failure also covers an area that is already free, not just a unit without a plan.
    if (!object) return ETaskStatus::Failure;
    entity.ReplaceTarget(*object, ETaskType::Harvesting, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

ETaskStatus RemoveTargetTask::OnUpdate(GameEntity& entity) {
    ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
    return ETaskStatus::Success;
}

bool HasTargetConditionTask::Condition(GameEntity& entity) {
    return entity.HasTarget();
}

bool IsTargetGameEntityConditionTask::Condition(GameEntity& entity) {
    return entity.HasTarget() && entity.Target().TargetType == ETargetType::GameEntity;
}

bool IsTargetTileConditionTask::Condition(GameEntity& entity) {
    return entity.HasTarget() && entity.Target().TargetType == ETargetType::Tile;
}

bool IsTargetUnitConditionTask::Condition(GameEntity& entity) {
    // The target type is tested before the lookup, so a tile target never reaches it.
    return entity.HasTarget() && entity.Target().TargetType == ETargetType::GameEntity &&
           gameUtils_.GetUnitEntity(entity.Target().Uid).ok;
}

bool IsTargetAliveConditionTask::Condition(GameEntity& entity) {
    if (!entity.HasTarget()) return false;
    // This looks up the bare uid instead of using GetAliveTargetEntity, so a live target hidden
    // inside another object counts as alive here, while TargetIsDeadConditionTask reports it as
    // dead. The two are not exact opposites.
    const GameEntity* target = gameUtils_.GetEntityWithUid(entity.Target().Uid);
    return target != nullptr && !target->IsDead();
}

bool IsTargetTypeAttackingConditionTask::Condition(GameEntity& entity) {
    return entity.HasTarget() && entity.Target().TaskType == ETaskType::Attacking;
}

bool GameEntityTargetIsExistConditionTask::Condition(GameEntity& entity) {
    return gameUtils_.GetTargetEntity(entity).ok;
}

bool TargetIsDeadConditionTask::Condition(GameEntity& entity) {
    return !gameUtils_.GetAliveTargetEntity(entity).ok;
}

bool TargetInAttackDistanceConditionTask::Condition(GameEntity& entity) {
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok) {
        // This condition changes state: tasks that run after it find no Target on the unit.
        ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
        return false;
    }
    // A unit that lacks one of these components answers false but keeps its Target, since the
    // target itself is still valid.
    if (!entity.HasPosition() || !entity.HasObjectType() || !entity.HasLevel()) return false;
    const core::Rect rect = rects_.GetEntityRect(*target.entity);
    const core::Vector2 p = entity.Position().Value;
    // The inside test must come before the border test: in the middle of a 10 by 10 area the
    // border is 5 away, and a squared reach of 4 would wrongly refuse. The upper edges are
    // excluded: with x = 10 and width 2, 10 is inside and 12 is not.
    if (p.x >= rect.x && p.x < rect.xMax() && p.y >= rect.y && p.y < rect.yMax()) return true;
    // The reach comes from the attacker's type and level, not from the target's.
    const data::CombatLevelSettings settings = combat_.Get(entity.ObjectType().Value, entity.Level().Index);
    // A false answer here is final, while true still needs the exact distance below.
    if (!MayReach(rect, p, settings.distanceSqr)) return false;
    const core::Vector2 border = core::RectExtension::GetClosestPointOnRectBorder(rect, p);
    const core::Vector2 d = p - border;
    // Both sides are squared, so no root is needed, and the limit itself counts as in reach. With
    // a distanceSqr of 4, an offset of (2, 0) gives 4 and passes, while (2, 1) gives 5 and fails.
    return settings.distanceSqr >= d.x * d.x + d.y * d.y;
}

}  // namespace terrarch::world::units
