// What special creatures get by their object type: effects when they spawn, changes to the tiles they
// walk on, and what happens when they die. The services and systems receive the bound strategies as lists.
#pragma once

#include "game/data/object_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::map {
class MapEntity;
}

namespace terrarch::world::units {

/// Run for every matching strategy when the tile under a unit changes or the unit steps onto a tile.
class IUnitTileChangeStrategy {
  public:
    virtual ~IUnitTileChangeStrategy() = default;
    virtual data::EObjectType Type() const = 0;
    virtual void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) = 0;
};

/// Run once, first match only, when a new unit is announced.
class IUnitSpawnStrategy {
  public:
    virtual ~IUnitSpawnStrategy() = default;
    virtual data::EObjectType Type() const = 0;
    virtual void Execute(ecs::generated::GameEntity& entity) = 0;
};

/// Run for every matching strategy by the dead-unit handling, after the unit's targets and movement are
/// cleared.
class IUnitDeathStrategy {
  public:
    virtual ~IUnitDeathStrategy() = default;
    virtual data::EObjectType Type() const = 0;
    virtual void Execute(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::units
