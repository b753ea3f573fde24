// The binding of the settlement, building and creature-specific leaf tasks.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::units {

/// Binds the thirteen settlement and building tasks ("has settlement condition" ... "upgrade building")
/// and the five creature tasks ("return true", "cockroach growing", "transformation target to zombie",
/// "hide unit", "destroy for settlement"), one shared instance each. They need the settlement, grid,
/// settlement-building, building-group, walkway, garden-bed, building-placement, building-resource,
/// building and item services, the cooldowns, the building-upgrade table, the map with its map service,
/// tile layers and placed-on-tile service, the commands buffer, the game and settlement utilities, the
/// unit service, the place-in-object and remove-from-map services and the destroy animation.
void BindSettlementAndCreatureTasks(engine::di::Container& container);

}  // namespace terrarch::world::units
