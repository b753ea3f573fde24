// ActionInitializeService: gives a new unit, or a building with a brain, its brain of default works.
#pragma once

#include "engine/di/inject.hpp"

namespace terrarch::data {
class IBrainActionsDatabase;
}
namespace terrarch::ecs::core {
class ITimeProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IActionLibrary;

class IActionInitializeService {
  public:
    virtual ~IActionInitializeService() = default;
    /// A new brain with one work per action the brain-actions table lists for the entity's object type,
    /// in table order; then Brain is that brain, Memory a new empty list and Task None.
    virtual void InitializeDefaultBrain(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

class ActionInitializeService final : public IActionInitializeService {
  public:
    using Inject = engine::di::Inject<IActionLibrary&, const data::IBrainActionsDatabase&,
                                      const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<IActionInitializeService>;
    ActionInitializeService(IActionLibrary& library, const data::IBrainActionsDatabase& brainActions,
                            const ecs::core::ITimeProvider& time)
        : library_(library), brainActions_(brainActions), time_(time) {}

    /// Throws when the table lists an action type that has no action bound.
    void InitializeDefaultBrain(ecs::generated::GameEntity& entity) override;

  private:
    IActionLibrary& library_;
    const data::IBrainActionsDatabase& brainActions_;
    const ecs::core::ITimeProvider& time_;
};

}  // namespace Impls

}  // namespace terrarch::world::units
