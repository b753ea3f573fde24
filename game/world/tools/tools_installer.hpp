// The tools' services of the game scene: the tool service, the brush service and the tool strategies, in
// the tool list's order. The scene binds the brush button view they drive; the use and stop systems are
// rows of the registration table.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::tools {

class ToolsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
    /// The strategies of the tools written so far, at their places in the tool list.
    static void BindToolStrategies(engine::di::Container& container);
};

}  // namespace terrarch::world::tools
