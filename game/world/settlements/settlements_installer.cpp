// The settlements installer.
#include "game/world/settlements/settlements_installer.hpp"

#include "engine/di/container.hpp"
#include "game/world/settlements/cooldown_service_impl.hpp"
#include "game/world/settlements/destroying_visualize_service_impl.hpp"

namespace terrarch::world::settlements {

// Binds the cooldown service and the destroying visualize service to the interfaces they
// implement, each as a single instance, so that users depend on the contracts alone.
void SettlementsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Impls::CooldownService>().AsSingle();
    container.BindInterfacesTo<Impls::DestroyingVisualizeService>().AsSingle();
}

}  // namespace terrarch::world::settlements
