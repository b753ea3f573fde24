// ActionInitializeService: a new brain of the default works the brain-actions table lists (its contract:
// game/world/units/contracts/action_initialize_service.hpp).
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"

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
