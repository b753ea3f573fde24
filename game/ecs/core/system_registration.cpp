// The entity-world installer: systems in execution order, then the runner.
#include "game/ecs/core/system_registration.hpp"

namespace terrarch::ecs::core {

void AEcsInstaller::InstallBindings(engine::di::Container& container) {
    InstallSystems(container, buildSetting_.BuildType() != ::terrarch::core::EBuildType::Release);
    // made when the container starts: resolving its lists creates every system in binding order
    container.BindInterfacesTo<Bootstrap>().AsSingle().NonLazy();
}

}  // namespace terrarch::ecs::core
