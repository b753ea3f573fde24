// The settlement building service.
#include "game/world/settlements/buildings/settlement_building_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/app/log.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"

namespace terrarch::world::settlements::Impls {

using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

namespace {
// Never returns an empty grid, so AddBuilding can use the result directly. It throws before that
// method has changed anything.
SettlementGridZones& GridOf(SettlementEntity& settlement) {
    if (!settlement.HasGrid() || !settlement.Grid().Value)
        throw std::logic_error("[SettlementBuildingService] The settlement has no grid: " + settlement.ToString());
    return *settlement.Grid().Value;
}

// Progress is the work still left: above 0 the building is unfinished, while 0 or no Progress at
// all counts as finished.
bool IsUnderConstruction(const GameEntity& entity) {
    return entity.IsBuilding() && entity.HasProgress() && entity.Progress().Value > 0;
}
}  // namespace

// Looks at the number of buildings only; whether the settlement can pay for one is not asked here.
bool SettlementBuildingService::CanBuild(Uid settlementUid, EObjectType type) {
    return !_settlementService.IsEnoughBuildingsByType(settlementUid, type);
}

// Appends to the caller's list without clearing it, so several types can be gathered by calling it
// once for each.
void SettlementBuildingService::GetBuildings(Uid settlementUid, EObjectType buildingType, GameEntities& entities) {
    for (GameEntity* member : _gameUtils.GetEntitiesWithInSettlement(settlementUid)) {
        if (member->IsBuilding() && member->HasObjectType() && member->ObjectType().Value == buildingType)
            entities.push_back(member);
    }
}

GameEntities SettlementBuildingService::GetBuildingsForConstruction(Uid settlementUid) {
    GameEntities buildings;
    for (GameEntity* member : _gameUtils.GetEntitiesWithInSettlement(settlementUid)) {
        if (IsUnderConstruction(*member)) buildings.push_back(member);
    }
    return buildings;
}

// Three cases in order: an unknown settlement gives nothing, one without a grid searches around
// the builder, and one with a grid asks a finder that works from the settlement. builderPosition
// matters in the second case only.
std::optional<core::Vector2Short> SettlementBuildingService::GetPositionForBuilding(Uid settlementUid,
                                                                                    EObjectType buildingType,
                                                                                    core::Vector2Short builderPosition) {
    SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(settlementUid);
    if (!settlement) {
        engine::app::Log::Error("[SettlementBuildingService] No settlement " + settlementUid.ToString());
        return std::nullopt;
    }
    if (!settlement->HasGrid() || !settlement->Grid().Value)
        return _emptySettlementStrategy.TryFind(buildingType, builderPosition);
    // The first finder whose type matches is taken, so with two for one type the order of the
    // injected list decides.
    const auto strategy = std::find_if(_strategies.begin(), _strategies.end(), [buildingType](const auto* s) {
        return s->Type() == buildingType;
    });
    // The type's own finder has the last word: when it finds no place, the default one is not
    // tried.
    if (strategy != _strategies.end()) return (*strategy)->TryFind(*settlement);
    return _defaultStrategy.TryFind(*settlement, buildingType);
}

// Uses the same test as GetBuildingsForConstruction but builds no list.
std::int32_t SettlementBuildingService::GetNotCompletedBuildingCount(Uid settlementUid) {
    std::int32_t count = 0;
    for (GameEntity* member : _gameUtils.GetEntitiesWithInSettlement(settlementUid)) {
        if (IsUnderConstruction(*member)) ++count;
    }
    return count;
}

// The order matters to the listeners: the zone is in the grid and Area is renewed before they are
// called. The building needs its ObjectType and MapPosition by then.
void SettlementBuildingService::AddBuilding(SettlementEntity& settlement, GameEntity& building) {
    SettlementGridZones& grid = GridOf(settlement);
    _gridService.AddBuildingToGrid(grid, building.ObjectType().Value, building.MapPosition().Value);
    settlement.ReplaceArea(_gridService.GetArea(grid));
    NotifyListeners(settlement.Uid().Value, building, true);
}

// Needs the Buildings component even when there is no grid. Listeners come last and so find the
// count already lowered, for example from 5 to 4, and the walkways dealt with.
void SettlementBuildingService::RemoveBuilding(SettlementEntity& settlement, GameEntity& building) {
    const std::int32_t buildings = settlement.Buildings().Value;
    // a first building destroyed before the grid's pass leaves its settlement without a grid: no zone to remove
    if (settlement.HasGrid() && settlement.Grid().Value)
        _gridService.RemoveBuildingFromGrid(*settlement.Grid().Value,
                                            core::Vector2Short::FloorToInt(building.Position().Value));
    settlement.ReplaceBuildings(buildings - 1);
    _settlementWalkwayService.RemoveWalkwaysByBuilding(settlement, building);
    NotifyListeners(settlement.Uid().Value, building, false);
}

// Each building is tested on its own against what the settlement holds. Two buildings in the
// result may each be affordable while both together are not.
void SettlementBuildingService::GetBuildingsForUpgrade(Uid settlementUid, GameEntities& entities) {
    for (GameEntity* member : _gameUtils.GetEntitiesWithInSettlement(settlementUid)) {
        if (member->IsBuilding() && CanUpgrade(*member)) entities.push_back(member);
    }
}

// The early return also guards the reads below it, which need InSettlement and Level. A building
// at level index 1 is tested against the cost of index 2.
bool SettlementBuildingService::CanUpgrade(GameEntity& building) {
    if (!building.HasInSettlement() || !building.HasLevel() || !_buildingService.CanUpgrade(building)) return false;
    // the level above the one it stands at, whatever construction work is left
    return _buildingResourceService.HasResourcesForBuilding(building.InSettlement().Uid, building.ObjectType().Value,
                                                            building.Level().Index + 1);
}

// Ids start at 1 and come from one counter for all settlements, so two listeners never share an
// id, even under different uids. The caller must keep the id, as it is the only handle for
// removal.
ISettlementBuildingService::ListenerId SettlementBuildingService::AddBuildingListener(Uid uid,
                                                                                     BuildingListener listener) {
    const ListenerId id = ++_nextListenerId;
    _buildingListeners[uid].emplace_back(id, std::move(listener));
    return id;
}

// An unknown settlement or id is ignored, so removing twice does no harm. The uid must be the one
// the listener was added under, because only that list is searched.
void SettlementBuildingService::RemoveBuildingListener(Uid uid, ListenerId listener) {
    const auto it = _buildingListeners.find(uid);
    if (it == _buildingListeners.end()) return;
    std::erase_if(it->second, [listener](const auto& entry) { return entry.first == listener; });
    if (it->second.empty()) _buildingListeners.erase(it);
}

// Calls the listeners at once, in the order they were added. Because the round runs over the copy,
// a listener removed during it is still called this time, and one added during it waits for the
// next change.
void SettlementBuildingService::NotifyListeners(Uid settlementUid, GameEntity& building, bool added) {
    const auto it = _buildingListeners.find(settlementUid);
    if (it == _buildingListeners.end()) return;
    // a copy: a listener may add or remove listeners
    const std::vector<std::pair<ListenerId, BuildingListener>> listeners = it->second;
    for (const auto& entry : listeners)
        entry.second(building, added);
}

}  // namespace terrarch::world::settlements::Impls
