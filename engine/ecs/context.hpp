// Contexts: own their entities, component pools, groups and entity indices.
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/ecs/collector.hpp"
#include "engine/ecs/component.hpp"
#include "engine/ecs/entity.hpp"
#include "engine/ecs/entity_index.hpp"
#include "engine/ecs/entity_set.hpp"
#include "engine/ecs/event.hpp"
#include "engine/ecs/group.hpp"
#include "engine/ecs/matcher.hpp"

namespace terrarch::engine::ecs {

using ContextEntityEvent = Event<ContextBase&, Entity&>;

/// The untyped context. Entities are made here and recycled (last released, first reused); a destroyed
/// entity still retained elsewhere stays valid and empty and is reused only after its last release.
/// Entity objects are made side by side in aligned blocks and never move; their component slots are full
/// rows in a context of few components, else records sized to what each entity holds. Component pools live as long as the context, across resets.
class ContextBase {
  public:
    ContextBase(int totalComponents, int startCreationIndex, const ContextInfo& info);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const ContextInfo& GetInfo() const { return info_; }
    int TotalComponents() const { return pools_.TotalComponents(); }
    /// The context's name; used in error messages.
    std::string ToString() const { return std::string(info_.name); }

    /// Number of live (not destroyed) entities.
    std::size_t Count() const { return entities_.Count(); }
    bool HasEntity(const Entity& entity) const { return entities_.Contains(&entity); }
    /// Destroyed entities that are still retained somewhere.
    int RetainedEntitiesCount() const { return retainedCount_; }
    /// Destroyed, released entities waiting to be handed out again.
    int ReusableEntitiesCount() const { return static_cast<int>(reusable_.size()); }
    /// The creation index the next entity gets.
    int CreationIndex() const { return creationIndex_; }
    void ResetCreationIndex() { creationIndex_ = startCreationIndex_; }

    /// Destroys every live entity, in creation order.
    void DestroyAllEntities();
    /// Destroys every entity and resets the creation index; groups, indices and pools stay.
    void Reset();

    /// The group of `matcher`, made on the first request and kept. Errors: an empty matcher, an index
    /// outside the context.
    GroupBase& GetGroupBase(const Matcher& matcher);

    /// A collector of the entities that enter (or leave) the matcher's group; active from the start.
    std::unique_ptr<Collector> CreateCollector(const Matcher& matcher,
                                               GroupEvent groupEvent = GroupEvent::Added);
    std::unique_ptr<Collector> CreateCollector(std::initializer_list<TriggerOnEvent> triggers);

    /// Registers an entity index under its name. Error: an index of that name exists.
    IEntityIndex& AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    /// Error: no index of that name.
    IEntityIndex& GetEntityIndex(std::string_view name) const;
    bool HasEntityIndex(std::string_view name) const {
        return indices_.find(std::string(name)) != indices_.end();
    }

    ComponentPools& Pools() { return pools_; }
    const ComponentPools& Pools() const { return pools_; }

    /// (context, entity) right after an entity was made or reused.
    ContextEntityEvent& OnEntityCreated() { return onCreated_; }
    /// (context, entity) at the start of a destruction, before the entity's own will-be-destroyed event.
    ContextEntityEvent& OnEntityWillBeDestroyed() { return onWillBeDestroyed_; }
    /// (context, entity) once the entity is empty, before the entity's own destroyed event.
    ContextEntityEvent& OnEntityDestroyed() { return onDestroyed_; }
    /// (entity, index, component) for a component added to any entity of the context: after its groups
    /// heard of it, before the entity's own list. The removed and replaced lists are raised the same way.
    Event<Entity&, int, IComponent*>& OnAnyComponentAdded() { return home_.anyAdded; }
    Event<Entity&, int, IComponent*>& OnAnyComponentRemoved() { return home_.anyRemoved; }
    /// (entity, index, previous, new).
    Event<Entity&, int, IComponent*, IComponent*>& OnAnyComponentReplaced() { return home_.anyReplaced; }

    /// Keeps `word` of every entity's component at `index` in a dense array by entity id from now on, written
    /// with the slot on each add, replace and removal, before anything hears of the change; read through
    /// Entity::MirroredWord. One index per context; asking again for it does nothing. Errors: an index
    /// outside the context, another index mirrored already, no function.
    void MirrorComponent(int index, std::uint32_t (*word)(const IComponent&));

  protected:
    Entity& CreateEntityBase();
    const EntitySet& LiveEntities() const { return entities_; }
    /// Makes an entity object of the context's class at `place` (sizeof(Entity) bytes, suitably aligned).
    virtual Entity* ConstructEntity(void* place) = 0;
    virtual std::unique_ptr<GroupBase> NewGroup(const Matcher& matcher) = 0;

