// UnitsInstaller: binds the units' own services in a game scene: combat, damage and health, projectile
// damage, and the status effects with their implementations. The scene binds beside it what they read
// from elsewhere: the databases, providers and context utilities, the map's services, the cooldowns, the
// settlement materials and the projectile viewer.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class UnitsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::units
