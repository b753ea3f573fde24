// ITutorialStepFactory: makes one tutorial step, the behaviour tree of a Tutorial entity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ecs/generated/tutorial_entity.hpp"

namespace terrarch::progression {

class ITutorialStepFactory {
  public:
    virtual ~ITutorialStepFactory() = default;
    /// The step's position in the tutorial order.
    virtual std::int32_t Index() const = 0;
    virtual void SetIndex(std::int32_t index) = 0;
    virtual const std::string& Name() const = 0;
    /// The step's behaviour tree for `entity`.
    virtual std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) = 0;
};

}  // namespace terrarch::progression
