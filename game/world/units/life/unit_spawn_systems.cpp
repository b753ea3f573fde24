// The spawn queue's system, the announcement of new units and the spawns of animals and acid slimes.
#include "game/world/units/life/unit_spawn_systems.hpp"

#include <algorithm>

#include "game/core/constant_names.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/tile_classification.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/core/enum_utils.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

namespace {

/// A random tile of the map's rectangle, each coordinate in [min, max): the last column and row are
/// never drawn.
core::Vector2Short RandomTile(const map::IMapEntityHolder& holder, const ecs::core::IRandomProvider& random) {
    const core::RectPoints rect = holder.MapRect();
    const std::int32_t x = random.Range(std::int32_t{rect.x}, std::int32_t{rect.xMax()});
    const std::int32_t y = random.Range(std::int32_t{rect.y}, std::int32_t{rect.yMax()});
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

void UnitSpawnSystem::Update() {
    _unitService.ExecuteRequests();
}

std::unique_ptr<engine::ecs::Collector> OnUnitSpawnSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Unit());
}

// An entity can change between being collected and being handled, so the unit flag is tested again
// here.
bool OnUnitSpawnSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && !entity.IsDestroyed() && !entity.IsLoaded();
}

void OnUnitSpawnSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* unit : entities) {
        unit->ReplaceCurrentAnimation(std::string(core::AnimationKeys::APPEAR));
        const data::EObjectType type = unit->ObjectType().Value;
        // The first match wins, so a second strategy registered for the same type would never run,
        // unlike the tile-change strategies, which all run. A type without a strategy gets only
        // the animation.
        const auto strategy = std::find_if(_strategies.begin(), _strategies.end(),
                                           [type](const IUnitSpawnStrategy* s) { return s->Type() == type; });
        if (strategy != _strategies.end()) (*strategy)->Execute(*unit);
    }
}

// The counters and spawn times run parallel to the records and are sized once, from the record
// list, which must therefore be declared before them in the class. The list is held by reference,
// so it has to outlive the system and keep its size.
AnimalSpawnSystem::AnimalSpawnSystem(const ecs::core::ITimeProvider& timeProvider,
                                     ecs::core::IRandomProvider& randomProvider,
                                     map::IMapEntityHolder& mapEntityHolder, IUnitService& unitService,
                                     ecs::core::IGameUtils& gameUtils,
                                     const data::IAnimalsSpawnDatabase& animalsSpawnDatabase,
                                     const IAllowForMovingService& moving)
    : IntervalExecuteSystem(timeProvider, kInterval, "AnimalSpawnSystem"),
      _randomProvider(randomProvider),
      _mapEntityHolder(mapEntityHolder),
      _unitService(unitService),
      _gameUtils(gameUtils),
      _animalsSpawnDatabase(animalsSpawnDatabase.AnimalSpawnSettings()),
      _moving(moving),
      _counters(_animalsSpawnDatabase.size(), 0),
      _spawnTimes(_animalsSpawnDatabase.size(), 0) {
    // Draws the first wait of each record; left at 0, every record would make an attempt on the
    // first interval.
    for (std::size_t i = 0; i < _animalsSpawnDatabase.size(); ++i)
        Reset(i);
}

void AnimalSpawnSystem::Reset(std::size_t record) {
    const data::AnimalSpawnSettingsVo& settings = _animalsSpawnDatabase[record];
    _counters[record] = 0;
    _spawnTimes[record] = _randomProvider.Range(settings.minSpawnInterval, settings.maxSpawnInterval);
}

void AnimalSpawnSystem::UpdateInterval() {
    for (std::size_t i = 0; i < _animalsSpawnDatabase.size(); ++i) {
        const std::int32_t counted = _counters[i] + 1;
        // With a spawn time of 3, the first two intervals only store the count and the third makes
        // the attempt. Times of 0 and 1 both mean an attempt on the next interval.
        if (counted < _spawnTimes[i]) {
            _counters[i] = counted;
            continue;
        }
        TrySpawn(_animalsSpawnDatabase[i]);
        // A new wait is drawn whether or not the attempt queued an animal, so a failed one is not
        // repeated at once.
        Reset(i);
    }
}

bool AnimalSpawnSystem::IsPlaceKind(data::EMoveType moveType) {
    for (data::ETileType tile : core::EnumValues<data::ETileType>())
        if (data::ObjectUtils::MoveTypeByTileType(tile) == moveType) return true;
    return false;
}

void AnimalSpawnSystem::TrySpawn(const data::AnimalSpawnSettingsVo& settings) {
    // With a limit of 5, a fourth animal still allows an attempt and a fifth does not; a limit of
    // 0 switches the record off.
    if (_gameUtils.CountUnitsOnMap(settings.animalType) >= settings.worldLimit) return;
    // an animal of a move type no tile is the place kind of (Amphibious, IceLand) never matched a tile, so it
    // never spawned: it takes a tile it may stand on instead
    const bool placeKind = IsPlaceKind(settings.moveType);
    // The number of tries is bounded because the map may hold no suitable tile at all. Scarce
    // ground makes spawns rarer: if a tenth of the tiles suit, about 65 of 100 attempts succeed.
    // The first suitable tile ends the attempt with one animal.
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const core::Vector2Short tile = RandomTile(_mapEntityHolder, _randomProvider);
        const map::MapEntity& entity = _mapEntityHolder.GetEntity(tile);
        if (placeKind ? data::ObjectUtils::MoveTypeByTileType(entity.TileType()) != settings.moveType
                      : !_moving.CanMove(settings.moveType, entity))
            continue;
        _unitService.Spawn(settings.animalType, static_cast<core::Vector2>(tile), 0);
        return;
    }
}

AcidSlimeSpawnSystem::AcidSlimeSpawnSystem(const ecs::core::ITimeProvider& timeProvider,
                                           ecs::core::IRandomProvider& randomProvider,
                                           map::IMapEntityHolder& mapEntityHolder, IUnitService& unitService,
                                           ecs::core::IGameUtils& gameUtils, const data::IMapSettings& mapSettings)
    : IntervalExecuteSystem(timeProvider, kInterval, "AcidSlimeSpawnSystem"),
      _randomProvider(randomProvider),
      _mapEntityHolder(mapEntityHolder),
      _unitService(unitService),
      _gameUtils(gameUtils),
      _amountToSpawnPerInterval(static_cast<float>(mapSettings.MapSetting().width) *
                                static_cast<float>(mapSettings.MapSetting().height) / 10.0f) {}

void AcidSlimeSpawnSystem::UpdateInterval() {
    const auto room = static_cast<float>(kMaxSlimes - _gameUtils.CountUnitsOnMap(data::EObjectType::AcidSlime));
    // What is left below one try carries over: with a share of 2.5 and enough room, the first
    // interval makes two tries and the next, starting from 0.5, makes three. Divisions can push
    // the count past 15; the room is then negative, the amount follows it down and no try is made.
    _amountToTrySpawn = std::min(_amountToTrySpawn + _amountToSpawnPerInterval, room);
    while (_amountToTrySpawn >= 1.0f) {
        // The try is paid for before the tile is looked at, so a miss costs as much as a hit. This
        // ends the loop on a map without acid and keeps the slimes queued here within the room.
        _amountToTrySpawn -= 1.0f;
        const core::Vector2Short tile = RandomTile(_mapEntityHolder, _randomProvider);
        if (_mapEntityHolder.GetEntity(tile).TileType() == data::ETileType::Acid)
            _unitService.Spawn(data::EObjectType::AcidSlime, static_cast<core::Vector2>(tile), 2);
    }
}

}  // namespace terrarch::world::units
