// GameSaveDaoInstaller: the world save stores of the game scene.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::persistence {

/// Binds, each single by its interfaces: the 1.6.1 to 1.7.0 migration step, the slot and autosave DAO
/// factories, the byte converter and the migration runner; and the file-work queue their writes run on
/// (joined when the scene's container goes). The container must hold the dispatcher of its frame loop,
/// the private data folder, the record pools, the record check, the player preferences and the app
/// version.
class GameSaveDaoInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::persistence
