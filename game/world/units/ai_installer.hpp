// AiInstaller: binds the AI of a game scene: the composite builders, then the leaf tasks, the task
// builders library, the tree factory, the action library and the default-brain service. The scene binds
// beside it the databases, the providers, the cooldown, damage and skill services and the other services the
// tasks need (BindMovingAndTargetingTasks lists those of its tasks).
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class AiInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::units
