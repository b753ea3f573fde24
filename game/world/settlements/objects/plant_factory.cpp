// The plant view factory.
#include "game/world/settlements/objects/plant_factory.hpp"

namespace terrarch::world::settlements::Impls {

void PlantFactory::Instantiate(ecs::generated::GameEntity& entity) {
    PlantView* view = _plantViewPool.Spawn();
    view->Link(entity);
    entity.AddLink(view);
}

}  // namespace terrarch::world::settlements::Impls
