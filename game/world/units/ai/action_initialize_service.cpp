// A new entity's default brain.
#include "game/world/units/ai/action_initialize_service_impl.hpp"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/core/enum_traits.hpp"
#include "game/data/unit_ai.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::units::Impls {

// Builds a brain from the action list of the entity's type, one work per listed action in list
// order, then gives the entity that brain together with an empty memory and no task. Calling it
// again replaces all three.
void ActionInitializeService::InitializeDefaultBrain(ecs::generated::GameEntity& entity) {
    // An entity without an object type is looked up under None instead of failing.
    const data::EObjectType type = entity.HasObjectType() ? entity.ObjectType().Value : data::EObjectType::None;
    auto brain = std::make_shared<Brain>(entity, time_);
    const auto& actionTypes = brainActions_.GetActionTypes(type);
    brain->ReserveWorks(actionTypes.size());
    for (EActionType actionType : actionTypes) {
        // Get returns null for a type with no bound action, which the check below turns into an
        // error naming the action and the unit.
        IAction* action = library_.Get(actionType);
        // a work without its action could never be scored
        if (!action)
            throw std::runtime_error(fmt::format("[ActionInitializeService] No action with type {} for unit {}",
                                                 terrarch::core::EnumToString(actionType),
                                                 terrarch::core::EnumToString(type)));
        brain->AddWork(*action);
    }
    // Attached only after the loop, so a throw above leaves the entity's earlier brain, memory and
    // task untouched.
    entity.ReplaceBrain(std::move(brain));
    entity.ReplaceMemory(std::make_shared<std::vector<std::int32_t>>());
    entity.ReplaceTask(ETaskType::None);
}

}  // namespace terrarch::world::units::Impls