  private:
    friend class Entity;
    void HandleAddedOrRemoved(Entity& entity, int index, IComponent* component);
    /// Tells the groups of `index`; most indices have none, so that is answered without a call.
    void HandleReplaced(Entity& entity, int index, IComponent* previous, IComponent* next) {
        if (!groupsForIndex_[static_cast<std::size_t>(index)].empty()) UpdateGroups(entity, index, previous, next);
    }
    void UpdateGroups(Entity& entity, int index, IComponent* previous, IComponent* next);
    void HandleReleased(Entity& entity);
    Entity* MakeEntity();
    static int CheckedTotal(int totalComponents, const ContextInfo& info);
    void DestroyEntity(Entity& entity);
    void RunHooks(Entity& entity);
    void DropHooks(Entity& entity);

    struct GroupChange {
        GroupBase* group;
        GroupBase::Change change;
    };

    ContextInfo info_;
    ComponentPools pools_;
    SlotStore slots_;
    EntityHome home_;
    int startCreationIndex_;
    int creationIndex_;
    struct FreeEntityBlock {
        void operator()(std::byte* block) const;
    };
    std::vector<std::unique_ptr<std::byte, FreeEntityBlock>> entityBlocks_;  // every entity object ever made
    std::vector<std::unique_ptr<IComponent*[]>> slotBlocks_;  // a context of full rows: a block's rows each
    std::size_t handedOut_ = 0;  // entity objects made: Id() 0 .. handedOut_ - 1
    EntitySet entities_;                            // live entities in creation order
    std::vector<Entity*> reusable_;
    int retainedCount_ = 0;
    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> groups_;  // lookups only
    std::vector<std::vector<GroupBase*>> groupsForIndex_;  // per index, in creation order
    std::deque<std::vector<GroupChange>> changeBuffers_;   // one per nesting level, reused
    std::size_t changeDepth_ = 0;
    std::unordered_map<std::string, std::unique_ptr<IEntityIndex>> indices_;  // lookups only
    ContextEntityEvent onCreated_;
    ContextEntityEvent onWillBeDestroyed_;
    ContextEntityEvent onDestroyed_;
};

/// The context of one entity class; generated contexts derive from it.
template <typename TEntity>
class Context : public ContextBase {
  public:
    /// Error (std::invalid_argument): another number of components than the lookup of the entity class's
    /// accessors, which place their slot records by that number and read them unchecked.
    Context(int totalComponents, int startCreationIndex, const ContextInfo& info)
        : ContextBase(totalComponents, startCreationIndex, info) {
        if constexpr (requires { TEntity::ComponentsLookup::TotalComponents; }) {
            if (totalComponents != TEntity::ComponentsLookup::TotalComponents)
                ThrowOtherComponentCount(*this, TEntity::ComponentsLookup::TotalComponents);
        }
    }
    using ContextBase::GetEntityIndex;

    /// A new or reused entity with a fresh creation index.
    TEntity& CreateEntity() { return static_cast<TEntity&>(CreateEntityBase()); }
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        return static_cast<Group<TEntity>&>(GetGroupBase(matcher));
    }
    /// The live entities in creation order.
    EntityRange<TEntity> Entities() const { return EntityRange<TEntity>(LiveEntities()); }
    /// Clears `buffer`, fills it with the live entities in creation order and returns it.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        LiveEntities().CopyTo(buffer);
        return buffer;
    }
    /// The index registered under `name`, as its concrete class. Errors: missing, or of another class.
    template <typename TIndex>
    TIndex& GetEntityIndex(std::string_view name) const {
        IEntityIndex& index = ContextBase::GetEntityIndex(name);
        auto* typed = dynamic_cast<TIndex*>(&index);
        if (!typed) ThrowIndexKind(name);
        return *typed;
    }

  protected:
    Entity* ConstructEntity(void* place) override {
        static_assert(sizeof(TEntity) == sizeof(Entity) && std::is_trivially_destructible_v<TEntity>,
                      "An entity class adds accessors, never data");
        return ::new (place) TEntity();
    }
    std::unique_ptr<GroupBase> NewGroup(const Matcher& matcher) override {
        return std::make_unique<Group<TEntity>>(matcher);
    }

  private:
    [[noreturn]] void ThrowIndexKind(std::string_view name) const;
};

[[noreturn]] void ThrowEntityIndexKind(const ContextBase& context, std::string_view name);
[[noreturn]] void ThrowOtherComponentCount(const ContextBase& context, int needed);

template <typename TEntity>
void Context<TEntity>::ThrowIndexKind(std::string_view name) const {
    ThrowEntityIndexKind(*this, name);
}

}  // namespace terrarch::engine::ecs
