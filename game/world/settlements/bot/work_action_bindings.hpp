// The factories through which the work manager makes each kind of work action.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::settlements {

/// Binds the nine work-action factories, each under its WorkActionFactory contract as one instance. The
/// work actions' services are resolved when a work action is made, not here.
void BindWorkActionFactories(engine::di::Container& container);

}  // namespace terrarch::world::settlements
