// UnitActionsInstaller: binds the two weight-helping services and the 36 unit actions (BindUnitActions),
// so that the action library receives them. Installed after AiInstaller: the actions build their
// trees from the leaf tasks it binds. The scene binds beside it the effect, skill and moving services
// and the Game utilities the weights read.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class UnitActionsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// The 36 unit actions, one per action type, in the game's binding order (the action library files them
/// by type, so the order shows only in lists of every action). Each asks the tree factory for its tree
/// when it is made.
void BindUnitActions(engine::di::Container& container);

}  // namespace terrarch::world::units
