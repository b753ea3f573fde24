// SettlementsInstaller: binds the settlements' own services in a game scene. The scene binds beside it what
// they read from elsewhere: the databases, providers, context utilities and the map's services.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::settlements {

class SettlementsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::settlements
