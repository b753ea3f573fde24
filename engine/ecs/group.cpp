// Groups.
#include "engine/ecs/group.hpp"

#include <fmt/format.h>

#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

// Keeps the set of matching entities current and reports changes to it. HandleEntity changes the
// membership and returns what happened, and Raise turns that result into an event, so a caller can
// do other work between the two. HandleEntitySilently changes the membership with no event, and
// UpdateEntity raises events with the membership untouched.
std::string GroupBase::ToString() const {
    return fmt::format("Group({})", matcher_.ToString());
}

void GroupBase::HandleEntitySilently(Entity& entity) {
    if (entity.IsEnabled() && matcher_.Matches(entity)) {
        entities_.Add(&entity);
    } else {
        entities_.Remove(&entity);
    }
}

// The set's answer tells a real change from a repeat: a matching entity that was already a member
// gives None, for which Raise invokes nothing.
GroupBase::Change GroupBase::HandleEntity(Entity& entity) {
    if (entity.IsEnabled() && matcher_.Matches(entity))
        return entities_.Add(&entity) ? Change::Added : Change::None;
    return entities_.Remove(&entity) ? Change::Removed : Change::None;
}

void GroupBase::Raise(Change change, Entity& entity, int index, IComponent* component) {
    if (change == Change::Added) {
        onAdded_.Invoke(*this, entity, index, component);
    } else if (change == Change::Removed) {
        onRemoved_.Invoke(*this, entity, index, component);
    }
}

void GroupBase::UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* next) {
    // Tested once, before the first callback: all three events follow even if a callback changes
    // the membership.
    if (!entities_.Contains(&entity)) return;
    onRemoved_.Invoke(*this, entity, index, previous);
    onAdded_.Invoke(*this, entity, index, next);
    onUpdated_.Invoke(*this, entity, index, previous, next);
}

Entity* GroupBase::SingleEntityBase() const {
    const std::size_t count = entities_.Count();
    if (count == 0) return nullptr;
    if (count == 1) return *entities_.begin();
    std::string members;
    for (Entity* e : entities_)
        members += (members.empty() ? "" : ", ") + e->ToString();
    throw GroupSingleEntityException(
        fmt::format("[Group] Cannot get the single entity from {}! Group contains {} entities: {}",
                    ToString(), count, members),
        "Make sure the group holds at most one entity.");
}

}  // namespace terrarch::engine::ecs
