// SettlementBuildingGroupCache: every settlement's buildings by building group, and its warehouses. A building
// stays from its registration until the entity framework destroys its entity, held by the cache meanwhile.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "game/data/building_parameters.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_entity_group_cache.hpp"

namespace terrarch::world::settlements::Impls {

class SettlementBuildingGroupCache final : public ISettlementBuildingGroupCache {
  public:
    using Inject = engine::di::Inject<const data::IBuildingGroupDatabase&>;
    using Contracts = engine::di::Contracts<ISettlementBuildingGroupCache>;

    explicit SettlementBuildingGroupCache(const data::IBuildingGroupDatabase& buildingGroupDatabase)
        : _buildingGroupDatabase(buildingGroupDatabase) {}
    SettlementBuildingGroupCache(const SettlementBuildingGroupCache&) = delete;
    SettlementBuildingGroupCache& operator=(const SettlementBuildingGroupCache&) = delete;
    /// Stops watching what it still holds and lets go of it; the entities' context must still exist.
    ~SettlementBuildingGroupCache() override;

    /// Files the building under its type's group, holds it and watches for the destruction of its entity.
    /// A building registered with the settlement already stays filed once.
    void Register(ecs::core::Uid settlementUid, ecs::generated::GameEntity& buildingEntity) override;
    /// std::out_of_range naming "buildingGroup" for a value outside Static..ResourceProduce.
    GameEntities GetBuildingsGroup(ecs::core::Uid settlementUid, data::EBuildingGroup buildingGroup) override;
    GameEntities GetBuildingsGroupByType(ecs::core::Uid settlementUid, data::EObjectType buildingType) override;
    GameEntities GetBuildings(ecs::core::Uid settlementUid) override;
    GameEntities GetWarehouse(ecs::core::Uid settlementUid) override;

  private:
    struct Registration {
        ecs::core::Uid settlementUid;
        data::EBuildingGroup group;
        engine::app::Connection onDestroyed;
    };

    /// Run by the entity's destruction with what Register saw.
    void RemoveInternal(ecs::core::Uid settlementUid, ecs::generated::GameEntity& building,
                        data::EBuildingGroup group);

    const data::IBuildingGroupDatabase& _buildingGroupDatabase;
    SettlementEntityGroupCache<data::EBuildingGroup> _cacheBySettlementUid;
    // one entry per settlement a building is registered with
    std::unordered_map<ecs::generated::GameEntity*, std::vector<Registration>> _registrations;
};

}  // namespace terrarch::world::settlements::Impls
