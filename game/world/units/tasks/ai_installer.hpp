// AiInstaller: binds the composite builders, then the leaf tasks (BindLeafTasks, the game's one order),
// then the AI services; the tests of the task families install it, the game its own installer
// (game/app/ai_installer.*) over the same functions. Whoever installs it binds beside it the databases,
// the providers, the cooldown, damage and skill services and the other services the tasks need.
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
