// ISettlementService: founding settlements, their counters and lists, the nearest settlement to a cell,
// whether another building of a type may be built, names and leaders.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class GameEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::data {
class IBuildingsAvailableByEraDatabase;
}
namespace terrarch::persistence {
class ITechnologiesState;
}
namespace terrarch::world::units {
class INameGeneratorService;
}

namespace terrarch::world::settlements {

class ISettlementWalkwayService;
class ISettlementGridService;
class ISettlementMaterialService;
class ISettlementBuildingGroupCache;
class ISettlementUnitProfessionCache;

class ISettlementService {
  public:
    virtual ~ISettlementService() = default;
    /// A new settlement with Uid, Name, Leader, Race and MaterialIndex only; the caller puts the leader in.
    virtual ecs::generated::SettlementEntity& Create(ecs::core::Uid leaderUid) = 0;
    /// Adds the counters and lists; nothing for a settlement that has an Area already.
    virtual void ConfigureSettlement(ecs::generated::SettlementEntity& entity) = 0;
    /// Whether the settlement has as many buildings of exactly that type as the current era allows.
    virtual bool IsEnoughBuildingsByType(ecs::core::Uid settlementUid, data::EObjectType buildingType) = 0;
    /// Joins the entity to the nearest settlement within `maxSqrDistance` of the position's cell.
    virtual bool TryAddUnitToNearestSettlement(ecs::generated::GameEntity& entity, core::Vector2 position,
                                               float maxSqrDistance) = 0;
    /// The nearest settlement whose squared distance in cells is at most `maxSqrDistance` (of equals the later),
    /// or nullptr. A settlement with neither leader, grid, population nor buildings is never chosen.
    virtual ecs::generated::SettlementEntity* GetClosestSettlement(core::Vector2Short position,
                                                                   float maxSqrDistance) = 0;
    /// The settlement's name, or "" when no settlement has that uid.
    virtual std::string GetSettlementName(ecs::core::Uid settlementUid) = 0;
    /// The first unit of the settlement that is alive and not due to be destroyed becomes its leader.
    virtual void AssignLeader(ecs::generated::SettlementEntity& settlementEntity) = 0;
};

namespace Impls {

class SettlementService final : public ISettlementService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, ecs::core::ISettlementUtils&, ISettlementWalkwayService&,
                                      ISettlementGridService&, ISettlementMaterialService&,
                                      units::INameGeneratorService&, persistence::ITechnologiesState&,
                                      const data::IBuildingsAvailableByEraDatabase&, ISettlementBuildingGroupCache&,
                                      ISettlementUnitProfessionCache&>;
    using Contracts = engine::di::Contracts<ISettlementService>;
    SettlementService(ecs::core::IGameUtils& gameUtils, ecs::core::ISettlementUtils& settlement,
                      ISettlementWalkwayService& settlementWalkwayService, ISettlementGridService& gridService,
                      ISettlementMaterialService& settlementMaterialService,
                      units::INameGeneratorService& nameGeneratorService,
                      persistence::ITechnologiesState& technologiesState,
                      const data::IBuildingsAvailableByEraDatabase& buildingsAvailableByEraDatabase,
                      ISettlementBuildingGroupCache& settlementBuildingGroupCache,
                      ISettlementUnitProfessionCache& settlementUnitProfessionCache)
        : _gameUtils(gameUtils),
          _settlement(settlement),
          _settlementWalkwayService(settlementWalkwayService),
          _gridService(gridService),
          _settlementMaterialService(settlementMaterialService),
          _nameGeneratorService(nameGeneratorService),
          _technologiesState(technologiesState),
          _buildingsAvailableByEraDatabase(buildingsAvailableByEraDatabase),
          _settlementBuildingGroupCache(settlementBuildingGroupCache),
          _settlementUnitProfessionCache(settlementUnitProfessionCache) {}

    ecs::generated::SettlementEntity& Create(ecs::core::Uid leaderUid) override;
    void ConfigureSettlement(ecs::generated::SettlementEntity& entity) override;
    bool IsEnoughBuildingsByType(ecs::core::Uid settlementUid, data::EObjectType buildingType) override;
    bool TryAddUnitToNearestSettlement(ecs::generated::GameEntity& entity, core::Vector2 position,
                                       float maxSqrDistance) override;
    ecs::generated::SettlementEntity* GetClosestSettlement(core::Vector2Short position, float maxSqrDistance) override;
    std::string GetSettlementName(ecs::core::Uid settlementUid) override;
    void AssignLeader(ecs::generated::SettlementEntity& settlementEntity) override;

  private:
    /// 0 inside a zone; without a grid, from the leader's position; nothing when neither can be measured.
    bool TryGetSqrDistanceToSettlement(ecs::generated::SettlementEntity& settlement, core::Vector2Short position,
                                       float& sqrDistance);

    ecs::core::IGameUtils& _gameUtils;
    ecs::core::ISettlementUtils& _settlement;
    ISettlementWalkwayService& _settlementWalkwayService;
    ISettlementGridService& _gridService;
    ISettlementMaterialService& _settlementMaterialService;
    units::INameGeneratorService& _nameGeneratorService;
    persistence::ITechnologiesState& _technologiesState;
    const data::IBuildingsAvailableByEraDatabase& _buildingsAvailableByEraDatabase;
    ISettlementBuildingGroupCache& _settlementBuildingGroupCache;
    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
