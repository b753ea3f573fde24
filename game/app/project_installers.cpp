// The project container's installers, each its table in binding order. Rows whose class is not built
// yet are comments.
#include "game/app/project_installers.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/scene_service.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/proxy_notifier.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/data/audio_tables.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/parameter_readers.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/platform_profiles.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "engine/net/https_post.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/platform_settings.hpp"
#include "game/platform/ad_emulator.hpp"
#include "game/platform/analytic_wrappers.hpp"
#include "game/platform/app_review_service.hpp"
#include "game/platform/desktop_notifications.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/platform/remote_log.hpp"
#include "game/platform/shell_services.hpp"
#include "game/platform/social_sdk.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/audio_service.hpp"
#include "game/platform/language_service.hpp"
#include "game/platform/main_audio_engine.hpp"
#include "game/platform/text_access.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/ui/shell/shell_templates.hpp"

namespace terrarch::app {

namespace di = engine::di;
namespace fw = ui::framework;

// Fills the project container, one installer at a time. Most rows only record how an object is to
// be made: the factory lambdas resolve what they need later, when the object is first asked for
// or, for NonLazy rows, when the container starts. That is why a factory may use a contract whose
// row comes further down or belongs to another installer. Some work does happen during
// installation itself: the project canvas is built, the remote log's settings are read, the frame
// rate is set and the store is checked. The handlers bound here are transient, so no two windows
// share one.
void BindAllScenesHandlers(di::Container& c) {
    c.BindInterfacesTo<fw::LoadingHandler>().AsTransient();
    c.BindInterfacesTo<fw::ClosableHandler>().AsTransient();
    c.BindInterfacesTo<fw::BackgroundClosableHandler>().AsTransient();
}

// The crash checker is the one row here marked NonLazy. The others carry no such mark and are made
// when something first asks for them, which may already happen while the container starts.
void ProjectInstaller::InstallBindings(di::Container& c) {
    c.InstallSignalBus();
    // the tween managers are made per scene and need no settings: nothing to initialise here
    const di::SignalOptions optional{std::nullopt, di::SignalMissingHandler::Optional};
    c.DeclareSignal<core::SignalMethodBefore>(optional);
    c.DeclareSignal<core::SignalMethodAfter>(optional);
    // SceneService asks whether this signal is declared before firing it. Without this row a
    // failed scene change would still close the loading window, but would only write to the log
    // instead of telling the player.
    c.DeclareSignal<core::SignalOpenErrorWindow>(optional);
    c.DeclareSignal<core::SignalOpenRateUsWindow>(optional);

    using core::ResourceSubstitute;
    // created first when the container starts, so that it sees every exception logged after
    c.BindInterfacesTo<persistence::CrashChecker>().AsSingle().NonLazy();
    c.Bind<ecs::core::ITimeProvider>().To<ecs::core::Impls::MirelTimeProvider>().AsSingle();
    c.Bind<ecs::core::IRandomProvider>().To<ecs::core::Impls::MirelRandomProvider>().AsSingle();
    // The factories of the notification service and of the notifications manager both read the
    // date through this contract, so whatever is bound here is the clock they run on.
    ResourceSubstitute::BindSubstituteInterfacesTo<ecs::core::IDateTimeProvider, ecs::core::Impls::DateTimeProvider>(c)
        .AsSingle();
    ResourceSubstitute::BindSubstituteInterfacesTo<ecs::core::ISeedProvider, ecs::core::Impls::MirelSeedProvider>(c)
        .AsSingle();
    // one for the run: only its first world can be had again by --seed
    c.BindInterfacesTo<ecs::core::Impls::WorldSeedNotes>().AsSingle();
    c.BindInterfacesTo<platform::Impls::AudioService>().AsSingle();
    c.BindInterfacesTo<platform::Impls::LanguageService>().AsSingle();
    c.BindInterfacesTo<core::ProxyNotifier>().AsSingle();
    c.BindInterfacesTo<SceneService>().AsSingle();
    ResourceSubstitute::BindSubstituteInterfacesTo<persistence::IPlayerPrefsManager,
                                                   persistence::PersistancePlayerPrefsManager>(c)
        .AsSingle();
    c.BindInterfacesTo<core::Impls::NetworkService>().AsSingle();
    // Made by a factory because the constructor wants a clock function beside the manager. The
    // manager is resolved by its class, which LocalNotificationsInstaller binds, so that installer
    // must have run before this service is first asked for.
    c.BindInterfacesTo<platform::Impls::LocalNotificationService>()
        .FromMethod([](di::Container& container) {
            // The clock lambda keeps this reference for as long as the service lives. That works
            // because the provider is a single of the container; a transient one would leave
            // nothing lasting to refer to.
            const auto& dates = container.Resolve<ecs::core::IDateTimeProvider>();
            return std::make_unique<platform::Impls::LocalNotificationService>(
                container.Resolve<platform::GameNotificationsManager>(), [&dates] { return dates.Now(); });
        })
        .AsSingle();
    c.BindInterfacesTo<persistence::GameModeService>().AsSingle();
    c.Bind<progression::SpinAnalyticEvent>().AsSingle();  // the next-spin event's state: one per run
    // the loading window's version line
    c.BindInterfacesTo<persistence::BuildAppInfo>().AsSingle();

    c.BindInterfacesTo<persistence::LanguageSettingsDao>().AsSingle();
    c.BindInterfacesTo<persistence::AudioSettingDao>().AsSingle();

    // Each of these calls also adds a row to the shared IWindow contract. After the three of them
    // that contract has three implementations, and only the window's own class tells them apart.
    BindWindow<fw::LoadingWindow>(c);
    BindWindow<fw::ErrorWindow>(c);
    BindWindow<fw::RateUsWindow>(c);
    BindAllScenesHandlers(c);
    c.BindInterfacesTo<core::Impls::UiReflectionManager>().AsSingle();
    // One contract with three implementations, so a consumer takes the subscribers as a set, in
    // the way the parameter reader service gathers its readers with ResolveAll. Support for
    // another kind of control means another row here.
    c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionButtonSubscriber>().AsSingle();
    c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionClickableSubscriber>().AsSingle();
    c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionToggleSubscriber>().AsSingle();
    c.BindInterfacesTo<platform::Impls::GlyphonTextAccessStrategy>().AsSingle();
}

// The rows themselves are written in the data layer. The installer holds only a reference to the
// tables, so their owner must keep them alive at least until this call.
void ProjectPrefabsInstaller::InstallBindings(di::Container& c) {
    data::BindDatabases(c, databases_);
}

void ProjectAudioInstaller::InstallBindings(di::Container& c) {
    c.BindInterfacesTo<core::UiReflectionAudioManager>().AsSingle();
    // made when the container starts, before the audio service broadcasts the saved volume; the engine's
    // component takes the process's main-engine slot while it lives
    engine::scene::Scene* scene = &scene_;
    // The factory runs after this method has returned, so it captures a copy of the scene pointer
    // and not the installer. The installer may be gone by then; the scene may not.
    c.Bind<core::IMainAudioEngine>()
        .FromMethod([scene](di::Container& container) -> core::IMainAudioEngine* {
            // Unlike the factories that return a unique_ptr, this one returns a plain pointer: the
            // component belongs to its game object, and the object to the scene. The scene must
            // therefore stay for as long as anyone uses the engine.
            auto& object = scene->CreateObject("MainAudioEngine");
            // The AudioSource is added while the arguments are evaluated, so it is already on the
            // object when the engine's constructor receives it.
            return &object.AddComponent<platform::Impls::MirelMainAudioEngine>(
                container.Resolve<data::IAudioPacksDatabase>(), object.AddComponent<engine::audio::AudioSource>(),
                container.Resolve<platform::IAudioService>());
        })
        .AsSingle()
        .NonLazy();
}

// The canvas is built at once and not in a factory, because the three view bindings below need its
// transform as their parent. The scene must therefore exist before this installer runs.
void ProjectUiInstaller::InstallBindings(di::Container& c) {
    auto& canvasObject = engine::ui::CreateUiObject(scene_, "ProjectCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>().SetSortingOrder(kProjectCanvasSortingOrder);
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    auto& parent = canvasObject.GetTransform();
    fw::BindUiView<fw::FullScreenController, fw::FullScreenView>(c, fw::FullScreenViewTemplate(), parent);
    fw::BindUiView<fw::ErrorController, fw::ErrorView>(c, fw::ErrorViewTemplate(), parent);
    fw::BindUiView<fw::RateUsController, fw::RateUsView>(c, fw::RateUsViewTemplate(), parent);
}

// The same layer value goes to both calls, which keeps the controller and the signals bound for it
// on one layer. Each further layer needs its own instance of this installer.
void UiInstaller::InstallBindings(di::Container& c) {
    fw::BindUiSignals(c, windowLayer_);
    fw::BindWindowsController<fw::WindowsController>(c, windowLayer_);
}

void AnalyticProjectInstaller::InstallBindings(di::Container& c) {
    // the wrappers first: the facade registers those bound when it is made
    c.BindInterfacesTo<platform::Impls::LocalAnalyticWrapper>()
        .FromMethod([](di::Container& container) {
            const auto& folder = container.Resolve<persistence::PrivateDataFolder>();
            return std::make_unique<platform::Impls::LocalAnalyticWrapper>(
                folder.Path / platform::Impls::LocalAnalyticWrapper::kFileName);
        })
        .AsSingle();
    c.BindInterfacesTo<platform::Impls::EditorAnalyticWrapper>().AsSingle();
    c.Bind<platform::Analytics>().AsSingle().NonLazy();
    c.Bind<data::IParameterReader>().To<data::Impls::FieldParameterReader>().AsSingle();
    c.Bind<data::IParameterReaderService>()
        .FromMethod([](di::Container& container) {
            // The service gets plain pointers: the readers stay the container's singles and must
            // outlive it. ResolveAll hands out mutable pointers while the service wants const
            // ones, hence the copy one by one. With the single reader row above, the list has one
            // entry; a new reader needs only a row of its own.
            std::vector<const data::IParameterReader*> readers;
            for (data::IParameterReader* reader : container.ResolveAll<data::IParameterReader>())
                readers.push_back(reader);
            return std::make_unique<data::Impls::ParameterReaderService>(std::move(readers));
        })
        .AsSingle();
}

void ApplicationSettingInstaller::InstallBindings(di::Container&) {
    // Takes effect during installation, before the container starts. At 30 frames a second one
    // frame has about 33 ms.
    loop_.SetTargetFrameRate(kTargetFrameRate);
}

void LoggerInstaller::InstallBindings(di::Container& c) {
    // Resolved while bindings are still being made, unlike the lookups inside the factories. The
    // private folder must therefore be bound before this installer runs; a row added afterwards
    // would come too late.
    const auto& folder = c.Resolve<persistence::PrivateDataFolder>();
    std::optional<platform::RemoteLogSettings> settings = platform::RemoteLogSettings::Read(folder.Path);
    // Without settings no row is added at all, so no logger is made at start and nothing else may
    // count on one being bound.
    if (!settings) return;
    // The settings move from the local optional into the factory, which outlives this call. The
    // preferences store and the version text are looked up only when the logger is made, so their
    // rows may be added after this one.
    c.BindInterfacesTo<platform::Impls::GelfLogger>()
        .FromMethod([settings = std::move(*settings)](di::Container& container) {
            return std::make_unique<platform::Impls::GelfLogger>(
                settings, container.Resolve<engine::app::PlayerPrefsStore>(),
                std::make_shared<engine::net::CurlHttpsPoster>(),
                platform::DeviceFacts::Collect(container.Resolve<persistence::IAppInfo>().VersionText()));
        })
        .AsSingle()
        .NonLazy();
}

void LocalNotificationsInstaller::InstallBindings(di::Container& c) {
    // Bound under its own class as well as its interfaces, because the local notification service
    // resolves the manager by class.
    c.BindInterfacesAndSelfTo<platform::GameNotificationsManager>()
        .FromMethod([](di::Container& container) {
            const auto& dates = container.Resolve<ecs::core::IDateTimeProvider>();
            // the launcher is the program's: bound only where there is a display
            platform::IProgramLauncher* launcher = container.TryResolve<platform::IProgramLauncher>();
            const auto& folder = container.Resolve<persistence::PrivateDataFolder>();
            // The desktop platform is passed as a function, so it is the manager that decides when
            // to make it. With a launcher bound, the platform gets the pointer and true; without
            // one it gets null and false, and the manager is made all the same. The date provider
            // is again held by reference and must outlive the manager.
            return std::make_unique<platform::GameNotificationsManager>(
                platform::OperatingMode::Queue, true,
                [launcher] { return std::make_unique<platform::DesktopNotificationsPlatform>(launcher, launcher != nullptr); },
                [&dates] { return dates.Now(); },
                std::make_unique<platform::DefaultSerializer>(folder.Path /
                                                              platform::GameNotificationsManager::kDefaultFilename));
        })
        .AsSingle()
        .NonLazy();
}

void AdInstaller::InstallBindings(di::Container& c) {
    // This row may stand before the manager factory's own row because the lambda runs only at the
    // container's start. By then IAdManagerFactory must be bound, since the wrapper is NonLazy and
    // resolves it straight away.
    c.Bind<platform::IAdWrapper>()
        .FromMethod([](di::Container& container) {
            return platform::AdWrapperFactory::Create(container.Resolve<platform::IAdManagerFactory>());
        })
        .AsSingle()
        .NonLazy();
    // The condition is a compile-time constant that is true, so the emulator's row is added in
    // this build.
    if (kIsEditorPlatform) {
        c.Bind<platform::IAdManagerFactory>()
            .FromMethod([](di::Container& container) {
                // The emulator's settings are read when the factory is made, so the tables must be
                // loaded and resolvable by the container's start.
                const auto& ads = container.Resolve<data::StaticDatabases>().platformSettings->GetData().adEmulator;
                return std::make_unique<platform::EmulatorManagersFactory>(ads.video, ads.interstitial);
            })
            .AsSingle();
    }
    // the ad network's managers of the phones are not built: no network is reachable from the desktop
}

void SocialSdkInstaller::InstallBindings(di::Container& c) {
    c.BindInterfacesTo<platform::LocalSocialSdk>().AsSingle();
    c.BindInterfacesTo<platform::CorvelService>().AsSingle();
}

void AnalyticsSdkInstaller::InstallBindings(di::Container&) {
    // With the constant true the method ends here. The store entry is then not looked up, so the
    // constructor's default empty list raises no error.
    if (kIsEditorPlatform) return;
    const StoreMetrics& entry = FindStoreMetrics(storeMetrics_, buildSetting_.StoreType());
    (void)entry;
    // c.BindInterfacesTo<SdkAnalyticWrapper>().AsSingle();
    // c.Bind<IAnalyticsSdk>().FromMethod(activate entry.sdkTemplate).AsSingle();
}

// Depends only on constants and the build setting, so it can be asked before or after
// installation. With the editor constant true, the conditional passes 0 as the level and GetSDKInt
// is not called.
EAppReviewWrapper AppReviewInstaller::Wrapper() const {
    // the Android level is only read on Android, where the editor branch is not taken
    return ChooseAppReviewWrapper(kIsEditorPlatform, buildSetting_.StoreType(),
                                  kIsEditorPlatform ? 0 : core::AndroidUtils::GetSDKInt());
}

void AppReviewInstaller::InstallBindings(di::Container& c) {
    // The platform wrapper this factory resolves gets its row below. Which wrapper that is gets
    // decided during installation, whereas the launch and attempt counts are read from the tables
    // only when the service is made.
    c.BindInterfacesTo<platform::Impls::AppReviewService>()
        .FromMethod([](di::Container& container) {
            const auto& counts = container.Resolve<data::StaticDatabases>().platformSettings->GetData().appReview;
            return std::make_unique<platform::Impls::AppReviewService>(
                container.Resolve<platform::IAppReviewPlatformWrapper>(), container.Resolve<engine::app::PlayerPrefsStore>(),
                platform::Impls::AppReviewService::Settings{counts.afterLaunchCount, counts.attemptsCount});
        })
        .AsSingle();
    // Wrapper() is EmptyAppReviewWrapper on the desktop; the stores' wrappers are not built
    if (Wrapper() == EAppReviewWrapper::Empty) c.BindInterfacesTo<platform::EmptyAppReviewWrapper>().AsSingle();
}

void ConsentDialogInstaller::InstallBindings(di::Container&) {
    // Checked while the bindings are being made, so a refused build does not get as far as the
    // container's start.
    CheckConsentStore(buildSetting_.StoreType());
}

}  // namespace terrarch::app
