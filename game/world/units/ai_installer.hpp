// AiInstaller: binds the composite builders, then the leaf tasks family by family, then the AI services;
// the tests of the task families install it. The game binds the same in its own order, task by task
// (game/app/ai_installer.*). Whoever installs it binds beside it the databases, the providers, the
// cooldown, damage and skill services and the other services the tasks need (BindMovingAndTargetingTasks
// lists those of its tasks).
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class AiInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The task builders library, the action library (initialized at -100, before the default order), the
/// default-brain service and the tree factory, in this order.
void BindAiServices(engine::di::Container& container);

}  // namespace terrarch::world::units
