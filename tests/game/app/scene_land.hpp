// Where people may stand in a running game scene: the first tile from the map's centre outwards with land
// for a row of them.
#pragma once

#include <gtest/gtest.h>

#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::app::testing {

/// The first tile from the map's centre outwards where a human may stand on it and on the `count` - 1
/// tiles east of it.
inline core::Vector2Short FindLandEastward(world::units::IAllowForMovingService& moving,
                                           const core::RectPoints& map, int count) {
    using core::Vector2Short;
    const Vector2Short centre(map.x + map.width / 2, map.y + map.height / 2);
    for (int radius = 0; radius < map.width / 2 - count - 1; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const Vector2Short p = centre + Vector2Short(dx, dy);
                bool fits = true;
                for (int east = 0; east < count && fits; ++east)
                    fits = moving.CanMove(data::EObjectType::Human, p + Vector2Short(east, 0));
                if (fits) return p;
            }
    ADD_FAILURE() << "no land for " << count << " people";
    return centre;
}

}  // namespace terrarch::app::testing
