// ITechnologiesState as the settlements read it: the era the player's technologies have reached.
#pragma once

#include "engine/rx/reactive_property.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::persistence {

class ITechnologiesState {
  public:
    virtual ~ITechnologiesState() = default;
    /// The current era; it notifies when a new era is reached.
    virtual engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() = 0;
};

}  // namespace terrarch::persistence
