// ToolsInstaller: binds the game scene's tool strategies under IUseToolStrategy, one per player tool, in
// the tool list's order: the use-tool and stop-use-tool systems receive them as one list in that order.
// The tool, brush and tool-lock services they use are rows of the game installer.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::app {

class ToolsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::app
