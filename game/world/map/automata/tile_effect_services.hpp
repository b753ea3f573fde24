// The small services that carry out effects on tiles: explosions over a disc, fire, grass, snow, water,
// and the burning of a unit standing in lava. Every terrain change goes through the map service.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/vector2_short.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/buffer_commands.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::map {

class MapEntity;

/// Called for each tile of an explosion with its power (1 at the centre, 0 on the rim); true when the
/// tile changed.
using ExplosionTileProcessor = std::function<bool(const MapEntity&, float)>;
/// Called for each object standing on an exploding tile, before the tile itself changes.
using ExplosionObjectProcessor = std::function<void(ecs::generated::GameEntity&, float)>;

struct ExplosionData {
    core::Vector2Short Position;  // the centre tile
    std::int32_t Radius = 1;      // at least 1
    ExplosionTileProcessor TileProcessor;
    ExplosionObjectProcessor ObjectProcessor;
    std::function<void()> OnExplosion;  // may be empty
};

class IExplosionService {
  public:
    virtual ~IExplosionService() = default;
    /// Visits the disc of the radius around the centre; the number of tiles the processor changed.
    virtual std::int32_t Explode(core::Vector2Short center, std::int32_t radius,
                                 const ExplosionTileProcessor& tileProcessor,
                                 const ExplosionObjectProcessor& objectProcessor) = 0;
    /// As above with the data's fields, then its OnExplosion when set.
    virtual std::int32_t Explode(const ExplosionData& data) = 0;
    /// Queues an explosion for the next ExecuteRequests.
    virtual void AddRequest(ExplosionData data) = 0;
    /// Explodes the queued requests in order, including those queued during the pass, then clears them.
    virtual void ExecuteRequests() = 0;
    /// Drops every waiting request (world reset).
    virtual void Reset() = 0;
};

class IFireService {
  public:
    virtual ~IFireService() = default;
    /// Sets the tile on fire (100); a snow tile melts one layer instead. True when a fire was lit.
    virtual bool Burn(const MapEntity& entity) = 0;
};

class IGrassService {
  public:
    virtual ~IGrassService() = default;
    virtual bool TryGetGrassTileType(data::ETileType& type) const = 0;
    virtual data::ETileType GetGrassTileTypeUnsafe(data::ETileType type) const = 0;
    virtual void PlaceGrassUnsafe(const MapEntity& entity, ecs::core::EReasonType reasonType,
                                  std::optional<data::EToolType> toolType) = 0;
    virtual bool TryPlaceGrass(const MapEntity& entity, ecs::core::EReasonType reasonType,
                               std::optional<data::EToolType> toolType) = 0;
    virtual bool TryPlaceUnderGrassTile(const MapEntity& entity) = 0;
    virtual void PlaceUnderGrassTileUnsafe(const MapEntity& entity) = 0;
};

class ISnowService {
  public:
    virtual ~ISnowService() = default;
    virtual bool TryGetSnowTileType(data::ETileType& type) const = 0;
    virtual bool TryPlaceSnow(const MapEntity& entity, ecs::core::EReasonType reasonType,
                              std::optional<data::EToolType> toolType) = 0;
    virtual bool TryPlaceUnderSnowTile(const MapEntity& entity, ecs::core::EReasonType reasonType,
                                       std::optional<data::EToolType> toolType) = 0;
};

class IWaterService {
  public:
    virtual ~IWaterService() = default;
    virtual bool TryGetWaterTileType(data::ETileType& type) const = 0;
    virtual data::ETileType GetWaterTileTypeUnsafe(data::ETileType type) const = 0;
    virtual void PlaceWaterUnsafe(const MapEntity& entity) = 0;
    virtual bool TryPlaceWater(const MapEntity& entity, ecs::core::EReasonType reasonType,
                               std::optional<data::EToolType> toolType) = 0;
};

class ILavaBurningService {
  public:
    virtual ~ILavaBurningService() = default;
    /// Gives a unit standing in lava the LavaBurning effect unless it is lava-immune.
    virtual void Burn(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::map
