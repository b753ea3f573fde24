// IGameUtils: how game code reaches the Game context: object creation with identities, cached groups
// as pooled snapshots, lookups by identity and relation, targets and the count of a target's attackers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/ecs/group.hpp"
#include "game/ecs/core/entity_lists.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::ecs::core {

using GameEntityList = EntityList<generated::GameEntity>;

/// The entity an identity or a target names, reported also when the test fails.
struct EntityLookup {
    bool ok = false;
    generated::GameEntity* entity = nullptr;  // nullable
};

class IGameUtils {
  public:
    virtual ~IGameUtils() = default;

    /// A new unit at `position` (MapPosition its nearest tile, halves away from zero) of `level`.
    virtual generated::GameEntity& CreateUnit(data::EObjectType unitType, terrarch::core::Vector2 position,
                                              std::int32_t level) = 0;
    /// A new building standing on `position`.
    virtual generated::GameEntity& CreateBuilding(data::EObjectType type,
                                                  terrarch::core::Vector2Short position) = 0;
    /// A new plant standing on `position`.
    virtual generated::GameEntity& CreatePlant(data::EObjectType type,
                                               terrarch::core::Vector2Short position) = 0;

    // Snapshots of the cached groups; the caller disposes the list.
    /// Units neither inside another object, dead nor destroyed.
    virtual GameEntityList UnitsOnMapGroup() = 0;
    virtual GameEntityList PlantGroup() = 0;
    virtual GameEntityList BuildingsGroup() = 0;
    /// Settlement members not scheduled for destruction.
    virtual GameEntityList FromSettlementGroup() = 0;
    virtual GameEntityList DamagedGroup() = 0;
    virtual GameEntityList PathGroup() = 0;
    virtual GameEntityList GrowingGroup() = 0;
    virtual GameEntityList DeadGroup() = 0;
    virtual GameEntityList BrainGroup() = 0;
    virtual GameEntityList VisionGroup() = 0;
    virtual GameEntityList MoveEndPointGroup() = 0;
    virtual GameEntityList DestroyAfterTimeGroup() = 0;
    virtual GameEntityList DestroyedGroup() = 0;
    /// How many units of UnitsOnMapGroup are of `type` (counted as they enter and leave it, not walked).
    virtual std::int32_t CountUnitsOnMap(data::EObjectType type) = 0;

    /// The entity with that identity, or nullptr.
    virtual generated::GameEntity* GetEntityWithUid(Uid uid) = 0;
    // The indices' own sets (read them, do not keep them across a change).
    virtual engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithInSettlement(
        Uid settlementUid) = 0;
    virtual engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithTarget(Uid uid) = 0;
    virtual engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithInside(Uid uid) = 0;
    virtual engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithOwner(Uid uid) = 0;
    virtual engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithUnitGroup(Uid uid) = 0;

    /// GetTargetEntity, and the target is not dead.
    virtual EntityLookup GetAliveTargetEntity(generated::GameEntity& entity) = 0;
    /// The entity of `entityUid`; ok when it exists, is not inside another object and is not dead.
    virtual EntityLookup GetAliveEntity(Uid entityUid) = 0;
    /// GetTargetEntity, the target is dead and not destroyed.
    virtual EntityLookup GetDeadTargetEntity(generated::GameEntity& entity) = 0;
    /// Nothing when the entity has no Target naming a Game entity; else the named entity, ok when it exists
    /// and is not inside another object.
    virtual EntityLookup GetTargetEntity(generated::GameEntity& entity) = 0;
    /// The entity of `entityUid`; ok when it exists and is a unit.
    virtual EntityLookup GetUnitEntity(Uid entityUid) = 0;
    /// Appends the entities attacking `target`.
    virtual void GetEnemies(generated::GameEntity& target, std::vector<generated::GameEntity*>& enemies) = 0;
    virtual int GetEnemiesCount(generated::GameEntity& target) = 0;
    /// At most two attackers so far and not dead.
    virtual bool CanAttackTarget(generated::GameEntity& target) = 0;
    /// Appends, in index order, the entities whose Target names `target` for `interactionType`.
    virtual void GetInteractors(Uid target, world::units::ETaskType interactionType,
                                std::vector<generated::GameEntity*>& enemies) = 0;
    virtual int GetInteractorsCount(Uid target, world::units::ETaskType interactionType) = 0;
};

namespace Impls {

class GameUtils final : public IGameUtils, public IContextAccess<generated::GameContext> {
  public:
    using Inject = di::Inject<generated::GameContext&>;
    using Contracts = di::Contracts<IGameUtils>;

    explicit GameUtils(generated::GameContext& game);

