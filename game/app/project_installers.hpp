// The project container's installers: what lives for the whole run, above the scene containers.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/installer.hpp"
#include "game/app/installer_bases.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::engine::app {
class FrameLoop;
}
namespace terrarch::engine::scene {
class Scene;
class Transform;
}  // namespace terrarch::engine::scene
namespace terrarch::data {
class StaticDatabases;
}

namespace terrarch::app {

/// Binds a window under its class and as a window, single: the windows controller opens it by class.
template <typename TWindow>
void BindWindow(engine::di::Container& container) {
    container.Bind<TWindow, ui::framework::IWindow>().template To<TWindow>().AsSingle();
}

/// The sort order of the project's canvas: above every scene's, so the loading window covers them.
constexpr int kProjectCanvasSortingOrder = 100;

/// The signal bus and the project signals, the providers, preferences, scene service, game mode and the
/// crash checker (created first of all, so it hears every logged exception of the start), and the
/// project layer's windows with the handlers every scene repeats.
class ProjectInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The loading, closable and background-closable handlers, new for every injection; every scene
/// container binds them again so a window gets them from its own container.
void BindAllScenesHandlers(engine::di::Container& container);

/// Every static table under its interface, the build setting first.
class ProjectPrefabsInstaller final : public engine::di::Installer {
  public:
    explicit ProjectPrefabsInstaller(data::StaticDatabases& databases) : databases_(databases) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    data::StaticDatabases& databases_;
};

/// The interface click sounds and the main audio engine, made on an object of the project scene when the
/// container starts.
class ProjectAudioInstaller final : public engine::di::Installer {
  public:
    explicit ProjectAudioInstaller(engine::scene::Scene& scene) : scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& scene_;
};

/// The project canvas with the loading, error and rate-us views under it.
class ProjectUiInstaller final : public engine::di::Installer {
  public:
    explicit ProjectUiInstaller(engine::scene::Scene& scene) : scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& scene_;
};

/// The window signals of one layer, then its windows controller.
class UiInstaller final : public engine::di::Installer {
  public:
    explicit UiInstaller(ui::framework::EWindowLayer windowLayer) : windowLayer_(windowLayer) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    ui::framework::EWindowLayer windowLayer_;
};

/// The analytics wrappers (events written to "analytics.jsonl" of the private data folder, and logged),
/// the facade (made at start, so every wrapper bound before it is registered) and the parameter readers.
class AnalyticProjectInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The frame rate the game aims at; binds nothing.
class ApplicationSettingInstaller final : public engine::di::Installer {
  public:
    static constexpr int kTargetFrameRate = 30;
    explicit ApplicationSettingInstaller(engine::app::FrameLoop& loop) : loop_(loop) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::app::FrameLoop& loop_;
};

/// The remote log, only when "remote_log.json" of the private data folder names a collector (its
/// presence stands for the editor's "test in editor"); no device-id service: no identifier leaves.
class LoggerInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The notifications manager "LocalNotificationsManager" on the desktop's notifications, made at start:
/// queue mode with badge numbering, its file "notifications.bin" in the private data folder.
class LocalNotificationsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The ad wrapper, made at start; on the desktop (the editor's branch) over the emulator's managers with
/// the table's settings.
class AdInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The social SDK's start over the local SDK.
class SocialSdkInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The analytics SDK of the build's store; in the editor nothing. Without an entry for the store it
/// throws "[AnalyticsSdkInstaller] No analytic for store X", which stops the project from starting.
class AnalyticsSdkInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&>;
    explicit AnalyticsSdkInstaller(const core::IBuildSetting& buildSetting, std::vector<StoreMetrics> storeMetrics = {})
        : buildSetting_(buildSetting), storeMetrics_(std::move(storeMetrics)) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
    std::vector<StoreMetrics> storeMetrics_;
};

/// The review service and the store's review wrapper.
class AppReviewInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&>;
    explicit AppReviewInstaller(const core::IBuildSetting& buildSetting) : buildSetting_(buildSetting) {}
    void InstallBindings(engine::di::Container& container) override;
    /// The wrapper this build gets.
    EAppReviewWrapper Wrapper() const;

  private:
    const core::IBuildSetting& buildSetting_;
};

/// Binds nothing; refuses a build whose store is not exactly one store.
class ConsentDialogInstaller final : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&>;
    explicit ConsentDialogInstaller(const core::IBuildSetting& buildSetting) : buildSetting_(buildSetting) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
};

/// Whether this build runs as the editor does: the desktop build takes the editor's branches.
constexpr bool kIsEditorPlatform = true;

}  // namespace terrarch::app
