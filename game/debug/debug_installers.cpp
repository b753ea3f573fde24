// The debug installers.
#include "game/debug/debug_installers.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/update_phases.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/static_databases.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/debug/debug_view.hpp"
#include "game/debug/log_console.hpp"

namespace terrarch::debug {

// Gates the debug tools on the build type and, when it is not Release, puts them into the
// container. Each installer asks IsDebugBuild first and returns with nothing made or bound in
// Release, so code that uses these bindings must cope with their absence there.
bool IsDebugBuild(const core::IBuildSetting& buildSetting) {
    return buildSetting.BuildType() != core::EBuildType::Release;
}

void GameDebugUiInstaller::InstallBindings(engine::di::Container& container) {
    if (!IsDebugBuild(buildSetting_)) return;
    // The canvas has to exist first, since the view is instantiated under its transform.
    engine::scene::GameObject& canvas = scene_.Instantiate(DebugCanvasTemplate());
    engine::scene::GameObject& viewObject = scene_.Instantiate(DebugViewTemplate(), &canvas.GetTransform());
    // The component is dereferenced unchecked, so DebugViewTemplate must carry a DebugView.
    container.Bind<DebugView>().FromInstance(*viewObject.GetComponent<DebugView>()).AsSingle();
    container.Bind<DebugOverlayPass>().AsSingle();
}

void DebugProjectInstaller::InstallBindings(engine::di::Container& container) {
    if (!IsDebugBuild(buildSetting_)) return;
    data::BindDebugDatabases(container, databases_);
}

void LogConsoleInstaller::InstallBindings(engine::di::Container& container) {
    if (!IsDebugBuild(buildSetting_)) return;
    // The factory captures the scene instead of this, so it does not depend on the installer still
    // existing when it runs; the scene itself must.
    engine::scene::Scene& scene = scene_;
    container.Bind<ILogConsole>()
        .FromMethod([&scene](engine::di::Container&) -> ILogConsole* {
            return scene.Instantiate(LogConsoleTemplate()).GetComponent<LogConsole>();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace terrarch::debug
