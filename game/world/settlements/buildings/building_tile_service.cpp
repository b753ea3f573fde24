// The building tile service.
#include "game/world/settlements/buildings/building_tile_service_impl.hpp"

#include <array>

#include "game/data/building_parameters.hpp"
#include "game/data/building_views.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"

namespace terrarch::world::settlements::Impls {

using core::Vector2Short;
using data::EDirectionType;
using data::EObjectType;
using ecs::generated::GameEntity;

namespace {
// the distribution directions: up, down, left, right
constexpr std::array<Vector2Short, 4> kNeighbours{Vector2Short(0, 1), Vector2Short(0, -1), Vector2Short(-1, 0),
                                                  Vector2Short(1, 0)};
constexpr std::array<std::int32_t, 4> kNeighbourBits{1, 2, 4, 8};  // Up, Down, Left, Right
}  // namespace

BuildingTileService::BuildingTileService(map::ITileMapView& tileMapView,
                                         const data::IBuildingTilesDatabase& buildingTilesDatabase,
                                         const data::IBuildingParametersDatabase& buildingParametersDatabase,
                                         IBuildingSpriteSource& sprites)
    : _tileMapView(tileMapView),
      _buildingTilesDatabase(buildingTilesDatabase),
      _buildingParametersDatabase(buildingParametersDatabase),
      _sprites(sprites) {}

BuildingTileService::~BuildingTileService() = default;

void BuildingTileService::FreeFinished() {
    _finished.clear();
}

void BuildingTileService::Initialize(std::int32_t width, std::int32_t height) {
    FreeFinished();
    for (auto& [cell, link] : _views)
        if (link.view) _retired.push_back(std::move(link));
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _buildingTiles.assign(cells, EObjectType::None);
    _buildingLayerMasks.assign(cells, 0);
    _views.clear();
}

void BuildingTileService::Reset() {
    // the old world's buildings unlink their links as they go; those find no cell any more
    Initialize(0, 0);
}

bool BuildingTileService::Inside(Vector2Short p) const {
    return p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height;
}

std::size_t BuildingTileService::Index(Vector2Short p) const {
    return static_cast<std::size_t>(p.x) + static_cast<std::size_t>(p.y) * static_cast<std::size_t>(_width);
}

ecs::core::ILinkable& BuildingTileService::Create(GameEntity& entity) {
    FreeFinished();
    // the cell is kept with the link: a tile building does not move, and by its unlink the cleanup may
    // already have taken it off the map
    const Vector2Short position = entity.MapPosition().Value;
    Link link{&entity, std::make_unique<ecs::core::Impls::BuildingTileView>(
                           entity, [this, position](GameEntity& removed) { OnDestroy(removed, position); })};
    ecs::core::ILinkable& result = *link.view;
    if (!Inside(position)) {
        _retired.push_back(std::move(link));  // nothing to register off the map
        return result;
    }
    const std::size_t index = Index(position);
    const EObjectType type = entity.ObjectType().Value;
    _buildingTiles[index] = type;
    _buildingLayerMasks[index] = data::WidenBuildingLayerMask(_buildingParametersDatabase.GetBuildingLayerMask(type));
    Link& cell = _views[index];
    if (cell.view) _retired.push_back(std::move(cell));
    cell = std::move(link);
    return result;
}

void BuildingTileService::OnDestroy(GameEntity& entity, Vector2Short position) {
    const auto cell = Inside(position) ? _views.find(Index(position)) : _views.end();
    if (cell == _views.end() || cell->second.entity != &entity) {
        // a replaced or off-map building: its link goes, the cell belongs to another
        for (auto it = _retired.begin(); it != _retired.end(); ++it) {
            if (it->entity != &entity) continue;
            _finished.push_back(std::move(*it));
            _retired.erase(it);
            break;
        }
        return;
    }
    const std::size_t index = Index(position);
    _buildingTiles[index] = EObjectType::None;
    _buildingLayerMasks[index] = 0;
    _finished.push_back(std::move(cell->second));
    _views.erase(cell);
    // the cell's own picture goes with the building
    _tileMapView.SetBuilding(position, nullptr);
    for (const Vector2Short offset : kNeighbours) {
        const Vector2Short neighbour = position + offset;
        if (Inside(neighbour)) UpdateTileSprite(neighbour);
    }
}

std::int64_t BuildingTileService::GetBuildingLayerMask(Vector2Short tilePosition) const {
    return Inside(tilePosition) ? _buildingLayerMasks[Index(tilePosition)] : 0;
}

void BuildingTileService::UpdateTileSprite(GameEntity& entity) {
    // a building just loaded has no map position until its position is first turned into one; its cell is
    // registered and drawn when its view is made
    if (!entity.HasMapPosition()) return;
    UpdateTileSprite(entity.MapPosition().Value);
}

void BuildingTileService::UpdateTileSprite(Vector2Short position) {
    if (!Inside(position)) return;
    UpdateTileSprite(position, _buildingTiles[Index(position)]);
}

void BuildingTileService::UpdateTileSprite(Vector2Short position, EObjectType objectType) {
    if (IsFloorTile(objectType)) {
        UpdateTile(position, objectType, NeighbourMask(position, &IsFloorTile));
    } else if (IsWallTile(objectType)) {
        UpdateTile(position, objectType, NeighbourMask(position, &IsWallTile));
    }
}

std::int32_t BuildingTileService::NeighbourMask(Vector2Short position, bool (*sameKind)(EObjectType)) const {
    std::int32_t mask = 0;
    for (std::size_t i = 0; i < kNeighbours.size(); ++i) {
        const Vector2Short neighbour = position + kNeighbours[i];
        if (Inside(neighbour) && sameKind(_buildingTiles[Index(neighbour)])) mask |= kNeighbourBits[i];
    }
    return mask;
}

void BuildingTileService::UpdateTile(Vector2Short position, EObjectType type, std::int32_t mask) {
    const data::BuildingTilesVo* tiles = _buildingTilesDatabase.Get(type);
    if (!tiles || tiles->Tiles.empty()) return;  // a type without tiles draws nothing
    const std::size_t index = data::BuildingTilesVo::TileIndex(static_cast<EDirectionType>(mask));
    _tileMapView.SetBuilding(position, _sprites.TileSprite(tiles->Tiles.at(index)));
}

}  // namespace terrarch::world::settlements::Impls
