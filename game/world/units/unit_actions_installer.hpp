// UnitActionsInstaller: binds the two weight-helping services and the 36 unit actions, in action-type
// order, so that the action library receives them. Installed after AiInstaller: the actions build their
// trees from the leaf tasks it binds. The scene binds beside it the effect, skill and moving services
// and the Game utilities the weights read.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class UnitActionsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::units
