// IUnitStateService: what happens to a unit when the tile under it changes or it steps onto another tile.
#pragma once

#include "game/core/vector2_short.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IUnitStateService {
  public:
    virtual ~IUnitStateService() = default;
    /// Called when the unit's map position changes and when the tile under it changes type.
    virtual void TileChange(ecs::generated::GameEntity& entity, core::Vector2Short tilePosition) = 0;
};

}  // namespace terrarch::world::units
