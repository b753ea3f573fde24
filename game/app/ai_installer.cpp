// The game's AI bindings, in their order.
#include "game/app/ai_installer.hpp"

#include "engine/di/container.hpp"
#include "game/world/units/ai_installer.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/tasks/leaf_task_bindings.hpp"
#include "game/world/units/unit_actions_installer.hpp"

namespace terrarch::app {

void AiInstaller::InstallBindings(engine::di::Container& c) {
    // The settlement bot (its context holder, managers, the nine work-action factories, its executor and
    // processors) binds here first once it is built.
    world::units::BindAiServices(c);
    world::units::BindTaskExtensions::BindCompositeBuilders(c);
    world::units::BindLeafTasks(c);
    world::units::BindUnitActions(c);
}

}  // namespace terrarch::app
