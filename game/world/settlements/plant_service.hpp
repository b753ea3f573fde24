// IPlantService as world generation calls it: a request to spread a plant (the plants build the service).
#pragma once

#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::world::settlements {

class IPlantService {
  public:
    virtual ~IPlantService() = default;
    /// Asks for a plant at the tile when its spread group is not yet dense enough there; the plant is
    /// created when the request is carried out in a later update.
    virtual void TrySpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition,
                                bool animateAppear, bool isTool) = 0;
};

}  // namespace terrarch::world::settlements
