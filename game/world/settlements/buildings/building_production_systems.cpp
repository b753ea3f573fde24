// The periodic building systems.
#include "game/world/settlements/buildings/building_production_systems.hpp"

#include <vector>

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;

// Three periodic passes over the buildings group, each reading entity state and handing the work
// to a service. In the production pass the stock decides the step: an empty one lets progress
// grow, and the item that progress yields is picked up by a later pass, which sends a worker out
// with it. The spawn pass uses the cooldown as its clock and the owner link on the zombies as its
// count.
void BuildingProduceResourcesSystem::UpdateInterval() {
    auto buildings = _gameUtils.BuildingsGroup();
    std::vector<GameEntity*> workers;
    for (GameEntity* building : buildings.List()) {
        if (building->IsDestroyed()) continue;
        if (building->HasProgress() && building->Progress().Value != 0) continue;  // under construction
        // The vector is shared by the whole loop, so workers of the previous building would
        // otherwise be candidates here.
        workers.clear();
        for (GameEntity* worker : _gameUtils.GetEntitiesWithInside(building->Uid().Value))
            workers.push_back(worker);
        if (workers.empty()) continue;
        const std::vector<data::ItemVo> stock = _itemService.GetItems(building->Uid().Value);
        if (stock.empty()) {
            _buildingProduceResourceService.UpdateProduceProgress(*building);
            continue;
        }
        // The index is used unchecked, so the upper bound must be exclusive: 3 workers give
        // Range(0, 3) and an index from 0 to 2.
        const std::int32_t index = _randomProvider.Range(0, static_cast<std::int32_t>(workers.size()));
        _buildingProduceResourceService.SendWorkerToDeliverResource(*building, *workers[static_cast<std::size_t>(index)],
                                                                    stock);
    }
}

void BuildingVisionSystem::UpdateInterval() {
    auto buildings = _gameUtils.BuildingsGroup();
    for (GameEntity* building : buildings.List())
        if (building->HasVision()) _visionService.RequestUpdate(building->Uid().Value);
}

void ZombieBuildingSpawnSystem::Update() {
    auto buildings = _gameUtils.BuildingsGroup();
    for (GameEntity* building : buildings.List()) {
        const ecs::core::Uid uid = building->Uid().Value;
        if (_cooldownService.HasCooldown(uid, ECooldownType::Spawn)) continue;
        if (building->ObjectType().Value != data::EObjectType::ZombieHouse) continue;
        // the cooldown comes first: a full house tries again a whole cooldown later
        _cooldownService.AddCooldown(uid, ECooldownType::Spawn, kSpawnCooldown);
        // A house that owns 4 still spawns a fifth; with 5 it waits.
        if (_gameUtils.GetEntitiesWithOwner(uid).Count() > kMaxOwned) continue;
        // The owner link set in the callback is what the count above finds; without it the house
        // would never reach its limit.
        _unitService.Spawn(data::EObjectType::Zombie, building->Position().Value, 0,
                           [uid](GameEntity& zombie) { zombie.AddOwner(uid); });
    }
}

}  // namespace terrarch::world::settlements
