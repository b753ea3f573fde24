// Piers and shipyards.
#include "game/world/settlements/buildings/shipyard_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/data/object_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::world::settlements {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

namespace Impls {

bool PierService::IsPier(const GameEntity& entity) const {
    return entity.HasObjectType() && entity.ObjectType().Value == data::EObjectType::WoodenPier;
}

bool ShipyardService::InMap(core::Vector2Short position) const {
    return _mapEntityHolder.MapRect().Contains(position);
}

// The position must lie in the map, so callers test InMap first. The tile stores only a uid, which
// may no longer lead to an entity; such a tile holds no pier.
bool ShipyardService::HoldsPier(core::Vector2Short position) const {
    const map::MapEntity tile = _mapEntityHolder.GetEntity(position);
    if (!tile.HasPlacedOnTile()) return false;
    GameEntity* occupant = _gameUtils.GetEntityWithUid(tile.PlacedOnTile());
    // a pier being destroyed still holds its tile until the tiles are released: it no longer counts
    return occupant != nullptr && !occupant->IsDestroyed() && _pierService.IsPier(*occupant);
}

// Counts the unbroken run from the first tile and stops at the first gap. With piers on steps 0
// and 2 the result is 1, so the next pier to build is the missing one at step 1.
std::int32_t ShipyardService::CountPiers(const ShipyardData& data) const {
    // A zero direction means that no site was found. Without this test all three steps would look
    // at the same tile.
    if (data.Orientation == core::Vector2Short{0, 0}) return 0;
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < kMaxPiers; ++k) {
        const core::Vector2Short position = data.PierPosition + data.Orientation * k;
        if (!InMap(position) || !HoldsPier(position)) break;
        ++count;
    }
    return count;
}

// Takes the first site that is in the map and is water or already holds a pier. For a shipyard at
// (10, 10) the first site tried is (10, 14) with direction (0, 1), a line over (10, 14), (10, 15)
// and (10, 16); if that does not suit, (10, 9) with direction (0, -1) is next.
void ShipyardService::AddShipyard(GameEntity& entity) {
    ShipyardData data;
    data.EntityUid = entity.Uid().Value;
    const core::Vector2Short at = entity.MapPosition().Value;
    for (std::size_t site = 0; site < PierPositions.size(); ++site) {
        const core::Vector2Short position = at + PierPositions[site];
        if (!InMap(position)) continue;
        if (_tileLayersService.IsWaterLayer(_mapEntityHolder.GetEntity(position).TileType()) || HoldsPier(position)) {
            data.PierPosition = position;
            data.Orientation = PierOrientation[site];
            break;
        }
    }
    // Piers may already stand on the line, as after a load, so the count is taken from the map and
    // not assumed to be 0.
    data.CurrentPierCount = CountPiers(data);
    // A shipyard without a suitable site is listed too, with the default position and direction,
    // so Get finds it but CanBuildPier refuses it.
    _datas.push_back(data);
}

bool ShipyardService::RemoveShipyard(Uid shipyard) {
    const auto it = std::find_if(_datas.begin(), _datas.end(), [&](const ShipyardData& d) { return d.EntityUid == shipyard; });
    if (it == _datas.end()) return false;
    *it = _datas.back();
    // The last record has been moved into the gap, so removal does not keep the order of the list.
    _datas.pop_back();
    return true;
}

// Gives a copy, which does not follow later recounts.
std::optional<ShipyardData> ShipyardService::Get(Uid shipyardUid) const {
    for (const ShipyardData& data : _datas)
        if (data.EntityUid == shipyardUid) return data;
    return std::nullopt;
}

// Judges the record alone; whether the next tile is in the map or still water is not tested.
bool ShipyardService::CanBuildPier(const ShipyardData& data) {
    return data.Orientation != core::Vector2Short{0, 0} && data.CurrentPierCount < kMaxPiers &&
           data.PierPosition != core::Vector2Short{-1, -1};
}

bool ShipyardService::CanBuildPier(Uid shipyardUid) const {
    const auto data = Get(shipyardUid);
    return data && CanBuildPier(*data);
}

