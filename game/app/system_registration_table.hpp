// The game's entity world: the registration table of every game system (each of every layer, so it stands in
// the composition root) and the installer of the game scene's entity world.
#pragma once

#include "engine/di/container.hpp"
#include "game/ecs/core/system_registration.hpp"

namespace terrarch::ecs::core {

/// The registration table of every game system, group by group.
class EcsGameSystems {
  public:
    /// Urgent, High, Normal, Low and None, in this order.
    static void Install(engine::di::Container& container, bool isDebug);
    static void Urgent(SystemBinder& binder);
    static void High(SystemBinder& binder);
    static void Normal(SystemBinder& binder);
    static void Low(SystemBinder& binder);
    static void None(SystemBinder& binder);
};

/// The entity world of the game scene.
class GameEcsInstaller final : public AEcsInstaller {
  public:
    using AEcsInstaller::AEcsInstaller;

  protected:
    void InstallSystems(engine::di::Container& container, bool isDebug) override;
};

}  // namespace terrarch::ecs::core
