// AiInstaller: binds the game's AI in the game scene: the settlement bot, the AI services, the eleven composite builders, the
// leaf tasks one by one in the game's order, then the 36 unit actions. The order of the tasks is the
// order in which the task builders library lists them after the composites (it answers a name with the
// first builder bound under it).
//
// Every action builds its tree when it is made, so this installer is installed only when every task of
// the shipped trees is bound. Whoever installs it binds beside it the databases, the providers, the
// cooldown, damage, skill, effect and moving services, the commands buffer, the Game utilities and the
// two weight-helping services the tasks and actions need.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::app {

class AiInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::app
