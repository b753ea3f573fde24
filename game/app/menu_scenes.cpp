// The splash and menu scenes and the three window managers.
#include "game/app/menu_scenes.hpp"

#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/platform_settings.hpp"
#include "game/data/static_databases.hpp"
#include "game/app/project_installers.hpp"
#include "game/app/scene_service.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/scene_service.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/localization_injector.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/platform_services/discord_social_viewer.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/shell_templates.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::app {

namespace di = engine::di;
namespace fw = ui::framework;
using core::EStoreType;

namespace {
// Builds the splash and menu scenes and supplies the managers that open the first window of the
// splash, menu and game. Each builder makes an object carrying a SceneContext over the project
// container, has the scene keep a guard that releases that context, and adds one callback that
// runs the scene's installers in order. The installers bind the window managers, whose Initialize
// gets things moving: the splash one calls the scene service to load the menu, the other two open
// a window through the signal bus. The callbacks hold references, so the scene and the menu camera
// must still exist when a context runs them.
constexpr const char* kSplashContext = "SplashContext";
// The menu camera's z position: ten units off the z = 0 plane.
constexpr float kMenuCameraDepth = -10.0f;

/// Releases a scene's context when the scene goes, before its objects: the controllers let go of their
/// views while the views still live.
class ContextRelease {
  public:
    explicit ContextRelease(di::SceneContext& context) : context_(context) {}
    // A copy's destructor would release the same context a second time, so the guard can be
    // neither copied nor moved; the builders construct it in place with make_shared.
    ContextRelease(const ContextRelease&) = delete;
    ContextRelease& operator=(const ContextRelease&) = delete;
    ~ContextRelease() { context_.Release(); }

  private:
    // Not owned: the context is a component of a scene object, so the guard has to be destroyed
    // while that object still exists.
    di::SceneContext& context_;
};
}  // namespace

std::string InstallerPackageName() {
    return "";
}

// The load is requested before the event is sent, so reporting never delays the way to the menu.
void SplashWindowManager::Initialize() {
    sceneService_.LoadMenuFromSplash();
    platform::Analytics::Event("installer.name", InstallerPackageName());
}

// Only the key's presence counts, not its value: a stored 0 ends the first start just as a 1 does.
bool AMenuWindowManager::IsFirstStart() const {
    return !playerPrefs_.HasKey(kFirstStartMainMenu);
}

// Both store-specific managers inherit this unchanged, so whichever one MenuInstaller picks, the
// same window opens.
void AMenuWindowManager::Initialize() {
    fw::OpenWindow<fw::MainMenuWindow>(signalBus_, fw::EWindowLayer::Local);
}

void GameWindowManager::Initialize() {
    fw::OpenWindow<fw::GameHudWindow>(signalBus_, fw::EWindowLayer::Local);
}

void SplashInstaller::InstallBindings(di::Container& c) {
    // The manager's whole work is in Initialize, so it is bound NonLazy instead of waiting for
    // something to ask for it.
    c.BindInterfacesTo<SplashWindowManager>().AsSingle().NonLazy();
}

