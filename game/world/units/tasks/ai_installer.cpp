// The AI's bindings.
#include "game/world/units/tasks/ai_installer.hpp"

#include "game/data/unit_ai.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/units/ai/action_initialize_service_impl.hpp"
#include "game/world/units/ai/action_library_impl.hpp"
#include "game/world/units/ai/behaviour_tree_bindings.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/tasks/leaf_task_bindings.hpp"

namespace terrarch::world::units {

// Puts together the container bindings of the unit AI: builders for composite tasks, then leaf
// tasks, then the services that work with them. The services sit in a function of their own, so
// another installer can bind them after its own choice of tasks.
void AiInstaller::InstallBindings(engine::di::Container& c) {
    // composites first: the library answers a name with the first builder bound under it
    BindTaskExtensions::BindCompositeBuilders(c);
    BindLeafTasks(c);
    BindAiServices(c);
}

void BindAiServices(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::TaskBuildersLibrary>().AsSingle();
    // The order is declared for the concrete class, so it must name the same type as the binding
    // below.
    c.BindInitializableExecutionOrder<Impls::ActionLibrary>(Impls::ActionLibrary::kInitializationOrder);
    c.BindInterfacesTo<Impls::ActionLibrary>().AsSingle();
    c.BindInterfacesTo<Impls::ActionInitializeService>().AsSingle();
    c.BindInterfacesTo<Impls::BehaviourTreeFactory>().AsSingle();
}

}  // namespace terrarch::world::units
