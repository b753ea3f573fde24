// ITileLayersService: the terrain's rules as masks over the tile types, and the landscape ladder.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_layers.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::world::map {

/// A test is true when bit (type mod 32) of its database mask is set.
class ITileLayersService {
  public:
    virtual ~ITileLayersService() = default;
    virtual bool IsActiveLayer(data::ETileType type) const = 0;
    virtual bool IsGrassLayer(data::ETileType type) const = 0;
    virtual bool IsGrassGroundLayer(data::ETileType type) const = 0;
    virtual bool IsLandLayer(data::ETileType type) const = 0;
    virtual bool AllowForGardenBed(data::ETileType type) const = 0;
    virtual bool IsAllowForWalkway(data::ETileType type) const = 0;
    virtual bool CanDestroyByLighting(data::ETileType type) const = 0;
    virtual bool IsDirt(data::ETileType tileType) const = 0;
    virtual bool IsFireResistantLayer(data::ETileType type) const = 0;
    virtual bool IsFireDistributeLayer(data::ETileType type) const = 0;
    virtual bool IsAllowForSnow(data::ETileType type) const = 0;
    virtual bool IsSnowLayer(data::ETileType type) const = 0;
    virtual bool IsLiquidLayer(data::ETileType type) const = 0;
    virtual bool IsLavaLayer(data::ETileType type) const = 0;
    virtual bool IsUnderShadowLayer(data::ETileType type) const = 0;
    /// The mask IsUnderShadowLayer tests, for a caller that tests several tiles at once.
    virtual std::int32_t UnderShadowLayers() const = 0;
    virtual bool IsWaterLayer(data::ETileType type) const = 0;
    virtual bool IsWaterGroundLayer(data::ETileType type) const = 0;
    /// Walks the ladder up from `type` by `step` listed types greater than it; a step past the top lands
    /// on the highest and still succeeds. False (type unchanged) when no listed type is greater.
    virtual bool TryGetUpperLayer(data::ETileType& type, int step) const = 0;
    /// The same downwards.
    virtual bool TryGetBottomLayer(data::ETileType& type, int step) const = 0;
    /// The tile type is one the object may be placed on.
    virtual bool CanPlace(data::EObjectType objectType, data::ETileType tileType) const = 0;
    /// The tile type is one the object may stay on.
    virtual bool CanExist(data::EObjectType objectType, data::ETileType tileType) const = 0;
    /// A new list of the given object types, in order, that may be placed on the tile type.
    virtual std::vector<data::EObjectType> CanPlacedOnTile(const std::vector<data::EObjectType>& objectTypes,
                                                           data::ETileType tileType) const = 0;
};

namespace Impls {

class TileLayersService final : public ITileLayersService {
  public:
    using Inject =
        engine::di::Inject<const data::ITileLayersDatabase&, const data::IPlacementParametersDatabase&>;
    using Contracts = engine::di::Contracts<ITileLayersService>;

    TileLayersService(const data::ITileLayersDatabase& layers,
                      const data::IPlacementParametersDatabase& placement)
        : layersDatabase_(layers), placementParametersDatabase_(placement) {}

    bool IsActiveLayer(data::ETileType t) const override { return In(layersDatabase_.ActiveLayers(), t); }
    bool IsGrassLayer(data::ETileType t) const override { return In(layersDatabase_.GrassLayers(), t); }
    bool IsGrassGroundLayer(data::ETileType t) const override {
        return In(layersDatabase_.GrassGroundLayers(), t);
    }
    bool IsLandLayer(data::ETileType t) const override { return In(layersDatabase_.LandLayers(), t); }
    bool AllowForGardenBed(data::ETileType t) const override {
        return In(layersDatabase_.AllowGardenBedLayers(), t);
    }
    bool IsAllowForWalkway(data::ETileType t) const override { return In(layersDatabase_.AllowWalkway(), t); }
    bool CanDestroyByLighting(data::ETileType t) const override {
        return In(layersDatabase_.DestroyByLighting(), t);
    }
    bool IsDirt(data::ETileType t) const override { return In(layersDatabase_.Dirt(), t); }
    bool IsFireResistantLayer(data::ETileType t) const override {
        return In(layersDatabase_.FireResistantLayers(), t);
    }
    bool IsFireDistributeLayer(data::ETileType t) const override {
        return In(layersDatabase_.FireDistributeLayers(), t);
    }
    bool IsAllowForSnow(data::ETileType t) const override { return In(layersDatabase_.AllowForSnow(), t); }
    bool IsSnowLayer(data::ETileType t) const override { return In(layersDatabase_.SnowLayers(), t); }
    bool IsLiquidLayer(data::ETileType t) const override { return In(layersDatabase_.LiquidLayers(), t); }
    bool IsLavaLayer(data::ETileType t) const override { return In(layersDatabase_.LavaLayers(), t); }
    bool IsUnderShadowLayer(data::ETileType t) const override {
        return In(layersDatabase_.UnderShadowLayers(), t);
    }
    std::int32_t UnderShadowLayers() const override { return layersDatabase_.UnderShadowLayers(); }
    bool IsWaterLayer(data::ETileType t) const override { return In(layersDatabase_.WaterLayers(), t); }
    bool IsWaterGroundLayer(data::ETileType t) const override {
        return In(layersDatabase_.WaterGroundLayers(), t);
    }
    bool TryGetUpperLayer(data::ETileType& type, int step) const override;
    bool TryGetBottomLayer(data::ETileType& type, int step) const override;
    bool CanPlace(data::EObjectType objectType, data::ETileType tileType) const override {
        return In(placementParametersDatabase_.Get(objectType).mayPlacedOnTiles.Flags(), tileType);
    }
    bool CanExist(data::EObjectType objectType, data::ETileType tileType) const override {
        return In(placementParametersDatabase_.Get(objectType).mayExistOnTiles.Flags(), tileType);
    }
    std::vector<data::EObjectType> CanPlacedOnTile(const std::vector<data::EObjectType>& objectTypes,
                                                   data::ETileType tileType) const override;

  private:
    static bool In(std::int32_t mask, data::ETileType t) { return (mask & data::TileBit(t)) != 0; }

    const data::ITileLayersDatabase& layersDatabase_;
    const data::IPlacementParametersDatabase& placementParametersDatabase_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
