// Removal of destroyed entities at fixed points of the frame: timed destruction, unlinking the views of
// entities that stop being shown and the cleaners of the other contexts. The cleanup of destroyed Game
// entities takes them off the map: it stands beside the map's removal service
// (game/world/map/storage/remove_from_map_service.hpp).
#pragma once

#include <cmath>
#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/entity_lists.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {

/// Sets Destroyed on every entity whose DestroyAfterTime has come (the entity keeps DestroyAfterTime; the
/// flag alone leads to its removal in the cleanup phase of the same frame).
template <typename TEntity>
requires generated::IDestroyedEntity<TEntity> && generated::IDestroyAfterTimeEntity<TEntity>
class ADestroyAfterSystem : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        EntityList<TEntity> entities = GetGroup();
        const float now = timeProvider_.Time();
        for (TEntity* entity : entities.List()) {
            const float due = entity->DestroyAfterTime().Value;
            // A time that is not a number counts as due.
            if (!entity->IsDestroyed() && !(due > now)) entity->IsDestroyed(true);
        }
    }

  protected:
    explicit ADestroyAfterSystem(ITimeProvider& timeProvider) : timeProvider_(timeProvider) {}
    /// The entities that have DestroyAfterTime, in a pooled list.
    virtual EntityList<TEntity> GetGroup() = 0;

    ITimeProvider& timeProvider_;
};

class GameDestroyAfterSystem final : public ADestroyAfterSystem<generated::GameEntity> {
  public:
    using Inject = di::Inject<IGameUtils&, ITimeProvider&>;
    GameDestroyAfterSystem(IGameUtils& gameUtils, ITimeProvider& timeProvider)
        : ADestroyAfterSystem(timeProvider), gameUtils_(gameUtils) {}

  protected:
    EntityList<generated::GameEntity> GetGroup() override { return gameUtils_.DestroyAfterTimeGroup(); }

  private:
    IGameUtils& gameUtils_;
};

/// A Game entity that stops being shown (loses Instantiated) while alive loses its view and Link; a
/// destroyed one is left to GameEntityCleanupSystem.
class RemoveLinkSystem final : public AReactiveSystemWithPool<generated::GameEntity> {
  public:
    using Inject = di::Inject<ICollectorFactory<generated::GameEntity>&>;
    explicit RemoveLinkSystem(ICollectorFactory<generated::GameEntity>& collectorFactory)
        : AReactiveSystemWithPool(collectorFactory, &RemoveLinkSystem::GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ICollectorFactory<generated::GameEntity>& factory);
    bool Filter(generated::GameEntity& entity) override;
    void Execute(std::span<generated::GameEntity* const> entities) override;
};

/// Destroys, in the cleanup phase, every entity of one context that matches the given matcher (the
/// context's Destroyed matcher).
template <typename TContext, typename TEntity>
class DestroyedCleaner final : public engine::ecs::ICleanupSystem, public IContextAccess<TContext> {
  public:
    DestroyedCleaner(TContext& context, const engine::ecs::Matcher& matcher)
        : group_(context.GetGroup(matcher)) {}
    void Cleanup() override {
        // A snapshot: destroying entities changes the group under the walk.
        EntityList<TEntity> entities = Snapshot(group_);
        for (TEntity* entity : entities.List())
            entity->Destroy();
    }

  private:
    engine::ecs::Group<TEntity>& group_;
};

}  // namespace terrarch::ecs::core
