// TutorialInstaller: binds the tutorial service, its store and the tutorial's steps. The binding order of
// the steps is the tutorial's order: the service numbers them by their position in the list it receives.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::app {

class TutorialInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::app
