// The entity-world installers: systems in execution order, then the runner.
#include "game/ecs/core/system_registration.hpp"

#include "game/ecs/core/contexts.hpp"

namespace terrarch::ecs::core {

void AEcsInstaller::InstallBindings(engine::di::Container& container) {
    InstallSystems(container, buildSetting_.BuildType() != ::terrarch::core::EBuildType::Release);
    // made when the container starts: resolving its lists creates every system in binding order
    container.BindInterfacesTo<Bootstrap>().AsSingle().NonLazy();
}

void GameEcsInstaller::InstallSystems(engine::di::Container& container, bool isDebug) {
    // Order of the world's bindings: the contexts, the table, the event features (Input, Settlement, Game,
    // Item, Effect, World, Tutorial, Skill) with BindFeature as they are written, then the destroyed-entity
    // cleaners of the contexts other than Game and World.
    Contexts& contexts = Contexts::SharedInstance();
    BindContextFromInstance(container, contexts.Game());
    BindContextFromInstance(container, contexts.Input());
    BindContextFromInstance(container, contexts.Effect());
    BindContextFromInstance(container, contexts.Item());
    BindContextFromInstance(container, contexts.Settlement());
    BindContextFromInstance(container, contexts.World());
    BindContextFromInstance(container, contexts.Tutorial());
    BindContextFromInstance(container, contexts.Skill());
    EcsGameSystems::Install(container, isDebug);
    BindDestroyedCleanup(container, contexts.Effect(), generated::EffectMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Item(), generated::ItemMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Settlement(), generated::SettlementMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Tutorial(), generated::TutorialMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Input(), generated::InputMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Skill(), generated::SkillMatcher::Destroyed());
}

}  // namespace terrarch::ecs::core
