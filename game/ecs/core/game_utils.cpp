// GameUtils: object creation, group snapshots, target lookups and attacker counts of the Game context.
#include "game/ecs/core/game_utils.hpp"

#include "game/core/spatial_extensions.hpp"
#include "game/ecs/core/uid_generator.hpp"

namespace terrarch::ecs::core::Impls {

using generated::GameEntity;
using generated::GameMatcher;
using world::units::ETargetType;
using world::units::ETaskType;

// Creates Game entities, hands out snapshots of groups fetched once here, resolves targets and
// counts units on the map by type. The constructor first counts the units already present, then
// subscribes to the typed units group so that each entry or exit moves one counter. The creation
// functions build on CreateObject and set the kind flag last, so an entity enters the group of its
// kind with its identity, type and position in place. Target and attacker queries go through the
// context's indices instead of walking all entities.
GameUtils::GameUtils(generated::GameContext& game)
    : game_(game),
      unitOnMapGroup_(
          game.GetGroup(GameMatcher::AllOf({GameMatcher::Unit()})
                            .NoneOf({GameMatcher::Inside(), GameMatcher::Dead(), GameMatcher::Destroyed()}))),
      plantsGroup_(game.GetGroup(GameMatcher::Plant())),
      buildingsGroup_(game.GetGroup(GameMatcher::Building())),
      fromSettlementGroup_(
          game.GetGroup(GameMatcher::AllOf({GameMatcher::InSettlement()})
                            .NoneOf({GameMatcher::DestroyAfterTime(), GameMatcher::Destroyed()}))),
      damagedGroup_(game.GetGroup(GameMatcher::Damaged())),
      pathGroup_(game.GetGroup(GameMatcher::Path())),
      growingGroup_(game.GetGroup(GameMatcher::Growing())),
      deadGroup_(game.GetGroup(GameMatcher::Dead())),
      brainGroup_(game.GetGroup(GameMatcher::Brain())),
      visionGroup_(game.GetGroup(GameMatcher::Vision())),
      moveEndPointGroup_(game.GetGroup(GameMatcher::MoveEndPoint())),
      destroyAfterTimeGroup_(game.GetGroup(GameMatcher::DestroyAfterTime())),
      destroyedGroup_(game.GetGroup(GameMatcher::Destroyed())),
      typedUnitsOnMapGroup_(game.GetGroup(
          GameMatcher::AllOf({GameMatcher::Unit(), GameMatcher::ObjectType()})
              .NoneOf({GameMatcher::Inside(), GameMatcher::Dead(), GameMatcher::Destroyed()}))) {
    // Units that joined before the subscriptions below raise no event here, so they are counted by
    // hand. Index -1 matches no component, which makes CountUnitOnMap read the type from the
    // entity.
    for (engine::ecs::Entity* unit : typedUnitsOnMapGroup_.Entities())
        CountUnitOnMap(*unit, -1, nullptr, 1);
    // The handlers keep this, so the object must stay at its address while they are connected.
    unitEntered_ = typedUnitsOnMapGroup_.OnEntityAdded().Add(
        [this](engine::ecs::GroupBase&, engine::ecs::Entity& entity, int index, engine::ecs::IComponent* component) {
            CountUnitOnMap(entity, index, component, 1);
        });
    // a replaced type leaves with the previous object and enters with the new one
    unitLeft_ = typedUnitsOnMapGroup_.OnEntityRemoved().Add(
        [this](engine::ecs::GroupBase&, engine::ecs::Entity& entity, int index, engine::ecs::IComponent* component) {
            CountUnitOnMap(entity, index, component, -1);
        });
}

void GameUtils::CountUnitOnMap(engine::ecs::Entity& entity, int index, engine::ecs::IComponent* component,
                               int step) {
    // the type comes with the change when the type itself changed: the entity may no longer hold it
    const data::EObjectType type =
        index == generated::GameComponentsLookup::ObjectType && component != nullptr
            ? static_cast<const generated::ObjectTypeComponent*>(component)->Value
            : static_cast<GameEntity&>(entity).ObjectType().Value;
    const auto slot = static_cast<std::size_t>(type);
    // Type values index the vector directly, so it grows on demand: type 5 with three slots
    // resizes it to six, the new ones at 0. CountUnitsOnMap answers 0 for a slot not reached yet.
    if (slot >= unitsOnMapByType_.size()) unitsOnMapByType_.resize(slot + 1, 0);
    unitsOnMapByType_[slot] += step;
}

GameEntity& GameUtils::CreateObject(data::EObjectType type) {
    GameEntity& entity = game_.CreateEntity();
    entity.AddUid(UidGenerator::Next());
    entity.AddObjectType(type);
    entity.IsInstantiated(true);  // asks the object-creation systems for a view
    return entity;
}

GameEntity& GameUtils::CreateUnit(data::EObjectType unitType, terrarch::core::Vector2 position,
                                  std::int32_t level) {
    GameEntity& entity = CreateObject(unitType);
    entity.AddPosition(position);
    // Position keeps the exact point while MapPosition holds the rounded tile: 2.5 becomes 3 and
    // -2.5 becomes -3.
    entity.AddMapPosition(terrarch::core::VectorExtensions::ToVector2Short(position));
    entity.AddLevel(level);
    // This flag brings the unit into the typed units group and so raises its count; ObjectType is
    // already set by then.
    entity.IsUnit(true);
    return entity;
}

GameEntity& GameUtils::CreateOnTile(data::EObjectType type, terrarch::core::Vector2Short position) {
    GameEntity& entity = CreateObject(type);
    // Position is the tile's own coordinates, so it and MapPosition agree exactly. No Level is
    // added here, unlike in CreateUnit.
    entity.AddPosition(static_cast<terrarch::core::Vector2>(position));
    entity.AddMapPosition(position);
    return entity;
}

GameEntity& GameUtils::CreateBuilding(data::EObjectType type, terrarch::core::Vector2Short position) {
    GameEntity& entity = CreateOnTile(type, position);
    entity.IsBuilding(true);
    return entity;
}

GameEntity& GameUtils::CreatePlant(data::EObjectType type, terrarch::core::Vector2Short position) {
    GameEntity& entity = CreateOnTile(type, position);
    entity.IsPlant(true);
    return entity;
}

EntityLookup GameUtils::GetTargetEntity(GameEntity& entity) {
    if (!entity.HasTarget() || entity.Target().TargetType != ETargetType::GameEntity) return {};
    GameEntity* target = GetEntityWithUid(entity.Target().Uid);
    // A target inside another object gives ok false but is still returned, so callers can tell it
    // from a missing one, where the pointer is null.
    return {target != nullptr && !target->HasInside(), target};
}

EntityLookup GameUtils::GetAliveTargetEntity(GameEntity& entity) {
    EntityLookup found = GetTargetEntity(entity);
    // ok is tested first because it guarantees a non-null entity; the pointer may be null when it
    // is false.
    found.ok = found.ok && !found.entity->IsDead();
    return found;
}

EntityLookup GameUtils::GetDeadTargetEntity(GameEntity& entity) {
    EntityLookup found = GetTargetEntity(entity);
    // A corpse already marked Destroyed is refused, although it is still dead.
    found.ok = found.ok && found.entity->IsDead() && !found.entity->IsDestroyed();
    return found;
}

EntityLookup GameUtils::GetAliveEntity(Uid entityUid) {
    GameEntity* entity = GetEntityWithUid(entityUid);
    return {entity != nullptr && !entity->HasInside() && !entity->IsDead(), entity};
}

EntityLookup GameUtils::GetUnitEntity(Uid entityUid) {
    GameEntity* entity = GetEntityWithUid(entityUid);
    // Neither Inside nor Dead is tested, so a dead unit or one inside another object is still ok.
    return {entity != nullptr && entity->IsUnit(), entity};
}

void GameUtils::GetEnemies(GameEntity& target, std::vector<GameEntity*>& enemies) {
    GetInteractors(target.Uid().Value, ETaskType::Attacking, enemies);
}

int GameUtils::GetEnemiesCount(GameEntity& target) {
    return GetInteractorsCount(target.Uid().Value, ETaskType::Attacking);
}

bool GameUtils::CanAttackTarget(GameEntity& target) {
    // Asked before joining, so at most three attack one target at once.
    if (GetEnemiesCount(target) > 2) return false;
    return !target.IsDead();
}

void GameUtils::GetInteractors(Uid target, ETaskType interactionType, std::vector<GameEntity*>& enemies) {
    // The index holds only entities that have a Target, so Target is read without a HasTarget
    // test. The range is the index's own set: nothing in this loop may change a Target, whereas a
    // caller can do so while walking the filled vector.
    for (GameEntity* entity : game_.GetEntitiesWithTarget(target)) {
        if (entity->Target().TaskType == interactionType) enemies.push_back(entity);
    }
}

int GameUtils::GetInteractorsCount(Uid target, ETaskType interactionType) {
    int count = 0;
    for (GameEntity* entity : game_.GetEntitiesWithTarget(target)) {
        // Same test as in GetInteractors, without filling a list; change both together or the
        // count and the list will disagree.
        if (entity->Target().TaskType == interactionType) ++count;
    }
    return count;
}

}  // namespace terrarch::ecs::core::Impls
