// Building costs and the production of resource buildings.
#include "game/world/settlements/buildings/building_resources.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements::Impls {

using data::ItemVo;
using ecs::generated::GameEntity;
using units::EActionType;
using units::ETaskStatus;

bool BuildingResourceService::HasResourcesForBuilding(ecs::core::Uid ownerUid, data::EObjectType buildingType,
                                                      std::int32_t level) {
    return _itemService.HasItems(ownerUid, _buildingUpgradeDatabase.GetItems(buildingType, level));
}

std::vector<ItemVo> BuildingResourceService::NeededItemsForBuilding(ecs::core::Uid owner,
                                                                    data::EObjectType buildingType,
                                                                    std::int32_t level) {
    std::vector<ItemVo> needed;
    const std::vector<ItemVo> held = _itemService.GetItems(owner);
    for (const ItemVo& cost : _buildingUpgradeDatabase.GetItems(buildingType, level)) {
        const auto it = std::find_if(held.begin(), held.end(), [&cost](const ItemVo& h) { return h.type == cost.type; });
        if (it == held.end()) {
            needed.push_back(cost);
        } else if (it->amount < cost.amount) {
            needed.push_back({cost.type, cost.amount - it->amount});
        }
    }
    return needed;
}

void BuildingProduceResourceService::UpdateProduceProgress(GameEntity& building) {
    const data::EObjectType type = building.ObjectType().Value;
    const std::int32_t speed = _resourceBuildingSettingsDatabase.GetProduceSpeed(type);
    const auto workers = static_cast<std::int32_t>(_gameUtils.GetEntitiesWithInside(building.Uid().Value).Count());
    if (!building.HasProduceProgress()) building.AddProduceProgress(0);
    const std::int32_t current = building.ProduceProgress().Value;
    if (current + workers < speed) {
        building.ReplaceProduceProgress(current + workers);
        return;
    }
    _itemService.AddItems(building.Uid().Value, ItemVo{_resourceBuildingSettingsDatabase.GetResourceItem(type), 1});
    building.ReplaceProduceProgress(0);
}

void BuildingProduceResourceService::SendWorkerToDeliverResource(GameEntity& building, GameEntity& worker,
                                                                 const std::vector<ItemVo>& items) {
    if (items.empty()) return;  // nothing to carry: the worker stays at work
    if (!_itemService.TryMoveItems(building.Uid().Value, worker.Uid().Value, items)) return;

    if (worker.HasPlanedHarvest()) {
        worker.WritePlanedHarvestItem(items.front());
    } else {
        worker.AddPlanedHarvest(items.front());
    }
    worker.ReplacePosition(building.Position().Value);
    worker.ReplaceMapPosition(building.MapPosition().Value);
    worker.IsInstantiated(true);
    worker.RemoveInside();
    if (worker.HasBrain()) worker.Brain().Value->SetStop(false);
    _itemService.SetItemDelivering(worker.Uid().Value, items.front().type, true);

    units::IAction* deliver = _actionLibrary.Value().Get(EActionType::DeliverResource);
    if (deliver == nullptr || !worker.HasBrain()) {
        // the worker is out with its load; without a delivery action it carries it until some work takes it
        engine::app::Log::Error("[BuildingProduceResourceService] No DeliverResource action for the worker");
        return;
    }
    units::IWork* work = ecs::core::GameEntityExtensions::ReplaceWork(worker, *deliver);
    if (!work) return;  // checked above: the worker has a brain
    const std::uint64_t id = _nextSubscription++;
    GameEntity* carrier = &worker;
    _disposables[id] = work->EndWork().Subscribe([this, id, carrier](ETaskStatus status) {
        // A failed run is tried again while the load is there; with the load gone (delivered, or taken by
        // another task) the tree can only fail, and the worker would stay busy with nothing to carry.
        if (status == ETaskStatus::Failure && carrier->HasPlanedHarvest()) return;
        auto node = _disposables.extract(id);  // disposed when this handler returns
        ecs::core::GameEntityExtensions::RemoveWorkIfAction(*carrier, EActionType::DeliverResource);
    });
}

}  // namespace terrarch::world::settlements::Impls
