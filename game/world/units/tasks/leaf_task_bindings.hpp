// BindLeafTasks: every leaf task of the behaviour trees, one shared instance each, in the game's order.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::units {

/// The 92 tasks in their numbered order (the library lists them in binding order, after the composites).
void BindLeafTasks(engine::di::Container& c);

}  // namespace terrarch::world::units
