// The custom collector: follows one component of one context and keeps the entities whose latest change
// of it was of an awaited kind (added, replaced, removed, in any combination). It needs no group.
#pragma once

#include <cstdint>

#include "engine/ecs/context.hpp"
#include "engine/ecs/entity_set.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/core/entity_follower.hpp"

namespace terrarch::ecs::core {

// clang-format off
#define TERRARCH_INVOKE_CONDITIONS(X) X(Added, 1) X(Replace, 2) X(Removed, 4)
// clang-format on
TERRARCH_DEFINE_FLAGS(EInvokeCondition, std::int32_t, TERRARCH_INVOKE_CONDITIONS)
#undef TERRARCH_INVOKE_CONDITIONS

/// A component index and the kinds of change awaited on it.
struct ComponentTrigger {
    std::int32_t Component = 0;
    EInvokeCondition Condition{};

    friend bool operator==(const ComponentTrigger&, const ComponentTrigger&) = default;
    /// Component x 397, exclusive-or Condition.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Component) * 397u ^
                                         static_cast<std::uint32_t>(Condition));
    }
};

/// Holds every entity of its set with a retain from the moment it enters until it leaves: by a change of
/// a kind not awaited, by its destruction or by a clear. Active from construction; only entities created
/// while it is active are followed.
template <typename TEntity>
class CustomCollector {
  public:
    CustomCollector(engine::ecs::Context<TEntity>& context, ComponentTrigger componentTrigger)
        : componentTrigger_(componentTrigger),
          follower_(
              context,
              [this](TEntity& entity, ComponentChange change, int index, engine::ecs::IComponent*,
                     engine::ecs::IComponent*) { Changed(entity, change, index); },
              [this](TEntity& entity) { Leave(entity); }) {
        Activate();
    }
    CustomCollector(const CustomCollector&) = delete;
    CustomCollector& operator=(const CustomCollector&) = delete;
    ~CustomCollector() { ClearCollectedEntities(); }

    bool IsSameCondition(const ComponentTrigger& componentTrigger) const {
        return componentTrigger_ == componentTrigger;
    }
    const ComponentTrigger& Trigger() const { return componentTrigger_; }
    std::size_t Count() const { return collected_.Count(); }
    /// The set, in the order the entities entered it.
    const engine::ecs::EntitySet& CollectedEntities() const { return collected_; }
    engine::ecs::EntityRange<TEntity> Collected() const {
        return engine::ecs::EntityRange<TEntity>(collected_);
    }

    void Activate() { follower_.Activate(); }
    /// Stops following entities created from now on; the set stays.
    void Deactivate() { follower_.Deactivate(); }
    /// Releases every entity of the set, then empties it.
    void ClearCollectedEntities() {
        if (collected_.Empty()) return;
        for (engine::ecs::Entity* entity : collected_)
            entity->Release();
        collected_.Clear();
    }

  private:
    static EInvokeCondition ConditionOf(ComponentChange change) {
        switch (change) {
            case ComponentChange::Added:
                return EInvokeCondition::Added;
            case ComponentChange::Replaced:
                return EInvokeCondition::Replace;
            case ComponentChange::Removed:
                break;
        }
        return EInvokeCondition::Removed;
    }
    void Changed(TEntity& entity, ComponentChange change, int index) {
        if (index != componentTrigger_.Component) return;
        if (HasAnyFlag(componentTrigger_.Condition, ConditionOf(change))) {
            if (collected_.Add(&entity)) entity.Retain();
        } else {
            Leave(entity);
        }
    }
    void Leave(TEntity& entity) {
        if (collected_.Remove(&entity)) entity.Release();
    }

    ComponentTrigger componentTrigger_;
    engine::ecs::EntitySet collected_;
    EntityFollower<TEntity> follower_;
};

}  // namespace terrarch::ecs::core
