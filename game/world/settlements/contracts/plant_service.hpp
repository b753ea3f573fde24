// Plants: placing one on a tile, the live groups of each spread kind and the spread strategies that pick
// random tiles for the wild plants (built in game/world/settlements/objects/plant_service_impl.hpp).
#pragma once

#include "engine/ecs/group.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class MapEntity;
}

namespace terrarch::world::settlements {

/// How one wild kind of plant spreads: the waiting time between two spreads and the try on a tile.
class ISpreadStrategy {
  public:
    virtual ~ISpreadStrategy() = default;
    /// Seconds until the kind's next spread.
    virtual float Interruption() = 0;
    /// Asks for one of the kind's plants on the tile (the density test decides).
    virtual void TryPlant(const map::MapEntity& mapEntity, bool isTool) = 0;
};

class IPlantService {
  public:
    virtual ~IPlantService() = default;
    /// Asks for a plant at the tile when its spread group is not yet dense enough there; the plant is
    /// created when the request is carried out by the plant command system.
    virtual void TrySpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition,
                                bool animateAppear, bool isTool) = 0;
    /// A new plant on the tile, or nullptr when the tile does not suit the type, is taken or is off the map.
    virtual ecs::generated::GameEntity* PlacePlant(data::EObjectType plantType, core::Vector2Short placePosition) = 0;
    /// A plant that no longer grows.
    virtual bool IsMature(const ecs::generated::GameEntity& entity) const = 0;
    /// False, trying nothing, off the map and on a burning or burnt tile; else the strategy tries the tile.
    virtual bool ExecuteStrategy(ISpreadStrategy& strategy, core::Vector2Short tilePosition, bool isTool) = 0;
};

/// The live groups of the plants of each spread kind (a spread flag and a Position).
class IPlantGroupsService {
  public:
    virtual ~IPlantGroupsService() = default;
    /// Throws std::out_of_range naming "type" for None or a value outside the kinds.
    virtual engine::ecs::Group<ecs::generated::GameEntity>& GetGroupFor(data::ESpreadType type) = 0;
};

}  // namespace terrarch::world::settlements
