// The debug installers: each binds only when the build type is not Release. The game scene's installs the
// debug panel and the overlay pass; the project's bind the debug settings and the log console.
#pragma once

#include "engine/di/container.hpp"

namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::core {
class IBuildSetting;
}
namespace terrarch::data {
class StaticDatabases;
}

namespace terrarch::debug {

/// True when `buildSetting` is of any build type but Release.
bool IsDebugBuild(const core::IBuildSetting& buildSetting);

/// The game scene's debug panel: a canvas of its own made in `scene`, the DebugView under it bound under
/// its own class, and the overlay pass (DebugOverlayPass) the frame draws after the world.
class GameDebugUiInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&, engine::scene::Scene&>;
    GameDebugUiInstaller(const core::IBuildSetting& buildSetting, engine::scene::Scene& scene)
        : buildSetting_(buildSetting), scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
    engine::scene::Scene& scene_;
};

/// IDebugSettingsDatabase from the loaded tables, single and substitutable.
class DebugProjectInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&, data::StaticDatabases&>;
    DebugProjectInstaller(const core::IBuildSetting& buildSetting, data::StaticDatabases& databases)
        : buildSetting_(buildSetting), databases_(databases) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
    data::StaticDatabases& databases_;
};

/// The log console, made in `scene` (one that lives as long as the container) when the container starts,
/// bound under ILogConsole, single.
class LogConsoleInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&, engine::scene::Scene&>;
    LogConsoleInstaller(const core::IBuildSetting& buildSetting, engine::scene::Scene& scene)
        : buildSetting_(buildSetting), scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
    engine::scene::Scene& scene_;
};

}  // namespace terrarch::debug
