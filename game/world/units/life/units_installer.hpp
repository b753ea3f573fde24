// UnitsInstaller: binds the units' own services in a game scene: combat, damage and health, projectile
// damage, the status effects with their implementations, and path finding, walkability, border and
// wander points. The scene binds beside it what they read from elsewhere: the databases, providers and
// context utilities, the map's services, the building tiles, the cooldowns, the settlement materials and
// the projectile viewer.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class UnitsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::units
