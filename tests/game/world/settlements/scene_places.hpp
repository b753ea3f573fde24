// Where a building may stand in a running game scene: the first place from the map's centre outwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/di/container.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"

namespace terrarch::world::settlements::test {

// Squares of growing radius are scanned around the centre, rows from the lowest dy and cells from
// the lowest dx, so the first hit lies in the smallest square holding one. With a width of 100 the
// radii run 0 to 49.
inline core::Vector2Short FirstPlaceFromCentre(engine::di::Container& c, data::EObjectType type) {
    using core::Vector2Short;
    auto& placement = c.Resolve<IBuildingPlacementService>();
    const core::RectPoints map = c.Resolve<map::IMap>().RectPoints();
    const Vector2Short centre(map.x + map.width / 2, map.y + map.height / 2);
    // Each radius scans its whole square again, inner cells included.
    for (int radius = 0; radius < map.width / 2; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (placement.CanPlaceDefault(type, centre + Vector2Short(dx, dy)))
                    return centre + Vector2Short(dx, dy);
    // Records the failure without stopping the caller, which goes on with the centre.
    ADD_FAILURE() << "no place for " << data::EnumToString(type);
    return centre;
}

}  // namespace terrarch::world::settlements::test
