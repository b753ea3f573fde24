// The unit AI systems.
#include "game/world/units/ai/unit_ai_systems.hpp"

#include "game/core/list_pool.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/units/life/animation_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using Entities = std::span<GameEntity* const>;

// Keeps units' effects, movement flags, animations, tiles and vision in step with changes to their
// components. Most systems here are reactive: a collector gathers entities by one component,
// Filter drops those that no longer qualify, and Execute handles the rest. The settlement bots and
// the two vision systems run on updates instead. Vision takes two steps: UnitVisionSystem requests
// an update for each unit that has sight, and UpdateVisionSystem lets the vision service do its
// work.
std::unique_ptr<engine::ecs::Collector> AddHungerEffectUnitSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Unit());
}

// A unit without a hunger maximum, or with a maximum of 0, never gets the Hunger effect from here.
bool AddHungerEffectUnitSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.HasMaxHunger() && entity.MaxHunger().Value > 0 && !entity.IsDestroyed() &&
           !entity.IsDead();
}

void AddHungerEffectUnitSystem::Execute(Entities entities) {
    for (GameEntity* entity : entities)
        effects_.AddEffect(entity->Uid().Value, data::EEffectType::Hunger);
}

std::unique_ptr<engine::ecs::Collector> MovingFlagsCleanSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Target());
}

// Does not ask for a Target, because an entity that has lost its target must still reach Execute
// to have both flags cleared.
bool MovingFlagsCleanSystem::Filter(GameEntity& entity) {
    return !entity.IsDestroyed();
}

void MovingFlagsCleanSystem::Execute(Entities entities) {
    for (GameEntity* entity : entities) {
        if (!entity->HasTarget()) {  // removed after it was collected
            entity->IsMovingToGameEntity(false);
            entity->IsMovingToTile(false);
            continue;
        }
        // Clears only the flag that contradicts the new target and sets none. A unit that was
        // following another and now aims at a tile loses IsMovingToGameEntity; a settlement target
        // leaves both flags as they are.
        switch (entity->Target().TargetType) {
            case ETargetType::Tile: entity->IsMovingToGameEntity(false); break;
            case ETargetType::GameEntity: entity->IsMovingToTile(false); break;
            case ETargetType::SettlementUid: break;
        }
    }
}

void SettlementBotSystem::Update() {
    executor_.Execute(contexts_.Contexts());
}

std::unique_ptr<engine::ecs::Collector> UnitBurningSystem::GetTrigger(GameCollectorFactory& factory) {
    // The tile's fire is looked at when a unit's map position is collected, not on every update.
    return factory.CreateCollector(GameMatcher::MapPosition());
}

bool UnitBurningSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.HasMapPosition() && !entity.IsDestroyed();
}

void UnitBurningSystem::Execute(Entities entities) {
    for (GameEntity* entity : entities) {
        const map::MapEntity tile = tiles_.GetEntityOrEmpty(entity->MapPosition().Value);
        // The empty entity stands for a position without a tile and must be ruled out before its
        // fire is read.
        if (tile == map::MapEntity::Empty || tile.Fire() == 0) continue;
        const ecs::core::Uid uid = entity->Uid().Value;
        // A unit crossing several burning tiles gets the effect once while it lasts, instead of
        // once per tile.
        if (!effects_.HasEffect(uid, data::EEffectType::Burning)) effects_.AddEffect(uid, data::EEffectType::Burning);
    }
}

std::unique_ptr<engine::ecs::Collector> UnitChangeTaskSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Task());
}

bool UnitChangeTaskSystem::Filter(GameEntity& entity) {
    // Swimming units and those whose brain is stopped keep their present animation when their task
    // changes. The brain's pointer is tested as well as the component, since it can be null.
    return entity.IsUnit() && !entity.IsSwimming() && entity.HasTask() && !entity.IsDead() && !entity.IsDestroyed() &&
           entity.HasBrain() && entity.Brain().Value && !entity.Brain().Value->IsStopped();
}

void UnitChangeTaskSystem::Execute(Entities entities) {
    for (GameEntity* entity : entities)
        animations_.UpdateAnimation(*entity);
}

std::unique_ptr<engine::ecs::Collector> UnitDeadSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}

bool UnitDeadSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.IsDead();
}

// Finds the units aiming at the dead one by its Uid, so the dead unit must still have it when this
// runs.
void UnitDeadSystem::DropTargetsNaming(GameEntity& dead) {
    // a copy: removing a target changes the index set under the walk
    auto naming = terrarch::core::ListPool<GameEntity*>::Instance().Obtain();
    for (GameEntity* entity : gameUtils_.GetEntitiesWithTarget(dead.Uid().Value))
        naming->push_back(entity);
    for (GameEntity* entity : naming.List()) {
        // a unit eating the body keeps eating
        if (entity->HasTarget() && entity->Target().TaskType != ETaskType::ConsumingFood) entity->RemoveTarget();
    }
}

void UnitDeadSystem::Execute(Entities entities) {
    for (GameEntity* dead : entities) {
        // The others' targets go first, then the dead unit's own task, movement, path, target and
        // cooldowns. The death strategies come last and so find a unit that has already stopped
        // acting.
        DropTargetsNaming(*dead);
        // Replaced only where a Task exists, so that a unit without one does not gain the
        // component by dying.
        if (dead->HasTask()) dead->ReplaceTask(ETaskType::None);
        ecs::core::GameEntityExtensions::StopMove(*dead);
        if (dead->HasPath()) dead->RemovePath();
        ecs::core::GameEntityExtensions::SafeRemoveTarget(*dead);
        cooldowns_.ClearEntityCooldowns(dead->Uid().Value);
        const data::EObjectType type = dead->ObjectType().Value;
        // The loop does not stop at the first match: each strategy registered for the type runs,
        // and a type without one gets only the cleanup above.
        for (IUnitDeathStrategy* strategy : deathStrategies_)
            if (strategy->Type() == type) strategy->Execute(*dead);
    }
}

std::unique_ptr<engine::ecs::Collector> UnitUpdateMapPositionSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::MapPosition());
}

bool UnitUpdateMapPositionSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.HasMapPosition() && !entity.IsDestroyed();
}

void UnitUpdateMapPositionSystem::Execute(Entities entities) {
    for (GameEntity* entity : entities)
        unitState_.TileChange(*entity, entity->MapPosition().Value);
}

void UnitVisionSystem::UpdateInterval() {
    auto units = gameUtils_.UnitsOnMapGroup();
    // Only asks for the update. The Uid is tested first because the request is made by Uid and not
    // by entity.
    for (GameEntity* unit : units.List())
        if (unit->HasVision() && unit->HasUid() && !unit->IsDestroyed()) vision_.RequestUpdate(unit->Uid().Value);
}

void UpdateVisionSystem::Update() {
    vision_.Update();
}

}  // namespace terrarch::world::units
