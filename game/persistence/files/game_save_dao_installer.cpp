// The world save stores' bindings.
#include "game/persistence/files/game_save_dao_installer.hpp"

#include "engine/app/work_threads.hpp"
#include "engine/di/container.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/bytes/dao_migration.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/game_state_check.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/files/game_state_dao.hpp"

namespace terrarch::persistence {

// Both DAO factories keep references to the single converter, migration runner and queue, and
// every DAO they make copies those references, so no DAO may outlive this container's bindings.
void GameSaveDaoInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<GameStateDaoMigration_1_6_1_To_1_7_0>().AsSingle();
    c.BindInterfacesTo<GameStateDaoFactory>().AsSingle();
    c.BindInterfacesTo<AutoSaveGameStateDaoFactory>().AsSingle();
    // Single, so slot saves and autosaves share its last record length: after a record of
    // 1,600,000 bytes the next conversion starts with 1,600,000 + 100,000 + 64 = 1,700,064 bytes
    // of storage, whichever DAO asks.
    c.BindInterfacesTo<GameStateByteConverter>().AsSingle();
    c.BindInterfacesTo<GameStateDaoMigration>().AsSingle();
    // Bound by its own type, which both factories ask for. FinishSave waits for the whole queue to
    // go idle, so it also waits for writes queued by other DAOs.
    c.Bind<engine::app::FileWorkQueue>()
        .FromMethod([](engine::di::Container& container) {
            return std::make_unique<engine::app::FileWorkQueue>(container.Resolve<engine::app::Dispatcher>());
        })
        .AsSingle();
}

}  // namespace terrarch::persistence
