// IItemsManager: sends a settlement's workers to harvest an item type and keeps the bot context's
// collectors, holding each collector while it collects.
#pragma once

#include <utility>

#include "game/data/item_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::settlements {

class ISettlementBotContext;

class IItemsManager {
  public:
    virtual ~IItemsManager() = default;
    /// The worker's current action is a harvesting one.
    virtual bool IsUnitHarvestItem(const ecs::generated::GameEntity& worker) = 0;
    /// Gives the worker the harvest work of the item type and files it as a collector of that type; false,
    /// changing nothing, when no action harvests the type.
    virtual bool CollectItem(ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                             data::EItemType itemType) = 0;
    /// Takes the worker out of the first collector set that holds it, lets it go and removes its work.
    virtual void RemoveCollect(ISettlementBotContext& context, ecs::generated::GameEntity& worker) = 0;
    /// The same for the set of that item type.
    virtual void RemoveCollect(ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                               data::EItemType itemType) = 0;
    /// A living collector of the item type with the most collectors, or (None, nullptr).
    virtual std::pair<data::EItemType, ecs::generated::GameEntity*> GetFreeCollector(
        ISettlementBotContext& context) = 0;
    /// Lets every collector of the context go and empties its sets; their works stay.
    virtual void Release(ISettlementBotContext& context) = 0;
};

}  // namespace terrarch::world::settlements
