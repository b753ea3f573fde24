// The Game-context systems that keep objects tidy during their life and at their end: health that ran out,
// the tile that follows a moving object, tiles and effects a destroyed object held, the one-frame Damaged.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"

namespace terrarch::world::map {
class IMapEntityHolder;
}

namespace terrarch::world::settlements {

class IDestroyingVisualizeService;

using GameReactiveSystem = ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>;
using GameCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::GameEntity>;

/// A building or plant whose health fell below 1 plays its destroy animation, once.
class LowBuildingOrPlantHealthSystem final : public GameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, IDestroyingVisualizeService&>;
    LowBuildingOrPlantHealthSystem(GameCollectorFactory& collectorFactory,
                                   IDestroyingVisualizeService& destroyingVisualizeService)
        : GameReactiveSystem(collectorFactory, &GetTrigger), _destroyingVisualizeService(destroyingVisualizeService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// MapPosition follows Position: each coordinate to the nearest integer, halves away from zero, then
/// clamped into the map's rectangle.
class RecalculateMapPositionSystem final : public GameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, map::IMapEntityHolder&>;
    RecalculateMapPositionSystem(GameCollectorFactory& collectorFactory, map::IMapEntityHolder& mapEntityHolder)
        : GameReactiveSystem(collectorFactory, &GetTrigger), _mapEntityHolder(mapEntityHolder) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    map::IMapEntityHolder& _mapEntityHolder;
};

/// A destroyed plant or building frees every tile whose occupant it is.
class ReleaseTilesSystem final : public GameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, map::IMapEntityHolder&>;
    ReleaseTilesSystem(GameCollectorFactory& collectorFactory, map::IMapEntityHolder& mapEntityHolder)
        : GameReactiveSystem(collectorFactory, &GetTrigger), _mapEntityHolder(mapEntityHolder) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    map::IMapEntityHolder& _mapEntityHolder;
};

/// Every effect owned by a destroyed object is flagged destroyed.
class RemoveEffectsSystem final : public GameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::IEffectUtils&>;
    RemoveEffectsSystem(GameCollectorFactory& collectorFactory, ecs::core::IEffectUtils& effectUtils)
        : GameReactiveSystem(collectorFactory, &GetTrigger), _effectUtils(effectUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::IEffectUtils& _effectUtils;
};

/// Clears Damaged in the cleanup phase: the flag lives from the hit to the end of that frame's late phase.
class RemoveDamagedSystem final : public engine::ecs::ICleanupSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit RemoveDamagedSystem(ecs::core::IGameUtils& gameUtils) : _gameUtils(gameUtils) {}
    void Cleanup() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
};

}  // namespace terrarch::world::settlements
