// The AI's bindings.
#include "game/world/units/ai_installer.hpp"

#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/units/action_initialize_service.hpp"
#include "game/world/units/action_library.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/behaviour_tree_factory.hpp"
#include "game/world/units/tasks/cooldown_tasks.hpp"
#include "game/world/units/tasks/fighting_task_bindings.hpp"
#include "game/world/units/tasks/moving_targeting_bindings.hpp"
#include "game/world/units/tasks/harvest_task_bindings.hpp"
#include "game/world/units/tasks/settlement_and_creature_task_bindings.hpp"
#include "game/world/units/tasks/task_condition_tasks.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"

namespace terrarch::world::units {

// Fills the container with what a behaviour tree is built from: the composite builders, the leaf
// tasks, and at the end the services that work with them. Single tasks are bound one by one, while
// fighting, moving, harvest and settlement tasks come from the functions of their families. The
// order counts wherever two builders share a name, because the first one bound answers for it, so
// a task added under a taken name would not be reached by that name. The closing step is a free
// function, so that another installer with its own task list can finish with the same services.
void AiInstaller::InstallBindings(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    // composites first: the library answers a name with the first builder bound under it
    BindCompositeBuilders(c);

    BindTask<ReplaceGardenBedMakingCooldown>(c);
    BindTask<ReplacePursuitCooldownTask>(c);
    BindTask<ReplaceWalkwayMakingCooldownTask>(c);
    BindTask<ReplaceWheatPlantingCooldownTask>(c);
    BindTask<IdleWaitingTask>(c);
    BindTask<HarvestCooldownTask>(c);
    BindTask<PlaceFoundationWaitingTask>(c);
    BindTask<ConsumeFoodCooldownTask>(c);
    BindTask<TaskTypeIsAttackConditionTask>(c);
    BindTask<TaskTypeIsConstructConditionTask>(c);
    BindTask<TaskTypeIsUpgradeConditionTask>(c);
    BindTask<TaskTypeIsPlaceFoundationConditionTask>(c);
    BindTask<TaskTypeIsHarvestConditionTask>(c);
    BindTask<TaskTypeIsNoneConditionTask>(c);
    BindTask<TaskTypeIsWalkConditionTask>(c);
    BindTask<TaskTypeIsWalkwayMakeCondition>(c);
    BindTask<TaskTypeIsGardenBedMakeConditionTask>(c);
    BindTask<ApplyTargetTaskActionBuilder>(c);
    BindTask<HasPursuitCooldownConditionTask>(c);
    BindFightingAndSkillTasks(c);
    BindMovingAndTargetingTasks(c);
    BindHarvestTasks(c);
    BindSettlementAndCreatureTasks(c);

    BindAiServices(c);
}

void BindAiServices(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::TaskBuildersLibrary>().AsSingle();
    // The order is registered under the concrete class, so it has to name the same class as the
    // binding that follows. With -100 the action library is initialized ahead of services left at
    // the default order.
    c.BindInitializableExecutionOrder<Impls::ActionLibrary>(Impls::ActionLibrary::kInitializationOrder);
    c.BindInterfacesTo<Impls::ActionLibrary>().AsSingle();
    c.BindInterfacesTo<Impls::ActionInitializeService>().AsSingle();
    c.BindInterfacesTo<Impls::BehaviourTreeFactory>().AsSingle();
}

}  // namespace terrarch::world::units
