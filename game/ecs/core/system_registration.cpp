// The entity-world installers: systems in execution order, then the runner.
#include "game/ecs/core/system_registration.hpp"

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/entity_events.hpp"

namespace terrarch::ecs::core {

void AEcsInstaller::InstallBindings(engine::di::Container& container) {
    InstallSystems(container, buildSetting_.BuildType() != ::terrarch::core::EBuildType::Release);
    // made when the container starts: resolving its lists creates every system in binding order
    container.BindInterfacesTo<Bootstrap>().AsSingle().NonLazy();
}

void GameEcsInstaller::InstallSystems(engine::di::Container& container, bool isDebug) {
    // Order of the world's bindings: the contexts, the table, the event features, then the destroyed-entity
    // cleaners of the contexts other than Game and World. The features come after every game system, so
    // views hear of a frame's changes in that frame, and before the cleaners, so a Destroyed event reaches
    // its listeners while the entity still holds everything.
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
    BindFeature(container, std::make_unique<generated::InputEventSystems>(contexts.Input()));
    BindFeature(container, std::make_unique<generated::SettlementEventSystems>(contexts.Settlement()));
    BindFeature(container, std::make_unique<generated::GameEventSystems>(contexts.Game()));
    BindFeature(container, std::make_unique<generated::ItemEventSystems>(contexts.Item()));
    BindFeature(container, std::make_unique<generated::EffectEventSystems>(contexts.Effect()));
    BindFeature(container, std::make_unique<generated::WorldEventSystems>(contexts.World()));
    BindFeature(container, std::make_unique<generated::TutorialEventSystems>(contexts.Tutorial()));
    BindFeature(container, std::make_unique<generated::SkillEventSystems>(contexts.Skill()));
    BindDestroyedCleanup(container, contexts.Effect(), generated::EffectMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Item(), generated::ItemMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Settlement(), generated::SettlementMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Tutorial(), generated::TutorialMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Input(), generated::InputMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Skill(), generated::SkillMatcher::Destroyed());
}

}  // namespace terrarch::ecs::core
