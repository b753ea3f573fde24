// The binding of the moving, navigation, finding and targeting leaf tasks.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::units {

/// Binds each of the moving and targeting tasks as one shared instance behind its task builder. They need
/// the game utilities, the map and its math, vision rects, the brush, object-parameter and combat tables,
/// the move, border-point and walkability services, the settlement grid, building placement, placed
/// objects, the attack helper and the food service.
void BindMovingAndTargetingTasks(engine::di::Container& container);

}  // namespace terrarch::world::units
