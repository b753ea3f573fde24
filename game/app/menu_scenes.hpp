// The splash and menu scenes: their installers, the window managers that decide what each scene shows
// first (the game's among them), and the builders that fill each scene when it loads.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/platform_shims.hpp"

namespace terrarch::persistence {
class IPlayerPrefsManager;
}
namespace terrarch::engine::di {
class Container;
class SignalBus;
}  // namespace terrarch::engine::di
namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::core {
class ISceneService;
namespace Impls {
class SceneCamera;
}
}  // namespace terrarch::core

namespace terrarch::app {

/// The package name of the store that installed the application; a desktop install has none.
std::string InstallerPackageName();

/// Starts the splash-to-menu chain at once, then reports who installed the application.
class SplashWindowManager final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<core::ISceneService&>;
    using Contracts = engine::di::Contracts<engine::di::IInitializable>;
    explicit SplashWindowManager(core::ISceneService& sceneService) : sceneService_(sceneService) {}
    void Initialize() override;

  private:
    core::ISceneService& sceneService_;
};

class IMenuWindowManager {
  public:
    virtual ~IMenuWindowManager() = default;
    /// True until the main menu has ever been left for a game ("FirstStartMainMenu" exists).
    virtual bool IsFirstStart() const = 0;
};

/// Opens the main menu on the menu's local layer.
class AMenuWindowManager : public IMenuWindowManager, public engine::di::IInitializable {
  public:
    static constexpr const char* kFirstStartMainMenu = "FirstStartMainMenu";
    using Inject = engine::di::Inject<engine::di::SignalBus&, persistence::IPlayerPrefsManager&>;
    using Contracts = engine::di::Contracts<IMenuWindowManager, engine::di::IInitializable>;
    AMenuWindowManager(engine::di::SignalBus& signalBus, persistence::IPlayerPrefsManager& playerPrefs)
        : signalBus_(signalBus), playerPrefs_(playerPrefs) {}
    bool IsFirstStart() const override;
    void Initialize() override;

  private:
    engine::di::SignalBus& signalBus_;
    persistence::IPlayerPrefsManager& playerPrefs_;
};

/// The menu window manager of the GooglePlay and AppStore builds.
class MenuWindowManagerAndroid final : public AMenuWindowManager {
  public:
    using AMenuWindowManager::AMenuWindowManager;
};

/// The menu window manager of every other store (the desktop's Editor among them), so that no build
/// ends on a blank menu.
class MenuWindowManager final : public AMenuWindowManager {
  public:
    using AMenuWindowManager::AMenuWindowManager;
};

/// Opens the HUD on the game's local layer. Bound by the game scene's installer.
class GameWindowManager final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<engine::di::IInitializable>;
    explicit GameWindowManager(engine::di::SignalBus& signalBus) : signalBus_(signalBus) {}
    void Initialize() override;

  private:
    engine::di::SignalBus& signalBus_;
};

class SplashInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The splash canvas: the title alone, until the loading window covers it.
class SplashUiInstaller final : public engine::di::Installer {
  public:
    explicit SplashUiInstaller(engine::scene::Scene& scene) : scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& scene_;
};

/// The menu's windows with the window manager of the build's store, a scene-local reflection manager
/// and the menu camera.
class MenuInstaller final : public engine::di::Installer {
  public:
    MenuInstaller(const core::IBuildSetting& buildSetting, core::Impls::SceneCamera& sceneCamera)
        : buildSetting_(buildSetting), sceneCamera_(sceneCamera) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    const core::IBuildSetting& buildSetting_;
    core::Impls::SceneCamera& sceneCamera_;
};

/// The menu canvas with the main menu, social panel, invite and no-connection views.
class MenuUiInstaller final : public engine::di::Installer {
  public:
    explicit MenuUiInstaller(engine::scene::Scene& scene) : scene_(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& scene_;
};

/// The chat-server invite's service.
class DiscordSocialViewerInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// Fills a loaded "Splash" scene: its context runs by itself and starts the chain to the menu.
void BuildSplashScene(engine::scene::Scene& scene, engine::di::Container& project);
/// Fills a loaded "Menu" scene: the camera, and the "MenuContext" that the chain runs.
void BuildMenuScene(engine::scene::Scene& scene, engine::di::Container& project);

}  // namespace terrarch::app
