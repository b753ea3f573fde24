// IRemoveFromMapService: takes a batch of Game entities off the map (their tiles, vision and positions).
#pragma once

#include <span>

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::map {

class IRemoveFromMapService {
  public:
    virtual ~IRemoveFromMapService() = default;
    /// For each entity with a MapPosition, in order: cancels its vision, frees its tiles, drops it from what
    /// the others see, then removes its MapPosition and Position. Entities off the map are ignored.
    virtual void RemoveFromMap(std::span<ecs::generated::GameEntity* const> entities) = 0;
};

}  // namespace terrarch::world::map
