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
        created_ = context_.OnEntityCreated().Add(
            [this](engine::ecs::ContextBase&, engine::ecs::Entity& e) { Follow(static_cast<TEntity&>(e)); });
    }
    void Deactivate() { created_.Dispose(); }
    bool IsActive() const { return created_.Connected(); }

  private:
    struct Following {
        engine::app::Connection added, replaced, removed, destroyed;
    };

    void Follow(TEntity& entity) {
        const auto id = static_cast<std::size_t>(entity.Id());
        if (following_.size() <= id) following_.resize(id + 1);
        Following& f = following_[id];
        using engine::ecs::Entity;
        using engine::ecs::IComponent;
        f.added = entity.OnComponentAdded().Add([this](Entity& e, int index, IComponent* c) {
            onChange_(static_cast<TEntity&>(e), ComponentChange::Added, index, nullptr, c);
        });
        f.replaced = entity.OnComponentReplaced().Add(
            [this](Entity& e, int index, IComponent* previous, IComponent* next) {
                onChange_(static_cast<TEntity&>(e), ComponentChange::Replaced, index, previous, next);
            });
        f.removed = entity.OnComponentRemoved().Add([this](Entity& e, int index, IComponent* c) {
            onChange_(static_cast<TEntity&>(e), ComponentChange::Removed, index, c, nullptr);
        });
        f.destroyed = entity.OnDestroyed().Add([this](Entity& e) {
            following_[static_cast<std::size_t>(e.Id())] = Following{};  // drops the four subscriptions
            onDestroyed_(static_cast<TEntity&>(e));
        });
    }

    engine::ecs::Context<TEntity>& context_;
    ChangeFn onChange_;
    DestroyedFn onDestroyed_;
    std::vector<Following> following_;  // by entity id
    engine::app::Connection created_;
};

}  // namespace terrarch::ecs::core
