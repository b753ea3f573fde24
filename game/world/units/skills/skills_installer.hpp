// SkillsInstaller: the skill strategies (summoning first, then healing) and the skill service. The skill
// systems take their rows of the registration table; the scene binds beside this the Skill utilities, the
// unit service, map math, the allowed-moves service, the health service and the action library.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::units {

class SkillsInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::units
