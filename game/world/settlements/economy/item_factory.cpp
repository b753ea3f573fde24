// The item view factory.
#include "game/world/settlements/economy/item_factory.hpp"

namespace terrarch::world::settlements::Impls {

// Takes a view from the pool, links it to the item, then stores it as the item's Link.
void ItemFactory::Instantiate(ecs::generated::ItemEntity& entity) {
    ItemView* view = _itemViewPool.Spawn();
    view->Link(entity);
    entity.AddLink(view);
}

}  // namespace terrarch::world::settlements::Impls
