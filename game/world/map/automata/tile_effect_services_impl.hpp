// The tile effect services: explosions over a disc of tiles, fire, grass, snow, water and the burning of
// units standing in lava. Only the explosion service keeps state (the requests waiting for their frame).
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::world::units {
// Declares the concrete services behind the tile effect interfaces, each built from references
// that it does not own and that must outlive it. The explosion service finds the tiles and objects
// in a disc and leaves the damage to processors given by the caller, either at once or through
// queued requests. The fire, grass, snow and water services ask the layers service what a tile
// allows and then change its type or level through the map service. The lava service works on an
// entity instead and needs only the effect service, so a forward declaration is enough here.
class IEffectService;
}

namespace terrarch::world::map::Impls {

// Registered under two contracts, so that a world reset can reach the queue through IResetable
// while other code sees only the explosion interface.
class ExplosionService final : public IExplosionService, public ecs::core::IResetable {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, IMapGridReadOnly&>;
    using Contracts = engine::di::Contracts<IExplosionService, ecs::core::IResetable>;

    ExplosionService(IMapEntityHolder& mapEntityHolder, IMapGridReadOnly& mapGrid)
        : _mapEntityHolder(mapEntityHolder), _mapGrid(mapGrid) {}

    /// A radius below 1 is refused with a logged error: nothing is hit and the result is 0.
    std::int32_t Explode(core::Vector2Short center, std::int32_t radius,
                         const ExplosionTileProcessor& tileProcessor,
                         const ExplosionObjectProcessor& objectProcessor) override;
    // Hands the fields to the overload above, so the same radius check applies to queued and
    // direct explosions.
    std::int32_t Explode(const ExplosionData& data) override;
    // Nothing explodes yet, so whatever the processors and the callback capture by reference must
    // still be alive when ExecuteRequests runs. A processor may call this during the pass.
    void AddRequest(ExplosionData data) override { _requests.push_back(std::move(data)); }
    void ExecuteRequests() override;
    // If this is called during ExecuteRequests, the loop finds the list empty and stops after the
    // current explosion, which works on its own copy.
    void Reset() override { _requests.clear(); }

    // During a pass this still includes the requests already carried out, because the list is
    // cleared only at the end.
    std::size_t RequestCount() const { return _requests.size(); }

  private:
    // Handles one tile of the disc, with a power from 0 to 1; false means that the position is off
    // the map or the tile did not change.
    bool MakeDamage(core::Vector2Short position, float power, const ExplosionTileProcessor& tileProcessor,
                    const ExplosionObjectProcessor& objectProcessor);

    IMapEntityHolder& _mapEntityHolder;
    IMapGridReadOnly& _mapGrid;
    // Kept in the order of arrival, which is also the order of execution.
    std::vector<ExplosionData> _requests;
};

// Fire is written straight to the tile entity; the map service is needed only for melting snow.
class FireService final : public IFireService {
  public:
    using Inject = engine::di::Inject<ITileLayersService&, IMapService&>;
    using Contracts = engine::di::Contracts<IFireService>;
    FireService(ITileLayersService& tileLayersService, IMapService& mapService)
        : _tileLayersService(tileLayersService), _mapService(mapService) {}

    bool Burn(const MapEntity& entity) override;

  private:
    ITileLayersService& _tileLayersService;
    IMapService& _mapService;
};

// The Try methods check the tile's layer and report a refusal with false. The Unsafe ones shift or
// lower without a check, for callers that have already made it.
class GrassService final : public IGrassService {
  public:
    using Inject = engine::di::Inject<ITileLayersService&, IMapService&>;
    using Contracts = engine::di::Contracts<IGrassService>;
    GrassService(ITileLayersService& tileLayersService, IMapService& mapService)
        : _tileLayersService(tileLayersService), _mapService(mapService) {}

    bool TryGetGrassTileType(data::ETileType& type) const override;
    data::ETileType GetGrassTileTypeUnsafe(data::ETileType type) const override;
    void PlaceGrassUnsafe(const MapEntity& entity, EReasonType reasonType, ToolType toolType) override;
    bool TryPlaceGrass(const MapEntity& entity, EReasonType reasonType, ToolType toolType) override;
    // Checks for a grass layer, then shares the lowering step with the Unsafe method below.
    bool TryPlaceUnderGrassTile(const MapEntity& entity) override;
    void PlaceUnderGrassTileUnsafe(const MapEntity& entity) override;

  private:
    ITileLayersService& _tileLayersService;
    IMapService& _mapService;
};

// Offers no unchecked variants, so each placement or removal of snow passes a layer check. Its
// constructor takes the map service first, the reverse of the fire, grass and water services, and
// its Inject list follows the same order.
class SnowService final : public ISnowService {
  public:
    using Inject = engine::di::Inject<IMapService&, ITileLayersService&>;
    using Contracts = engine::di::Contracts<ISnowService>;
    SnowService(IMapService& mapService, ITileLayersService& tileLayersService)
        : _mapService(mapService), _tileLayersService(tileLayersService) {}

    // Gives the type a snowfall leads to, which for grass is the ground and not a snow type.
    bool TryGetSnowTileType(data::ETileType& type) const override;
    bool TryPlaceSnow(const MapEntity& entity, EReasonType reasonType, ToolType toolType) override;
    bool TryPlaceUnderSnowTile(const MapEntity& entity, EReasonType reasonType, ToolType toolType) override;

  private:
    IMapService& _mapService;
    ITileLayersService& _tileLayersService;
};

// Follows the grass service's pattern of checked and unchecked methods, but only adds water;
// nothing here takes it away.
class WaterService final : public IWaterService {
  public:
    using Inject = engine::di::Inject<ITileLayersService&, IMapService&>;
    using Contracts = engine::di::Contracts<IWaterService>;
    WaterService(ITileLayersService& tileLayersService, IMapService& mapService)
        : _tileLayersService(tileLayersService), _mapService(mapService) {}

    bool TryGetWaterTileType(data::ETileType& type) const override;
    // Pure arithmetic on the type, with no look at the layers; the result has meaning only for
    // water ground.
    data::ETileType GetWaterTileTypeUnsafe(data::ETileType type) const override;
    void PlaceWaterUnsafe(const MapEntity& entity) override;
    bool TryPlaceWater(const MapEntity& entity, EReasonType reasonType, ToolType toolType) override;

  private:
    ITileLayersService& _tileLayersService;
    IMapService& _mapService;
};

// Holds no tile or map reference: the caller decides that the entity stands in lava.
class LavaBurningService final : public ILavaBurningService {
  public:
    using Inject = engine::di::Inject<units::IEffectService&>;
    using Contracts = engine::di::Contracts<ILavaBurningService>;
    explicit LavaBurningService(units::IEffectService& effectService) : _effectService(effectService) {}

    void Burn(ecs::generated::GameEntity& entity) override;

  private:
    units::IEffectService& _effectService;
};

}  // namespace terrarch::world::map::Impls