// Binds nothing, hence the unnamed container parameter: it only fills the scene with a canvas and
// two children, the background and the title.
void SplashUiInstaller::InstallBindings(di::Container&) {
    auto& canvasObject = engine::ui::CreateUiObject(scene_, "SplashCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& background = engine::ui::CreateUiObject(scene_, "Background", &canvasObject.GetTransform());
    engine::ui::RectTransform::Of(background).Stretch();
    background.AddComponent<engine::ui::Image>().SetColor(engine::render::Color::Hex(0x10202f));
    auto& title = engine::ui::CreateUiObject(scene_, "Title", &canvasObject.GetTransform());
    engine::ui::RectTransform::Of(title).Place({0.5f, 0.5f}, {0, 0}, {600, 80});
    auto& text = title.AddComponent<engine::ui::Text>();
    text.SetText("TERRARCH");
    text.SetFontSize(56);
    text.SetColor(engine::render::Color::Hex(0xf2d16b));
    text.SetAlignment(engine::ui::Text::Alignment::Center);
}

// The store is read once, while the bindings are made, so the build setting must already be bound
// and filled in by the project container. Exactly one of the two managers is bound: GooglePlay and
// AppStore take the first branch, any other value the second.
void MenuInstaller::InstallBindings(di::Container& c) {
    // every store opens the main menu: the Android one for the two mobile stores, the plain one elsewhere
    const EStoreType store = buildSetting_.StoreType();
    if (store == EStoreType::GooglePlay || store == EStoreType::AppStore)
        c.BindInterfacesTo<MenuWindowManagerAndroid>().AsSingle().NonLazy();
    else
        c.BindInterfacesTo<MenuWindowManager>().AsSingle().NonLazy();
    // Each window bound here relies on a view that MenuUiInstaller binds, so a new menu window
    // needs an entry in both installers.
    BindWindow<fw::MainMenuWindow>(c);
    BindWindow<fw::InviteToDiscordWindow>(c);
    BindWindow<fw::RequiredInternetWindow>(c);
    // Escape closes the pop-up over the main menu
    c.BindInterfacesTo<fw::PopUpBackKeyHandler>().AsSingle().WithArguments(fw::EWindowLayer::Local).NonLazy();
    c.BindInterfacesTo<core::Impls::UiReflectionManager>().AsSingle();
    // One existing camera answers for both interfaces. It is a component made by BuildMenuScene,
    // so the container gets a reference to it rather than making its own.
    c.Bind<core::ISceneCamera, core::ICamera>().FromInstance(static_cast<core::ISceneCamera&>(sceneCamera_)).AsSingle();
}

void MenuUiInstaller::InstallBindings(di::Container& c) {
    auto& canvasObject = engine::ui::CreateUiObject(scene_, "MenuCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    // The splash canvas has no raycaster, but this one carries buttons that must receive pointer
    // input.
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    // The four views share this transform as parent, so they all live on the one menu canvas.
    auto& parent = canvasObject.GetTransform();
    fw::BindUiView<fw::MainMenuController, fw::MainMenuView>(c, fw::MainMenuViewTemplate(), parent);
    fw::BindUiView<fw::SocialPanelMainMenuController, fw::SocialPanelMainMenuView>(
        c, fw::SocialPanelMainMenuViewTemplate(), parent);
    fw::BindUiView<fw::InviteToDiscordController, fw::InviteToDiscordView>(c, fw::InviteToDiscordViewTemplate(), parent);
    fw::BindUiView<fw::RequiredInternetController, fw::RequiredInternetView>(c, fw::RequiredInternetViewTemplate(),
                                                                            parent);
}

void DiscordSocialViewerInstaller::InstallBindings(di::Container& c) {
    // The tables are bound in the project container, so this resolves only from a scene container
    // built over it.
    const data::PromptCounts& counts = c.Resolve<data::StaticDatabases>().platformSettings->GetData().discordInvite;
    c.BindInterfacesTo<ui::platform_services::DiscordSocialViewerSettings>().AsSingle().WithArguments(
        counts.afterLaunchCount, counts.attemptsCount);
    c.BindInterfacesTo<ui::platform_services::DiscordSocialViewerService>().AsSingle();
}

void BuildSplashScene(engine::scene::Scene& scene, di::Container& project) {
    // The true flag makes this context run by itself; the menu's is given false and waits for the
    // scene service.
    auto& context = scene.CreateObject(kSplashContext).AddComponent<di::SceneContext>(project, true);
    scene.Keep(std::make_shared<ContextRelease>(context));
    // The callback runs after this function has returned. The installers inside are temporaries
    // that last for one InstallBindings call, so no binding may refer back to them.
    context.AddInstaller([&scene](di::Container& c) {
        BindAllScenesHandlers(c);
        UiInstaller(fw::EWindowLayer::Local).InstallBindings(c);
        SplashInstaller().InstallBindings(c);
        SplashUiInstaller(scene).InstallBindings(c);
        platform::LocalizationSceneInstaller().InstallBindings(c);
    });
}

// The camera is made before the context because the installer callback hands it to MenuInstaller.
void BuildMenuScene(engine::scene::Scene& scene, di::Container& project) {
    auto& cameraObject = scene.CreateObject("SceneCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, kMenuCameraDepth});
    auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>();
    eye.SetBackgroundColor(engine::render::Color::Hex(0x1d3b5c));
    auto& camera = cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
    // The name comes from SceneService, which has to find this context to run it; a different name
    // here would break the chain from the splash.
    auto& context = scene.CreateObject(SceneService::kMenuContext).AddComponent<di::SceneContext>(project, false);
    scene.Keep(std::make_shared<ContextRelease>(context));
    // Capturing camera by reference is valid after the return: it is itself a reference to the
    // component, not a local object.
    context.AddInstaller([&scene, &camera](di::Container& c) {
        BindAllScenesHandlers(c);
        UiInstaller(fw::EWindowLayer::Local).InstallBindings(c);
        MenuInstaller(c.Resolve<core::IBuildSetting>(), camera).InstallBindings(c);
        MenuUiInstaller(scene).InstallBindings(c);
        DiscordSocialViewerInstaller().InstallBindings(c);
        platform::LocalizationSceneInstaller().InstallBindings(c);
    });
}

}  // namespace terrarch::app
