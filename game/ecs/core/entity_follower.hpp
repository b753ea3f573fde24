// EntityFollower: listens to the component changes and the destruction of every entity a context creates
// while it is active. The base of collectors that need no group.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/ecs/context.hpp"

namespace terrarch::ecs::core {

enum class ComponentChange { Added, Replaced, Removed };

/// Entities that existed before the first activation are never followed. Deactivating stops following
/// the entities created afterwards only: those followed already go on reporting until they are
/// destroyed. The context must outlive the follower.
template <typename TEntity>
class EntityFollower {
  public:
    /// (entity, change, index, component before the change or nullptr, component after it or nullptr).
    using ChangeFn = std::function<void(TEntity&, ComponentChange, int, engine::ecs::IComponent*,
                                        engine::ecs::IComponent*)>;
    /// Called once the destroyed entity lost every component.
    using DestroyedFn = std::function<void(TEntity&)>;

    EntityFollower(engine::ecs::Context<TEntity>& context, ChangeFn onChange, DestroyedFn onDestroyed)
        : context_(context), onChange_(std::move(onChange)), onDestroyed_(std::move(onDestroyed)) {}
    EntityFollower(const EntityFollower&) = delete;
    EntityFollower& operator=(const EntityFollower&) = delete;

    /// Nothing when active.
    void Activate() {
        if (created_.Connected()) return;
        if (!added_.Connected()) Listen();
        created_ = context_.OnEntityCreated().Add([this](engine::ecs::ContextBase&, engine::ecs::Entity& e) {
            const auto id = static_cast<std::size_t>(e.Id());
            if (followed_.size() <= id) followed_.resize(id + 1, false);
            followed_[id] = true;
        });
    }
    void Deactivate() { created_.Dispose(); }
    bool IsActive() const { return created_.Connected(); }

  private:
    // One subscription to each of the context's lists for every entity, not four per followed entity:
    // a followed entity is a flag by id. The context raises them first, before any subscriber of the
    // entity itself, where the entity's own subscriptions made at its creation ran.
    void Listen() {
        using engine::ecs::Entity;
        using engine::ecs::IComponent;
        added_ = context_.OnAnyComponentAdded().Add([this](Entity& e, int index, IComponent* c) {
            if (Follows(e)) onChange_(static_cast<TEntity&>(e), ComponentChange::Added, index, nullptr, c);
        });
        replaced_ = context_.OnAnyComponentReplaced().Add(
            [this](Entity& e, int index, IComponent* previous, IComponent* next) {
                if (Follows(e))
                    onChange_(static_cast<TEntity&>(e), ComponentChange::Replaced, index, previous, next);
            });
        removed_ = context_.OnAnyComponentRemoved().Add([this](Entity& e, int index, IComponent* c) {
            if (Follows(e)) onChange_(static_cast<TEntity&>(e), ComponentChange::Removed, index, c, nullptr);
        });
        destroyed_ = context_.OnEntityDestroyed().Add([this](engine::ecs::ContextBase&, Entity& e) {
            if (!Follows(e)) return;
            followed_[static_cast<std::size_t>(e.Id())] = false;
            onDestroyed_(static_cast<TEntity&>(e));
        });
    }
    bool Follows(const engine::ecs::Entity& e) const {
        const auto id = static_cast<std::size_t>(e.Id());
        return id < followed_.size() && followed_[id];
    }

    engine::ecs::Context<TEntity>& context_;
    ChangeFn onChange_;
    DestroyedFn onDestroyed_;
    std::vector<bool> followed_;  // by entity id
    engine::app::Connection created_, added_, replaced_, removed_, destroyed_;
};

}  // namespace terrarch::ecs::core
