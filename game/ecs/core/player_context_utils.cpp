// Utility services of the Tutorial, World and Input contexts.
#include "game/ecs/core/player_context_utils.hpp"

namespace terrarch::ecs::core::Impls {

generated::TutorialEntity& TutorialUtils::CreateTutorialStep(progression::ITutorialStepFactory& factory) {
    generated::TutorialEntity& entity = tutorial_.CreateEntity();
    entity.AddStepIndex(factory.Index());
    entity.AddStepName(factory.Name());
    entity.AddStepBehaviour(factory.Create(entity));
    entity.IsStep(true);
    return entity;
}

generated::WorldEntity& WorldUtils::InfoEntity() {
    if (generated::WorldEntity* info = world_.InfoEntity()) return *info;
    generated::WorldEntity& entity = world_.CreateEntity();
    entity.IsInfo(true);
    entity.AddAge(AgeDate{});
    entity.AddDeaths(0);
    return entity;
}

std::optional<Uid> InputUtils::CurrentUnit() {
    if (!input_.HasCurrentUnit()) return std::nullopt;
    return input_.CurrentUnit().Value;
}

void InputUtils::CurrentUnit(std::optional<Uid> value) {
    if (value) {
        input_.ReplaceCurrentUnit(*value);
    } else if (input_.HasCurrentUnit()) {
        input_.RemoveCurrentUnit();
    }
}

std::optional<Uid> InputUtils::CurrentSettlement() {
    if (!input_.HasCurrentSettlement()) return std::nullopt;
    return input_.CurrentSettlement().Value;
}

void InputUtils::CurrentSettlement(std::optional<Uid> value) {
    if (value) {
        input_.ReplaceCurrentSettlement(*value);
    } else if (input_.HasCurrentSettlement()) {
        input_.RemoveCurrentSettlement();
    }
}

void InputUtils::UseTool(data::EToolType currentTool, terrarch::core::Vector2 position) {
    input_.CreateEntity().AddUseTool(currentTool, position);
}

void InputUtils::StopUseTool(data::EToolType currentTool) {
    input_.CreateEntity().AddStopUseTool(currentTool);
}

}  // namespace terrarch::ecs::core::Impls
