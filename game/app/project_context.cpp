// The project container: its installers in the order they run.
#include "game/app/project_context.hpp"

#include "game/debug/debug_installers.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/project_installers.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/platform/localization_injector.hpp"

namespace terrarch::app {

struct ProjectContext::Parts {
    std::unique_ptr<data::StaticDatabases> databases;
    engine::app::PlayerPrefsStore prefsStore;
    persistence::PrivateDataFolder privateData;
    engine::scene::Scene scene;
    engine::di::Container container;  // last: disposed before what it refers to

    Parts(engine::app::FrameLoop& loop, engine::scene::SceneManager& scenes, const std::filesystem::path& dataFolder,
          const std::filesystem::path& privateFolder, const Bindings& first)
        : databases(data::StaticDatabases::Load(dataFolder)),
          prefsStore(privateFolder),
          privateData{privateFolder},
          scene("Project", &loop) {
        engine::di::Container& c = container;
        c.SetFrameLoop(loop);
        c.Bind<engine::app::FrameLoop>().FromInstance(loop);
        c.Bind<engine::scene::SceneManager>().FromInstance(scenes);
        // the loaded tables as a set, for the scene builders that make objects from them
        c.Bind<data::StaticDatabases>().FromInstance(*databases);
        c.Bind<engine::app::PlayerPrefsStore>().FromInstance(prefsStore);
        c.Bind<persistence::PrivateDataFolder>().FromInstance(privateData);
        if (first) first(c);
        // the build setting first: the installers after it read the build type and store
        ProjectPrefabsInstaller(*databases).InstallBindings(c);
        // before the project installer: the basic UI text's strategy comes first in the strategies' list
        platform::LocalizationProjectInstaller(dataFolder).InstallBindings(c);
        c.Install<ProjectInstaller>();
        ProjectAudioInstaller(scene).InstallBindings(c);
        ProjectUiInstaller(scene).InstallBindings(c);
        UiInstaller(ui::framework::EWindowLayer::Project).InstallBindings(c);
        c.Install<LocalNotificationsInstaller>();
        c.Install<AnalyticProjectInstaller>();
        ApplicationSettingInstaller(loop).InstallBindings(c);
        c.Install<LoggerInstaller>();
        c.Install<debug::DebugProjectInstaller>(*databases);  // debug builds: the debug settings table
        c.Install<debug::LogConsoleInstaller>(scene);         // debug builds: the in-game log console
        c.Install<AdInstaller>();  // the ad wrapper on the emulator managers in the editor
        c.Install<AnalyticsSdkInstaller>();
        // c.Install<AttributionInstaller>();
        c.Install<SocialSdkInstaller>();
        c.Install<AppReviewInstaller>();
        c.Install<ConsentDialogInstaller>();
        c.Start();
    }
};

ProjectContext::ProjectContext(engine::app::FrameLoop& loop, engine::scene::SceneManager& scenes,
                               const std::filesystem::path& dataFolder, const std::filesystem::path& privateFolder,
                               Bindings first)
    : parts_(std::make_unique<Parts>(loop, scenes, dataFolder, privateFolder, first)) {}

ProjectContext::~ProjectContext() = default;

engine::di::Container& ProjectContext::Container() { return parts_->container; }
engine::scene::Scene& ProjectContext::Scene() { return parts_->scene; }
data::StaticDatabases& ProjectContext::Databases() { return *parts_->databases; }

}  // namespace terrarch::app
