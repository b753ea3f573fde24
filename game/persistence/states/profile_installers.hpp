// The game scene's profile installers: DaoStatesInstaller binds the profile stores and states,
// AppPatchInstaller the app-version service and its update handlers. The scene binds beside them the
// signal bus, the game mode, the crash checker, the player preferences, the date-time provider, the
// databases and the PrivateDataFolder the stores write to.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::persistence {

class DaoStatesInstaller final : public engine::di::Installer {
  public:
    /// The initialization order of the states that load in Initialize: before the services using them.
    static constexpr int kStateInitializationOrder = -5000;
    void InstallBindings(engine::di::Container& container) override;
};

class AppPatchInstaller final : public engine::di::Installer {
  public:
    /// After the profile states, which the update handlers change.
    static constexpr int kAppVersionInitializationOrder = -1000;
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::persistence
