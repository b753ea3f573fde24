// Fish places.
#include "game/world/settlements/buildings/fish_places.hpp"

#include <algorithm>

#include "game/data/object_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;

namespace Impls {

// Keeps a list of fish places with their expiry times and steers their number by a target taken
// from the map's area. The service tries random tiles, lists each new place by Uid and listens for
// its destruction, so a place destroyed by other means leaves the list too. The generation system
// fills a new world or relists the places of a loaded one, then clears and replaces them at
// intervals.
FishPlaceService::FishPlaceService(ecs::core::IGameUtils& gameUtils, const ecs::core::ITimeProvider& timeProvider,
                                   map::IMap& map, const ecs::core::IRandomProvider& randomProvider,
                                   IBuildingPlacementService& buildingPlacementService,
                                   PlacementBuilder::Factory& builderFactory)
    : _gameUtils(gameUtils),
      _timeProvider(timeProvider),
      _map(map),
      _randomProvider(randomProvider),
      _buildingPlacementService(buildingPlacementService),
      _builder(builderFactory.Create()) {
    _builder->IsSuitable();
    _expired.reserve(16);  // the first expiries of a run come a few at a time: room for them up front
}

// Tries a single random tile per call. Null means the tile was refused or creation failed, and
// nothing was listed; repeating is up to the caller.
GameEntity* FishPlaceService::TryPlaceFishPlace() {
    const core::RectPoints rect = _map.RectPoints();
    const auto x = _randomProvider.Range(std::int32_t{rect.width});
    const auto y = _randomProvider.Range(std::int32_t{rect.height});
    _temp = core::Vector2Short(x, y);
    if (!_buildingPlacementService.CanPlace(*_builder, data::EObjectType::FishPlace, _temp)) return nullptr;
    GameEntity* entity = _buildingPlacementService.TryCreateBuilding(data::EObjectType::FishPlace, _temp, true, 0);
    if (!entity) return nullptr;
    AddFishPlace(*entity);
    return entity;
}

// Also used for loaded places, which therefore draw a fresh lifetime counted from now.
void FishPlaceService::AddFishPlace(GameEntity& entity) {
    entity.AddGameDestroyedAddedListener(this);
    const float lifetime = _randomProvider.Range(kMinLifetime, kMaxLifetime);
    // A Uid is stored, not a pointer, so an entry never dangles; the entity is looked up again at
    // expiry.
    _fishPlaces.push_back({_timeProvider.Time() + lifetime, entity.Uid().Value});
}

void FishPlaceService::ClearExpiredFishPlaces() {
    const float now = _timeProvider.Time();
    std::vector<ecs::core::Uid> expired = std::move(_expired);  // taken: a flag below may clear again
    expired.clear();
    // The last entry fills the gap, so the index stays put after a removal: with A expired in A,
    // B, C, slot 0 becomes C and is tested next. List order is not kept.
    for (std::size_t i = 0; i < _fishPlaces.size();) {
        if (_fishPlaces[i].Time <= now) {
            expired.push_back(_fishPlaces[i].Target);
            _fishPlaces[i] = _fishPlaces.back();
            _fishPlaces.pop_back();
        } else {
            ++i;
        }
    }
    // flagged once unlisted, so the listener finds nothing left to remove
    for (ecs::core::Uid uid : expired) {
        // Looked up one by one, since flagging an earlier place may have removed or flagged this
        // one.
        GameEntity* entity = _gameUtils.GetEntityWithUid(uid);
        if (entity && !entity->IsDestroyed()) entity->IsDestroyed(true);
    }
    // Hands the buffer back so that its capacity serves the next run.
    _expired = std::move(expired);
}

// Finding no entry is normal here: places that expired were unlisted before being flagged.
void FishPlaceService::OnDestroyedAdded(GameEntity& entity) {
    const ecs::core::Uid uid = entity.Uid().Value;
    const auto it = std::find_if(_fishPlaces.begin(), _fishPlaces.end(),
                                 [&](const FishPlaceData& d) { return d.Target == uid; });
    if (it != _fishPlaces.end()) _fishPlaces.erase(it);
}

}  // namespace Impls

// Integer division rounds down, so a map smaller than kTilesPerFishPlace has a target of 0.
void FishPlaceGenerationSystem::ComputeTarget() {
    const core::RectPoints rect = _map.RectPoints();
    _targetAmount = std::int32_t{rect.width} * std::int32_t{rect.height} / kTilesPerFishPlace;
}

void FishPlaceGenerationSystem::Initialize() {
    IntervalExecuteSystem::Initialize();
    ComputeTarget();
    _fishPlaceService.Clear();
    if (_map.IsLoaded()) {
        auto buildings = _gameUtils.BuildingsGroup();
        for (GameEntity* building : buildings.List())
            if (building->HasObjectType() && building->ObjectType().Value == data::EObjectType::FishPlace)
                _fishPlaceService.AddFishPlace(*building);
        // A loaded world keeps the places it was saved with; the starting fill is for new maps.
        return;
    }
    std::int32_t placed = 0;
    // The attempt limit ends the loop on maps with few suitable tiles, which then start below the
    // target.
    for (std::int32_t attempt = 0; attempt < kStartAttempts && placed < _targetAmount; ++attempt)
        if (_fishPlaceService.TryPlaceFishPlace()) ++placed;
}

void FishPlaceGenerationSystem::UpdateInterval() {
    // Expiry runs before the count is read, so a place that just ended can be replaced in the same
    // interval, by one attempt at most.
    _fishPlaceService.ClearExpiredFishPlaces();
    if (_fishPlaceService.Count() <= _targetAmount) _fishPlaceService.TryPlaceFishPlace();
}

void FishPlaceGenerationSystem::Reset() {
    ComputeTarget();
    _fishPlaceService.Clear();
}

}  // namespace terrarch::world::settlements
