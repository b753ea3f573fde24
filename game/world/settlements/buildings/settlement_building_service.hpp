// SettlementBuildingService: where a building joins or leaves its settlement's land (its grid zone, the Area
// and Buildings counters, its walkways, the settlement's listeners), what the settlement may still build and
// where a new building should go.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core

namespace terrarch::world::settlements {

class IBuildingService;
class ISettlementService;
class ISettlementGridService;
class ISettlementWalkwayService;
class IBuildingResourceService;
class IBuildingFindPlaceStrategy;
class DefaultBuildingFindPlaceStrategy;
class EmptySettlementBuildingFindPlaceStrategy;

namespace Impls {

class SettlementBuildingService final : public ISettlementBuildingService {
  public:
    using Inject = engine::di::Inject<IBuildingService&, ISettlementService&, ISettlementGridService&,
                                      ISettlementWalkwayService&, IBuildingResourceService&, ecs::core::IGameUtils&,
                                      ecs::core::ISettlementUtils&, DefaultBuildingFindPlaceStrategy&,
                                      EmptySettlementBuildingFindPlaceStrategy&,
                                      std::vector<IBuildingFindPlaceStrategy*>>;
    using Contracts = engine::di::Contracts<ISettlementBuildingService>;

    SettlementBuildingService(IBuildingService& buildingService, ISettlementService& settlementService,
                              ISettlementGridService& gridService, ISettlementWalkwayService& settlementWalkwayService,
                              IBuildingResourceService& buildingResourceService, ecs::core::IGameUtils& gameUtils,
                              ecs::core::ISettlementUtils& settlementUtils,
                              DefaultBuildingFindPlaceStrategy& defaultStrategy,
                              EmptySettlementBuildingFindPlaceStrategy& emptySettlementStrategy,
                              std::vector<IBuildingFindPlaceStrategy*> strategies)
        : _buildingService(buildingService),
          _settlementService(settlementService),
          _gridService(gridService),
          _settlementWalkwayService(settlementWalkwayService),
          _buildingResourceService(buildingResourceService),
          _gameUtils(gameUtils),
          _settlementUtils(settlementUtils),
          _defaultStrategy(defaultStrategy),
          _emptySettlementStrategy(emptySettlementStrategy),
          _strategies(std::move(strategies)) {}

    /// Not when the settlement has as many buildings of the type as the era allows.
    bool CanBuild(ecs::core::Uid settlementUid, data::EObjectType type) override;
    void GetBuildings(ecs::core::Uid settlementUid, data::EObjectType buildingType, GameEntities& entities) override;
    GameEntities GetBuildingsForConstruction(ecs::core::Uid settlementUid) override;
    /// Near the builder while the settlement has no land; else the type's own finder, or the default one.
    /// None for a settlement that does not exist (logged).
    std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid settlementUid,
                                                             data::EObjectType buildingType,
                                                             core::Vector2Short builderPosition) override;
    std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid settlementUid) override;
    /// The building's zone at its anchor cell, Area from the grid, then the listeners. Buildings is counted
    /// elsewhere. std::logic_error for a settlement without a grid.
    void AddBuilding(ecs::generated::SettlementEntity& settlement, ecs::generated::GameEntity& building) override;
    /// The zones anchored at the building's cell, Buildings − 1, its walkways, then the listeners; Area is
    /// left until the next building is added. std::logic_error for a settlement without a grid.
    void RemoveBuilding(ecs::generated::SettlementEntity& settlement, ecs::generated::GameEntity& building) override;
    /// Appends the settlement's buildings that may go up a level and whose next level it can pay for.
    void GetBuildingsForUpgrade(ecs::core::Uid settlementUid, GameEntities& entities) override;
    /// The building service allows the next level and the building's settlement holds what it costs.
    bool CanUpgrade(ecs::generated::GameEntity& building);
    ListenerId AddBuildingListener(ecs::core::Uid uid, BuildingListener listener) override;
    void RemoveBuildingListener(ecs::core::Uid uid, ListenerId listener) override;

  private:
    void NotifyListeners(ecs::core::Uid settlementUid, ecs::generated::GameEntity& building, bool added);

    IBuildingService& _buildingService;
    ISettlementService& _settlementService;
    ISettlementGridService& _gridService;
    ISettlementWalkwayService& _settlementWalkwayService;
    IBuildingResourceService& _buildingResourceService;
    ecs::core::IGameUtils& _gameUtils;
    ecs::core::ISettlementUtils& _settlementUtils;
    DefaultBuildingFindPlaceStrategy& _defaultStrategy;
    EmptySettlementBuildingFindPlaceStrategy& _emptySettlementStrategy;
    std::vector<IBuildingFindPlaceStrategy*> _strategies;
    // an entry only while it has a listener
    std::unordered_map<ecs::core::Uid, std::vector<std::pair<ListenerId, BuildingListener>>> _buildingListeners;
    ListenerId _nextListenerId = 0;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
