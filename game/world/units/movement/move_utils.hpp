// MoveUtils: which way a unit faces for the direction it went.
#pragma once

#include <cmath>

#include "game/core/spatial_types.hpp"
#include "game/data/unit_enums.hpp"

namespace terrarch::world::units {

struct MoveUtils {
    /// The larger component decides: Up or Down for |x| < |y|, Right or Left for |x| > |y|; Down when
    /// they are equal (the zero vector included) or either is not a number.
    static data::ELookDirection GetLookDirection(core::Vector2 direction) {
        const float ax = std::fabs(direction.x);
        const float ay = std::fabs(direction.y);
        if (ax < ay) return direction.y > 0.0f ? data::ELookDirection::Up : data::ELookDirection::Down;
        if (ax > ay) return direction.x > 0.0f ? data::ELookDirection::Right : data::ELookDirection::Left;
        return data::ELookDirection::Down;
    }
};

}  // namespace terrarch::world::units
