// Groups: the live set of a context's entities that match one matcher, with membership events.
#pragma once

#include <string>
#include <vector>

#include "engine/ecs/entity.hpp"
#include "engine/ecs/entity_set.hpp"
#include "engine/ecs/event.hpp"
#include "engine/ecs/matcher.hpp"

namespace terrarch::engine::ecs {

class GroupBase;

using GroupChangedEvent = Event<GroupBase&, Entity&, int, IComponent*>;
using GroupUpdatedEvent = Event<GroupBase&, Entity&, int, IComponent*, IComponent*>;

/// The untyped group; made and kept current by its context (one group per matcher). Members iterate in
/// the order they joined.
class GroupBase {
  public:
    explicit GroupBase(Matcher matcher) : matcher_(std::move(matcher)) { entities_.ReserveSmall(); }
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& GetMatcher() const { return matcher_; }
    std::size_t Count() const { return entities_.Count(); }
    bool ContainsEntity(const Entity& entity) const { return entities_.Contains(&entity); }
    const EntitySet& Entities() const { return entities_; }

    /// (group, entity, index, component): the entity joined because of that component change.
    GroupChangedEvent& OnEntityAdded() { return onAdded_; }
    /// (group, entity, index, component): the entity left; `component` is the one removed.
    GroupChangedEvent& OnEntityRemoved() { return onRemoved_; }
    /// (group, entity, index, previous, new): a member's component was replaced. It follows the removed
    /// (previous) and added (new) events that the same replacement raises.
    GroupUpdatedEvent& OnEntityUpdated() { return onUpdated_; }

    /// "Group(AllOf(Position))".
    std::string ToString() const;

    // Called by the context only.
    enum class Change { None, Added, Removed };
    void HandleEntitySilently(Entity& entity);
    Change HandleEntity(Entity& entity);
    void Raise(Change change, Entity& entity, int index, IComponent* component);
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* next);

  protected:
    Entity* SingleEntityBase() const;

  private:
    Matcher matcher_;
    EntitySet entities_;
    GroupChangedEvent onAdded_;
    GroupChangedEvent onRemoved_;
    GroupUpdatedEvent onUpdated_;
};

/// A group of one context's entity class.
template <typename TEntity>
class Group : public GroupBase {
  public:
    using GroupBase::GroupBase;

    EntitySet::Iterator<TEntity> begin() const { return EntitySet::Iterator<TEntity>(&Entities(), 0); }
    EntitySet::Sentinel end() const { return {}; }
    EntityRange<TEntity> Range() const { return EntityRange<TEntity>(Entities()); }

    /// Clears `buffer`, fills it with the members in order and returns it.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        Entities().CopyTo(buffer);
        return buffer;
    }
    /// The one member, or nullptr when the group is empty. Error: more than one member.
    TEntity* GetSingleEntity() const { return static_cast<TEntity*>(SingleEntityBase()); }
};

}  // namespace terrarch::engine::ecs
