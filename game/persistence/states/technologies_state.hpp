// ITechnologiesState: the era the player's technologies have reached, and which technologies are learned.
#pragma once

#include "engine/rx/reactive_property.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::data {
struct TechnologyId;
}

namespace terrarch::persistence {

class ITechnologiesState {
  public:
    virtual ~ITechnologiesState() = default;
    /// The current era; it notifies when a new era is reached.
    virtual engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() = 0;
    virtual bool IsLearned(data::TechnologyId id) const = 0;
    virtual void SetLearned(data::TechnologyId id) = 0;
};

}  // namespace terrarch::persistence
