// IObjectRectService and IPlacementService: the rectangle an object covers, and whether an object type
// may be placed on a tile or an area.
#pragma once

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/object_parameters.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::world::map {

class IObjectRectService {
  public:
    virtual ~IObjectRectService() = default;
    /// A unit's tile square around its Position, a building's footprint around its tile; zero otherwise.
    virtual core::Rect GetEntityRect(const ecs::generated::GameEntity& entity) const = 0;
};

class IPlacementService {
  public:
    virtual ~IPlacementService() = default;
    /// False when the area is not wholly on the map; else whether every tile's type takes the object.
    virtual bool IsSuitableArea(data::EObjectType objectType, core::RectPoints area) const = 0;
    /// False off the map.
    virtual bool IsTileSuitable(data::EObjectType objectType, core::Vector2Short tilePosition) const = 0;
    virtual bool IsTileSuitable(data::EObjectType objectType, data::ETileType tileType) const = 0;
};

namespace Impls {

class ObjectRectService final : public IObjectRectService {
  public:
    using Inject = engine::di::Inject<const data::IBuildingParametersDatabase&>;
    using Contracts = engine::di::Contracts<IObjectRectService>;
    explicit ObjectRectService(const data::IBuildingParametersDatabase& buildings)
        : buildingParametersDatabase_(buildings) {}

    core::Rect GetEntityRect(const ecs::generated::GameEntity& entity) const override;

  private:
    const data::IBuildingParametersDatabase& buildingParametersDatabase_;
};

class PlacementService final : public IPlacementService {
  public:
    using Inject = engine::di::Inject<ITileLayersService&, IMapEntityHolder&>;
    using Contracts = engine::di::Contracts<IPlacementService>;
    PlacementService(ITileLayersService& tileLayersService, IMapEntityHolder& mapEntityHolder)
        : tileLayersService_(tileLayersService), mapEntityHolder_(mapEntityHolder) {}

    bool IsSuitableArea(data::EObjectType objectType, core::RectPoints area) const override;
    bool IsTileSuitable(data::EObjectType objectType, core::Vector2Short tilePosition) const override;
    bool IsTileSuitable(data::EObjectType objectType, data::ETileType tileType) const override {
        return tileLayersService_.CanPlace(objectType, tileType);
    }

  private:
    ITileLayersService& tileLayersService_;
    IMapEntityHolder& mapEntityHolder_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
