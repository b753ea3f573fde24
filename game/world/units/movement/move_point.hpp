// MovePoint: the answer of a tile search that may fail and still tells which tile it looked at.
#pragma once

#include "game/core/vector2_short.hpp"

namespace terrarch::world::units {

struct MovePoint {
    bool found = false;
    core::Vector2Short point;  // the tile found; on failure what the search leaves there
};

}  // namespace terrarch::world::units
