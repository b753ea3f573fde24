// IUseToolStrategy: what one tool does with a touch, one strategy object per tool type.
#pragma once

#include "engine/scene/vector.hpp"
#include "game/data/tool_type.hpp"

namespace terrarch::world::tools {

class IUseToolStrategy {
  public:
    virtual ~IUseToolStrategy() = default;
    /// The tool type served; a constant of the class.
    virtual data::EToolType Type() const = 0;
    /// Applies the tool at a world point (world units, one per tile); the strategy rounds it to tiles.
    virtual void Use(engine::scene::Vector2 worldPoint) = 0;
    /// Ends the current use (a stroke, a hold).
    virtual void Stop() = 0;
};

}  // namespace terrarch::world::tools
