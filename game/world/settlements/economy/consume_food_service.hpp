// IConsumeFoodService: how units find food in their sight and eat it, and how settlement members eat
// grain from their settlement's store. A search leaves its plan on the eater: PlanedHarvest (the item and
// amount) and Target (the food, task ConsumingFood, a Game entity or a tile).
#pragma once

#include <cstdint>

#include "game/data/consume_food_strategy.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::settlements {

class IConsumeFoodService {
  public:
    virtual ~IConsumeFoodService() = default;
    /// Tries the unit type's kinds of food in table order; the first that finds food plans it. False when
    /// none does.
    virtual bool FindFood(ecs::generated::GameEntity& entity) = 0;
    /// The consumer eats up to `amount` Wheat from the owner's store, no more than its room; returns what
    /// it ate.
    virtual std::int32_t ConsumeFood(ecs::core::Uid consumer, ecs::core::Uid owner, std::int32_t amount) = 0;
    /// Eats the planned Game-entity target with the strategy of that kind; true when something was eaten.
    virtual bool ConsumeFood(ecs::generated::GameEntity& entity, data::EConsumeFoodStrategy strategy) = 0;
    /// Eats the planned tile with the strategy of that kind; true when eaten and the tile changed.
    virtual bool ConsumeTile(ecs::generated::GameEntity& entity, data::EConsumeFoodStrategy strategy) = 0;
};

/// One kind of food: finding the nearest of it in a unit's sight, and eating it.
class IConsumeFoodStrategy {
  public:
    virtual ~IConsumeFoodStrategy() = default;
    virtual data::EConsumeFoodStrategy ConsumeFoodStrategy() const = 0;
    /// Plans the nearest suitable object in sight, else the nearest edible tile; false when there is none.
    virtual bool FindTargetForConsumed(ecs::generated::GameEntity& entity) = 0;
    virtual bool ConsumeGameEntity(ecs::generated::GameEntity& entity) = 0;
    virtual bool ConsumeTile(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::settlements