// The count doubles as the index of the next step. From (10, 14) with direction (0, 1), a count of
// 2 gives (10, 16), and a count of 3 gives nothing.
std::optional<core::Vector2Short> ShipyardService::GetNextPierPosition(Uid shipyardUid) const {
    const auto data = Get(shipyardUid);
    if (!data || !CanBuildPier(*data)) return std::nullopt;
    return data->PierPosition + data->Orientation * data->CurrentPierCount;
}

std::optional<Uid> ShipyardService::GetShipyardByPierPosition(core::Vector2Short position) const {
    // only the tiles of the line itself: a test by row or column and distance alone would also take
    // every tile further along the row or column on its positive side
    for (const ShipyardData& data : _datas) {
        if (data.Orientation == core::Vector2Short{0, 0}) continue;
        for (std::int32_t k = 0; k < kMaxPiers; ++k)
            if (data.PierPosition + data.Orientation * k == position) return data.EntityUid;
    }
    return std::nullopt;
}

// Counts afresh instead of adding or subtracting one, so repeated calls do no harm and gaps come
// out right: losing the middle one of three piers turns 3 into 1.
void ShipyardService::RecountPierCount(Uid shipyard) {
    const auto it = std::find_if(_datas.begin(), _datas.end(), [&](const ShipyardData& d) { return d.EntityUid == shipyard; });
    if (it == _datas.end()) throw std::runtime_error("[ShipyardService] No shipyard with such uid");
    it->CurrentPierCount = CountPiers(*it);
}

}  // namespace Impls

namespace {
// Shared by both systems below; their filters then pick out the shipyards or the piers.
std::unique_ptr<engine::ecs::Collector> BuildingAdded(ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}
}  // namespace

ShipyardInitializeSystem::ShipyardInitializeSystem(ecs::core::ICollectorFactory<GameEntity>& factory,
                                                   IShipyardService& shipyardService)
    : AReactiveSystemWithPool(factory, &BuildingAdded), _shipyardService(shipyardService) {}

bool ShipyardInitializeSystem::Filter(GameEntity& entity) {
    // one destroyed already would never be heard again, so its record would stay
    return entity.HasObjectType() && entity.ObjectType().Value == data::EObjectType::Shipyard && !entity.IsDestroyed();
}

void ShipyardInitializeSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* shipyard : entities) {
        _shipyardService.AddShipyard(*shipyard);
        shipyard->AddGameDestroyedAddedListener(this);
    }
}

// The result is ignored because the record may already be gone, for instance after a reset has
// cleared the list.
void ShipyardInitializeSystem::OnDestroyedAdded(GameEntity& entity) {
    _shipyardService.RemoveShipyard(entity.Uid().Value);
}

PierInitializeSystem::PierInitializeSystem(ecs::core::ICollectorFactory<GameEntity>& factory,
                                           IShipyardService& shipyardService, const IPierService& pierService)
    : AReactiveSystemWithPool(factory, &BuildingAdded), _shipyardService(shipyardService), _pierService(pierService) {}

// The map position is required because Recount reads it without a test of its own.
bool PierInitializeSystem::Filter(GameEntity& entity) {
    return _pierService.IsPier(entity) && !entity.IsDestroyed() && entity.HasMapPosition();
}

// Only a pier on some shipyard's line is watched, since its destruction changes that line's count.
void PierInitializeSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* pier : entities)
        if (Recount(*pier)) pier->AddGameDestroyedAddedListener(this);
}

// Serves both arrival and destruction. A pier flagged Destroyed is skipped by the count though it
// still holds its tile, so losing the last of three gives 2. The uid comes from the service's own
// list, so the recount finds its record.
bool PierInitializeSystem::Recount(GameEntity& pier) {
    const auto shipyard = _shipyardService.GetShipyardByPierPosition(pier.MapPosition().Value);
    if (!shipyard) return false;
    _shipyardService.RecountPierCount(*shipyard);
    return true;
}

}  // namespace terrarch::world::settlements
