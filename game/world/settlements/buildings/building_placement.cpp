// The placement builder, the building placement service and the building command system.
#include "game/world/settlements/buildings/building_placement.hpp"

#include "game/core/list_pool.hpp"
#include "game/data/building_parameters.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"

namespace terrarch::world::settlements {

using core::RectPoints;
using core::Vector2Short;
using data::EObjectType;
using ecs::generated::GameEntity;

// Decides where buildings may stand and puts them there. A PlacementBuilder collects tile
// predicates and turns them into one filter, which the placement service applies to a building's
// footprint to answer whether it fits. Creation takes another path: it checks the footprint
// against the map and the terrain, makes the entity, then clears the former occupants from its
// tiles and claims them. The command system feeds queued requests into that path and attaches the
// result to a settlement.
std::unique_ptr<PlacementBuilder> PlacementBuilder::Factory::Create() const {
    return std::make_unique<PlacementBuilder>(_tileLayersService, _gameUtils);
}

// Predicates add up and are never replaced: calling the same method twice tests the same condition
// twice. Returning the builder itself is what lets calls be chained.
PlacementBuilder& PlacementBuilder::ConcatFilter(Predicate predicate) {
    _defaultFilter.push_back(std::move(predicate));
    return *this;
}

PlacementBuilder& PlacementBuilder::IsSuitable() {
    // The predicate keeps a pointer to this builder, so the builder must stay at its address. The
    // factory's unique_ptr allows that: moving the pointer does not move the object.
    return ConcatFilter([this](const map::MapEntity& tile, EObjectType type) {
        return _tileLayersService.CanPlace(type, tile.TileType());
    });
}

PlacementBuilder& PlacementBuilder::IsFree() {
    return ConcatFilter([](const map::MapEntity& tile, EObjectType) { return !tile.HasPlacedOnTile(); });
}

PlacementBuilder& PlacementBuilder::IsFreeWithPlantIgnore() {
    return ConcatFilter([this](const map::MapEntity& tile, EObjectType) {
        if (!tile.HasPlacedOnTile()) return true;
        const GameEntity* occupant = _gameUtils.GetEntityWithUid(tile.PlacedOnTile());
        // A uid that no longer leads to an entity counts as free, as does a plant; any other
        // living occupant blocks the tile.
        return occupant == nullptr || occupant->IsPlant();
    });
}

// Stops at the first refusal, in the order the predicates were added. A builder without predicates
// accepts every tile.
bool PlacementBuilder::Evaluate(const map::MapEntity& tile, EObjectType type) const {
    for (const Predicate& predicate : _defaultFilter) {
        if (!predicate(tile, type)) return false;
    }
    return true;
}

map::TileFilter PlacementBuilder::GetFilter(EObjectType type) const {
    // The filter refers back to the builder and must not outlive it. It reads the predicates when
    // called, so one added after GetFilter still takes effect.
    return [this, type](const map::MapEntity& tile) { return Evaluate(tile, type); };
}

namespace Impls {

BuildingPlacementService::BuildingPlacementService(
    ecs::core::IGameUtils& gameUtils, map::IPlacedOnTileService& placedOnTileService,
    map::IPlacementService& placementService, engine::di::Lazy<IDestroyingVisualizeService> destroyingVisualizeService,
    ecs::core::IRandomProvider& randomProvider, map::IMapMath& mapMath,
    const data::IBuildingParametersDatabase& buildingParametersDatabase, IBuildingService& buildingService,
    PlacementBuilder::Factory& placementBuilderFactory)
    : _gameUtils(gameUtils),
      _placedOnTileService(placedOnTileService),
      _placementService(placementService),
      _destroyingVisualizeService(std::move(destroyingVisualizeService)),
      _randomProvider(randomProvider),
      _mapMath(mapMath),
      _buildingParametersDatabase(buildingParametersDatabase),
      _buildingService(buildingService),
      _defaultPlacementBuilder(placementBuilderFactory.Create()) {
    // Suitability goes first, so the occupant lookup is skipped on tiles whose type already rules
    // the building out.
    _defaultPlacementBuilder->IsSuitable().IsFreeWithPlantIgnore();
}

const data::Brush& BuildingPlacementService::BuildingBrush() {
    static const data::Brush brush(7, 7, true);
    return brush;
}

RectPoints BuildingPlacementService::GetRect(Vector2Short tilePosition, EObjectType buildingType, std::int32_t) const {
    // The placement area is stored relative to the building's origin and moved to the tile here.
    // The level does not influence it, so every level has the same footprint.
    return RectPoints::Moved(_buildingParametersDatabase.GetPlacementArea(buildingType), tilePosition);
}

GameEntity* BuildingPlacementService::TryCreateBuilding(EObjectType buildingType, Vector2Short tilePosition,
                                                        bool isCompleted, std::int32_t level) {
    const RectPoints footprint = GetRect(tilePosition, buildingType, level);
    // Both checks come before the entity is made, so a refusal returns nullptr with nothing to
    // undo.
    if (!_mapMath.InsideMapRect(footprint)) return nullptr;
    if (!_placementService.IsSuitableArea(buildingType, footprint)) return nullptr;
    GameEntity& entity = _gameUtils.CreateBuilding(buildingType, tilePosition);
    _buildingService.InitializeBuilding(entity, level, isCompleted);
    // The tiles are claimed under the new entity's uid, so this has to follow its creation.
    Place(footprint, entity.Uid().Value);
    return &entity;
}

void BuildingPlacementService::Place(RectPoints rect, ecs::core::Uid newUid) {
    auto uids = core::ListPool<ecs::core::Uid>::Instance().Obtain();
    // The occupants must be collected before the tiles are released, because the tiles are what
    // names them.
    _placedOnTileService.GetPlacedObjects(rect, uids.List());
    for (const ecs::core::Uid uid : uids.List()) {
        // a tile may still name an object that is gone: nothing to animate
        if (GameEntity* occupant = _gameUtils.GetEntityWithUid(uid)) _destroyingVisualizeService.Value().Destroy(*occupant);
    }
    // Release comes before retain, so that the old occupants' hold on the footprint is gone when
    // the new uid claims it.
    _placedOnTileService.ReleaseTilesSafe(rect);
    _placedOnTileService.TryRetainTiles(rect, newUid);
}

Vector2Short BuildingPlacementService::GetRandomBuildingPosition(Vector2Short builderPosition) {
    auto positions = core::ListPool<Vector2Short>::Instance().Obtain();
    _mapMath.GetTilePositions(builderPosition, BuildingBrush(), positions.List());
    // off the map there is nothing to choose from: the builder's own tile
    if (positions->empty()) return builderPosition;
    // With 3 positions the index must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    return (*positions)[static_cast<std::size_t>(_randomProvider.Range(0, static_cast<std::int32_t>(positions->size())))];
}

bool BuildingPlacementService::CanPlaceDefault(EObjectType type, Vector2Short position) {
    return CanPlace(*_defaultPlacementBuilder, type, position);
}

bool BuildingPlacementService::CanPlace(const PlacementBuilder& builder, EObjectType type, Vector2Short position) {
    // Only answers the question and changes no tile. Level 0 is just a filler, as GetRect ignores
    // it.
    return _placedOnTileService.IsCorrectPlace(GetRect(position, type, 0), builder.GetFilter(type));
}

}  // namespace Impls

void CreateBuildingCommandsSystem::Execute(std::span<ecs::core::CreateBuilding> commands) {
    for (const ecs::core::CreateBuilding& command : commands) {
        // A command without a settlement still creates its building, which simply gets no
        // InSettlement here.
        if (command.SettlementUid == ecs::core::Uid::Empty) {
            _placementService.TryCreateBuilding(command.BuildingType, command.TilePosition, command.IsCompleted,
                                                command.Level);
            continue;
        }
        // A named settlement that cannot be found drops the command before anything is created, so
        // no building is left pointing at it.
        if (!_settlementUtils.GetEntityWithUid(command.SettlementUid)) continue;
        GameEntity* building = _placementService.TryCreateBuilding(command.BuildingType, command.TilePosition,
                                                                   command.IsCompleted, command.Level);
        // The building is null when the place was refused; the command is then spent and the loop
        // goes on with the next.
        if (building) building->ReplaceInSettlement(command.SettlementUid);
    }
}

}  // namespace terrarch::world::settlements
