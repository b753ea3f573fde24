// The binding of the harvest, planning, item and eating leaf tasks.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::units {

/// Binds "has planned harvesting condition", "plan tree harvesting", "plan straw harvesting", "plan wheat
/// harvesting", "harvest for settlement", "consume settlement food", "move items to target" and "consume
/// target as food", one shared instance each. They need the item, cooldown, plague, food, garden-bed and
/// plant services, the settlement-bot contexts, the game and settlement utilities, the map and its math,
/// and the consumable, tile-eating and object-parameter tables.
void BindHarvestTasks(engine::di::Container& container);

}  // namespace terrarch::world::units
