// The entity-world installers: systems in execution order, then the runner.
#include "game/ecs/core/system_registration.hpp"

namespace terrarch::ecs::core {

void AEcsInstaller::InstallBindings(engine::di::Container& container) {
    InstallSystems(container, buildSetting_.BuildType() != ::terrarch::core::EBuildType::Release);
    // made when the container starts: resolving its lists creates every system in binding order
    container.BindInterfacesTo<Bootstrap>().AsSingle().NonLazy();
}

void GameEcsInstaller::InstallSystems(engine::di::Container& container, bool isDebug) {
    // Order of the world's bindings: the contexts (Game, Input, Effect, Item, Settlement, World, Tutorial,
    // Skill) with BindContextFromInstance; the table; the event features (Input, Settlement, Game, Item,
    // Effect, World, Tutorial, Skill) with BindFeature; then the destroyed-entity cleaners of Effect,
    // Item, Settlement, Tutorial, Input and Skill. The contexts, features and cleaners join here as they
    // are written.
    EcsGameSystems::Install(container, isDebug);
}

}  // namespace terrarch::ecs::core
