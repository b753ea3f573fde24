// What a building level costs and what is still missing of it, and the production of resource buildings:
// progress from the workers inside, one item at a time, and a worker sent out with the stock.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::data {
class IBuildingUpgradeDatabase;
class IResourceBuildingSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::world::units {
class IActionLibrary;
}

namespace terrarch::world::settlements {

class IItemService;

class IBuildingResourceService {
  public:
    virtual ~IBuildingResourceService() = default;
    /// Whether the owner holds every item the building's level costs.
    virtual bool HasResourcesForBuilding(ecs::core::Uid ownerUid, data::EObjectType buildingType,
                                         std::int32_t level) = 0;
    /// What the owner still lacks of the level's cost, in cost order; a new list.
    virtual std::vector<data::ItemVo> NeededItemsForBuilding(ecs::core::Uid owner, data::EObjectType buildingType,
                                                             std::int32_t level) = 0;
};

class IBuildingProduceResourceService {
  public:
    virtual ~IBuildingProduceResourceService() = default;
    /// Adds one per worker inside to the building's progress; at the type's speed the building gets one
    /// item of its resource and the progress goes back to 0 (what passed the speed is not kept).
    virtual void UpdateProduceProgress(ecs::generated::GameEntity& building) = 0;
    /// Moves the items to the worker and sends it out of the building to deliver them; a failed move
    /// changes nothing.
    virtual void SendWorkerToDeliverResource(ecs::generated::GameEntity& building, ecs::generated::GameEntity& worker,
                                             const std::vector<data::ItemVo>& items) = 0;
};

namespace Impls {

class BuildingResourceService final : public IBuildingResourceService {
  public:
    using Inject = engine::di::Inject<IItemService&, const data::IBuildingUpgradeDatabase&>;
    using Contracts = engine::di::Contracts<IBuildingResourceService>;
    BuildingResourceService(IItemService& itemService, const data::IBuildingUpgradeDatabase& buildingUpgradeDatabase)
        : _itemService(itemService), _buildingUpgradeDatabase(buildingUpgradeDatabase) {}

    bool HasResourcesForBuilding(ecs::core::Uid ownerUid, data::EObjectType buildingType, std::int32_t level) override;
    std::vector<data::ItemVo> NeededItemsForBuilding(ecs::core::Uid owner, data::EObjectType buildingType,
                                                     std::int32_t level) override;

  private:
    IItemService& _itemService;
    const data::IBuildingUpgradeDatabase& _buildingUpgradeDatabase;
};

class BuildingProduceResourceService final : public IBuildingProduceResourceService {
  public:
    // the action library is asked only when a worker is sent out: it is built with the AI, later
    using Inject = engine::di::Inject<const data::IResourceBuildingSettingsDatabase&, IItemService&,
                                      engine::di::Lazy<units::IActionLibrary>, ecs::core::IGameUtils&>;
    using Contracts = engine::di::Contracts<IBuildingProduceResourceService>;
    BuildingProduceResourceService(const data::IResourceBuildingSettingsDatabase& resourceBuildingSettingsDatabase,
                                   IItemService& itemService, engine::di::Lazy<units::IActionLibrary> actionLibrary,
                                   ecs::core::IGameUtils& gameUtils)
        : _resourceBuildingSettingsDatabase(resourceBuildingSettingsDatabase),
          _itemService(itemService),
          _actionLibrary(std::move(actionLibrary)),
          _gameUtils(gameUtils) {}

    void UpdateProduceProgress(ecs::generated::GameEntity& building) override;
    void SendWorkerToDeliverResource(ecs::generated::GameEntity& building, ecs::generated::GameEntity& worker,
                                     const std::vector<data::ItemVo>& items) override;

  private:
    const data::IResourceBuildingSettingsDatabase& _resourceBuildingSettingsDatabase;
    IItemService& _itemService;
    engine::di::Lazy<units::IActionLibrary> _actionLibrary;
    ecs::core::IGameUtils& _gameUtils;
    std::map<std::uint64_t, engine::rx::Disposable> _disposables;  // the deliveries' end subscriptions
    std::uint64_t _nextSubscription = 0;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
