// IBrushService as the map reads it: where a brush lands around a tile (the tools build the service).
#pragma once

#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/brush.hpp"

namespace terrarch::world::tools {

class IBrushService {
  public:
    virtual ~IBrushService() = default;
    /// The brush's Width x Height placed at a tile: its minimum corner is position + (round(-Width / 2),
    /// round(-Height / 2)), halves rounded away from zero, so a 1 x 1 brush covers position - (1, 1).
    virtual core::RectPoints GetBrushWorldRect(core::Vector2Short position,
                                               const data::Brush& brush) const = 0;
};

}  // namespace terrarch::world::tools
