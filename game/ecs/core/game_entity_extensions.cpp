// Game entity operations and the nearest-entity searches over the cached groups.
#include "game/ecs/core/game_entity_extensions.hpp"

namespace terrarch::ecs::core {

namespace GameEntityExtensions {

// Changes single components of a Game entity, keeps its Action in step with the work its brain
// holds, and searches group snapshots for the nearest entity. AddWork and ReplaceWork need a brain
// and drop the Action without one, while the two removal functions take the Action off first and
// then tell the brain, if there is one. The searches take a pooled list by value and pass its
// contents to the templates in GameEntityFindExtensions.
bool SafeRemoveTarget(GameEntity& entity) {
    if (!entity.HasTarget()) return false;
    entity.RemoveTarget();
    return true;
}

bool IsProgressComplete(const GameEntity& entity) {
    // Progress is finished at exactly 0; an entity that never had the component counts as finished
    // too.
    return !entity.HasProgress() || entity.Progress().Value == 0;
}

void ReplaceTaskIfNotEqual(GameEntity& entity, world::units::ETaskType task) {
    // An entity without a Task also goes on to ReplaceTask, so the value is read only after
    // HasTask.
    if (entity.HasTask() && entity.Task().Value == task) return;
    entity.ReplaceTask(task);
}

void ReplaceAnimationIfNotEqual(GameEntity& entity, std::string_view animation) {
    // Compares the text itself; the std::string is built only when the animation really changes.
    if (entity.HasCurrentAnimation() && entity.CurrentAnimation().Value == animation) return;
    entity.ReplaceCurrentAnimation(std::string(animation));
}

namespace {
/// The entity's brain, or nullptr: a unit may lose its Brain (death, a reset) while work still names it.
world::units::IBrain* BrainOf(GameEntity& entity) {
    return entity.HasBrain() ? entity.Brain().Value.get() : nullptr;
}
/// Without a brain no work can stand: the Action that would name one goes.
void DropAction(GameEntity& entity) {
    if (entity.HasAction()) entity.RemoveAction();
}
}  // namespace

world::units::IWork* AddWork(GameEntity& entity, world::units::IAction& action) {
    world::units::IBrain* brain = BrainOf(entity);
    if (!brain) {
        DropAction(entity);
        return nullptr;
    }
    // Action is set before the brain gets the work, so the entity already names the action when
    // AddWork runs.
    entity.AddAction(action.Type());
    return &brain->AddWork(action);
}

world::units::IWork* ReplaceWork(GameEntity& entity, world::units::IAction& action) {
    world::units::IBrain* brain = BrainOf(entity);
    if (!brain) {
        DropAction(entity);
        return nullptr;
    }
    // The old work is found through the Action still on the entity, so this must come before
    // ReplaceAction overwrites the type.
    if (entity.HasAction()) brain->RemoveWork(entity.Action().Value);
    entity.ReplaceAction(action.Type());
    return &brain->AddWork(action);
}

void RemoveWorkIfAction(GameEntity& entity, world::units::EActionType actionType) {
    if (!entity.HasAction() || entity.Action().Value != actionType) return;
    entity.RemoveAction();
    if (world::units::IBrain* brain = BrainOf(entity)) brain->RemoveWork(actionType);
}

void RemoveWork(GameEntity& entity) {
    if (!entity.HasAction()) return;
    // The type is copied out first, because the component cannot be read any more once
    // RemoveAction has run and the brain still needs the type.
    const world::units::EActionType actionType = entity.Action().Value;
    entity.RemoveAction();
    if (world::units::IBrain* brain = BrainOf(entity)) brain->RemoveWork(actionType);
}

void StopMove(GameEntity& entity) {
    entity.IsMovingToTile(false);
    entity.IsMovingToGameEntity(false);
    // The two end points are tested separately, since an entity may hold either one without the
    // other.
    if (entity.HasEndPoint()) entity.RemoveEndPoint();
    if (entity.HasMoveEndPoint()) entity.RemoveMoveEndPoint();
}

std::int32_t GetHungryValue(const GameEntity& entity) {
    if (!entity.HasMaxHunger() || !entity.HasHunger()) return 0;
    // The result is how much is missing: MaxHunger 100 and Hunger 30 give 70. It is not clamped,
    // so a Hunger above the maximum gives a negative number.
    return entity.MaxHunger().Value - entity.Hunger().Value;
}

bool AreFellowSettlers(const GameEntity& a, const GameEntity& b) {
    // Two entities without a settlement are not fellows; an entity with one is its own fellow.
    return a.HasInSettlement() && b.HasInSettlement() && a.InSettlement().Uid == b.InSettlement().Uid;
}

}  // namespace GameEntityExtensions

namespace GameUtilsGroupExtensions {

// The limit is exclusive: with maxDistance 5, an entity 3 tiles across and 4 up has squared
// distance 25, which is not below 25, and is passed over.
GameEntity* FindClosestEntity(GameEntityList list, terrarch::core::Vector2 position, float maxDistance) {
    return GameEntityFindExtensions::FindClosestEntity(list.List(), position, maxDistance);
}

// The list is a copy of the group's members, so a filter that makes entities enter or leave the
// group does not disturb the loop.
GameEntity* FindClosestEntity(GameEntityList list, terrarch::core::Vector2 position,
                              const EntityFilter& filter, float maxDistance) {
    return GameEntityFindExtensions::FindClosestEntity(list.List(), position, filter, maxDistance);
}

GameEntity* FindClosestBuildingEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                      float maxDistance) {
    return FindClosestEntity(utils.BuildingsGroup(), position, maxDistance);
}

// The group is matched on Building alone, so any further condition, such as not being Destroyed,
// has to come from the filter.
GameEntity* FindClosestBuildingEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                      const EntityFilter& filter, float maxDistance) {
    return FindClosestEntity(utils.BuildingsGroup(), position, filter, maxDistance);
}

GameEntity* FindClosestFromSettlementEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                            float maxDistance) {
    return FindClosestEntity(utils.FromSettlementGroup(), position, maxDistance);
}

// The group leaves out Destroyed and DestroyAfterTime members but not Dead ones; a caller that
// wants the living tests that in the filter.
GameEntity* FindClosestFromSettlementEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                            const EntityFilter& filter, float maxDistance) {
    return FindClosestEntity(utils.FromSettlementGroup(), position, filter, maxDistance);
}

}  // namespace GameUtilsGroupExtensions

}  // namespace terrarch::ecs::core
