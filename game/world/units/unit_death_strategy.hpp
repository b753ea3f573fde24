// IUnitDeathStrategy: what the death of a unit of one kind leaves behind; the dead-unit system runs every
// strategy of the dead unit's object type.
#pragma once

#include "game/data/object_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IUnitDeathStrategy {
  public:
    virtual ~IUnitDeathStrategy() = default;
    /// The object type whose deaths this strategy handles.
    virtual data::EObjectType Type() const = 0;
    virtual void Execute(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::units
