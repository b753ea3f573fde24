// Utility services of the Tutorial, World and Input contexts.
#include "game/ecs/core/player_context_utils.hpp"

namespace terrarch::ecs::core::Impls {

// The factory's Create receives an entity that already has its index and name, but not yet its
// behaviour or the Step flag. The flag goes on last, so a lookup by it after this call's steps
// finds a complete entity.
generated::TutorialEntity& TutorialUtils::CreateTutorialStep(progression::ITutorialStepFactory& factory) {
    generated::TutorialEntity& entity = tutorial_.CreateEntity();
    entity.AddStepIndex(factory.Index());
    entity.AddStepName(factory.Name());
    entity.AddStepBehaviour(factory.Create(entity));
    entity.IsStep(true);
    return entity;
}

// The Info flag is what later calls find the entity by, so Age and Deaths are added once and keep
// what was written to them since.
generated::WorldEntity& WorldUtils::InfoEntity() {
    if (generated::WorldEntity* info = world_.InfoEntity()) return *info;
    generated::WorldEntity& entity = world_.CreateEntity();
    entity.IsInfo(true);
    entity.AddAge(AgeDate{});
    entity.AddDeaths(0);
    return entity;
}

namespace {
// Reads and writes one unique Uid component of the Input context through its generated accessors.
template <auto Has, auto Get, auto Replace, auto Remove>
struct UniqueUid {
    // An empty result means the component is absent; a stored Uid comes back as a value whatever
    // it holds.
    static std::optional<Uid> Read(generated::InputContext& input) {
        if (!(input.*Has)()) return std::nullopt;
        return (input.*Get)().Value;
    }
    static void Write(generated::InputContext& input, std::optional<Uid> value) {
        // This tests whether a value was given, not what the Uid holds. Removal is guarded by Has,
        // so clearing an already empty selection does nothing.
        if (value) {
            (input.*Replace)(*value);
        } else if ((input.*Has)()) {
            (input.*Remove)();
        }
    }
};
using InputContext = generated::InputContext;
using CurrentUnitAccess = UniqueUid<&InputContext::HasCurrentUnit, &InputContext::CurrentUnit,
                                    &InputContext::ReplaceCurrentUnit, &InputContext::RemoveCurrentUnit>;
using CurrentSettlementAccess =
    UniqueUid<&InputContext::HasCurrentSettlement, &InputContext::CurrentSettlement,
              &InputContext::ReplaceCurrentSettlement, &InputContext::RemoveCurrentSettlement>;
}  // namespace

std::optional<Uid> InputUtils::CurrentUnit() {
    return CurrentUnitAccess::Read(input_);
}
void InputUtils::CurrentUnit(std::optional<Uid> value) {
    CurrentUnitAccess::Write(input_, value);
}
std::optional<Uid> InputUtils::CurrentSettlement() {
    return CurrentSettlementAccess::Read(input_);
}
void InputUtils::CurrentSettlement(std::optional<Uid> value) {
    CurrentSettlementAccess::Write(input_, value);
}

// Each call makes an entity of its own, so two calls before the requests are handled leave two
// requests rather than one overwritten.
void InputUtils::UseTool(data::EToolType currentTool, terrarch::core::Vector2 position) {
    input_.CreateEntity().AddUseTool(currentTool, position);
}

// Also a separate entity: it does not look for or withdraw a UseTool request made earlier.
void InputUtils::StopUseTool(data::EToolType currentTool) {
    input_.CreateEntity().AddStopUseTool(currentTool);
}

}  // namespace terrarch::ecs::core::Impls
