// Installers: one class per concern that adds its bindings to a container.
#pragma once

namespace terrarch::engine::di {

class Container;

/// Adds bindings to a container. Installed with `container.Install<MyInstaller>()`, which builds the
/// installer by injection (so it may receive already-bound settings) and then calls InstallBindings.
class Installer {
  public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace terrarch::engine::di
