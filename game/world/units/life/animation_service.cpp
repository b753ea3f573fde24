// The animation of a unit's task.
#include "game/world/units/life/animation_service_impl.hpp"

#include "game/core/constant_names.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

using Keys = core::AnimationKeys;

// The entity is unnamed because this table depends on the task alone; the parameter is there for
// overriding strategies. A task not listed falls to IDLE, so a new task type shows a standing unit
// until it gets a case.
std::string_view AChangeAnimationByTaskStrategy::GetAnimation(ETaskType type, ecs::generated::GameEntity&) const {
    switch (type) {
        case ETaskType::Walking:
            return Keys::MOVING;
        case ETaskType::Attacking:
            return Keys::ATTACK;
        case ETaskType::Harvesting:
            return Keys::INTERACTING;
        case ETaskType::SkillUsing:
            return Keys::SKILL_USING;
        default:
            return Keys::IDLE;
    }
}

std::string_view HumanChangeAnimationByTaskStrategy::GetAnimation(ETaskType type,
                                                                  ecs::generated::GameEntity& entity) const {
    // Only the building tasks are decided here. Walking, for example, reaches the default branch
    // and comes back as MOVING from the common table.
    switch (type) {
        case ETaskType::Construct:
        case ETaskType::PlaceFoundation:
        case ETaskType::WalkwayMaking:
        case ETaskType::GardenBedMaking:
            return Keys::INTERACTING;
        default:
            // The qualified name calls the base version directly; an unqualified call would
            // dispatch back to this override and recurse without end.
            return AChangeAnimationByTaskStrategy::GetAnimation(type, entity);
    }
}

namespace Impls {

void AnimationService::UpdateAnimation(ecs::generated::GameEntity& entity) {
    ecs::core::GameEntityExtensions::ReplaceAnimationIfNotEqual(entity, GetAnimation(entity));
}

std::string_view AnimationService::GetAnimation(ecs::generated::GameEntity& entity) const {
    // every configured unit has a Task; one made by hand without it stands idle
    const ETaskType task = entity.HasTask() ? entity.Task().Value : ETaskType::None;
    // Unlike Task, ObjectType is read without a check, so the entity must have that component.
    const data::EObjectType objectType = entity.ObjectType().Value;
    // The first match in injection order wins; a second strategy registered for the same object
    // type would never be reached.
    for (const IChangeAnimationByTaskStrategy* strategy : _strategies)
        if (strategy->ObjectType() == objectType) return strategy->GetAnimation(task, entity);
    // This fallback is created by the service's constructor rather than injected, so a unit type
    // without a strategy still gets an answer even when the injected list is empty.
    return _defaultChangeAnimationByTaskStrategy->GetAnimation(task, entity);
}

}  // namespace Impls
}  // namespace terrarch::world::units
