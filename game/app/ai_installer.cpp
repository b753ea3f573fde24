// The game's AI bindings, in their order.
#include "game/app/ai_installer.hpp"

#include "engine/di/container.hpp"
#include "game/world/settlements/bot/settlement_bot_bindings.hpp"
#include "game/world/settlements/bot/work_action_bindings.hpp"
#include "game/world/units/ai/behaviour_tree_bindings.hpp"
#include "game/world/units/ai/unit_actions_installer.hpp"
#include "game/world/units/tasks/ai_installer.hpp"
#include "game/world/units/tasks/leaf_task_bindings.hpp"

namespace terrarch::app {

void AiInstaller::InstallBindings(engine::di::Container& c) {
    // the settlement bot: its managers, the nine work-action factories, its processors, driver and planners
    world::settlements::BindSettlementBotManagers(c);
    world::settlements::BindWorkActionFactories(c);
    world::settlements::BindSettlementBotProcessors(c);
    world::units::BindAiServices(c);
    world::units::BindTaskExtensions::BindCompositeBuilders(c);
    world::units::BindLeafTasks(c);
    world::units::BindUnitActions(c);
}

}  // namespace terrarch::app