    generated::GameEntity& CreateUnit(data::EObjectType unitType, terrarch::core::Vector2 position,
                                      std::int32_t level) override;
    generated::GameEntity& CreateBuilding(data::EObjectType type,
                                          terrarch::core::Vector2Short position) override;
    generated::GameEntity& CreatePlant(data::EObjectType type,
                                       terrarch::core::Vector2Short position) override;

    GameEntityList UnitsOnMapGroup() override { return Snapshot(unitOnMapGroup_); }
    GameEntityList PlantGroup() override { return Snapshot(plantsGroup_); }
    GameEntityList BuildingsGroup() override { return Snapshot(buildingsGroup_); }
    GameEntityList FromSettlementGroup() override { return Snapshot(fromSettlementGroup_); }
    GameEntityList DamagedGroup() override { return Snapshot(damagedGroup_); }
    GameEntityList PathGroup() override { return Snapshot(pathGroup_); }
    GameEntityList GrowingGroup() override { return Snapshot(growingGroup_); }
    GameEntityList DeadGroup() override { return Snapshot(deadGroup_); }
    GameEntityList BrainGroup() override { return Snapshot(brainGroup_); }
    GameEntityList VisionGroup() override { return Snapshot(visionGroup_); }
    GameEntityList MoveEndPointGroup() override { return Snapshot(moveEndPointGroup_); }
    GameEntityList DestroyAfterTimeGroup() override { return Snapshot(destroyAfterTimeGroup_); }
    GameEntityList DestroyedGroup() override { return Snapshot(destroyedGroup_); }
    std::int32_t CountUnitsOnMap(data::EObjectType type) override {
        const auto slot = static_cast<std::size_t>(type);
        return slot < unitsOnMapByType_.size() ? unitsOnMapByType_[slot] : 0;
    }

    generated::GameEntity* GetEntityWithUid(Uid uid) override { return game_.GetEntityWithUid(uid); }
    engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithInSettlement(Uid settlementUid) override {
        return game_.GetEntitiesWithInSettlement(settlementUid);
    }
    engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithTarget(Uid uid) override {
        return game_.GetEntitiesWithTarget(uid);
    }
    engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithInside(Uid uid) override {
        return game_.GetEntitiesWithInside(uid);
    }
    engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithOwner(Uid uid) override {
        return game_.GetEntitiesWithOwner(uid);
    }
    engine::ecs::EntityRange<generated::GameEntity> GetEntitiesWithUnitGroup(Uid uid) override {
        return game_.GetEntitiesWithUnitGroup(uid);
    }

    EntityLookup GetAliveTargetEntity(generated::GameEntity& entity) override;
    EntityLookup GetAliveEntity(Uid entityUid) override;
    EntityLookup GetDeadTargetEntity(generated::GameEntity& entity) override;
    EntityLookup GetTargetEntity(generated::GameEntity& entity) override;
    EntityLookup GetUnitEntity(Uid entityUid) override;
    void GetEnemies(generated::GameEntity& target, std::vector<generated::GameEntity*>& enemies) override;
    int GetEnemiesCount(generated::GameEntity& target) override;
    bool CanAttackTarget(generated::GameEntity& target) override;
    void GetInteractors(Uid target, world::units::ETaskType interactionType,
                        std::vector<generated::GameEntity*>& enemies) override;
    int GetInteractorsCount(Uid target, world::units::ETaskType interactionType) override;

  private:
    using Group = engine::ecs::Group<generated::GameEntity>;
    generated::GameEntity& CreateObject(data::EObjectType type);
    /// A new object standing on `position`.
    generated::GameEntity& CreateOnTile(data::EObjectType type, terrarch::core::Vector2Short position);
    /// Moves the count of the type of `entity`, which enters (+1) or leaves (-1) the typed units group
    /// through a change of `index` to or from `component`.
    void CountUnitOnMap(engine::ecs::Entity& entity, int index, engine::ecs::IComponent* component, int step);

    generated::GameContext& game_;
    Group& unitOnMapGroup_;
    Group& plantsGroup_;
    Group& buildingsGroup_;
    Group& fromSettlementGroup_;
    Group& damagedGroup_;
    Group& pathGroup_;
    Group& growingGroup_;
    Group& deadGroup_;
    Group& brainGroup_;
    Group& visionGroup_;
    Group& moveEndPointGroup_;
    Group& destroyAfterTimeGroup_;
    Group& destroyedGroup_;
    // The units on the map that hold a type: the same members as unitOnMapGroup_ (every unit is made with
    // its type), but a change of type reaches it, so the counts follow a unit whose type is replaced.
    Group& typedUnitsOnMapGroup_;
    std::vector<std::int32_t> unitsOnMapByType_;  // by the type's value
    engine::app::Connection unitEntered_;
    engine::app::Connection unitLeft_;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
