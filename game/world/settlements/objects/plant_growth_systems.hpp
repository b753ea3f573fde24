// Plant growth, the sprite of a plant's level, and the animation of a plant being harvested.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class IPlantPrefabsDatabase;
class IPlantsParametersDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core

namespace terrarch::world::settlements {

/// Every 0.5 s of game time: a growing plant first met records the time; later it rises one level once
/// strictly more than its level-change time has passed, and stops growing at its maximum level.
class GrowSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float UPDATE_INTERVAL = 0.5f;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const ecs::core::ITimeProvider&,
                                      const data::IPlantsParametersDatabase&>;
    GrowSystem(ecs::core::IGameUtils& gameUtils, const ecs::core::ITimeProvider& timeProvider,
               const data::IPlantsParametersDatabase& plantsParametersDatabase)
        : IntervalExecuteSystem(timeProvider, UPDATE_INTERVAL, "GrowSystem"),
          _gameUtils(gameUtils),
          _timeProvider(timeProvider),
          _plantsParametersDatabase(plantsParametersDatabase) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    const ecs::core::ITimeProvider& _timeProvider;
    const data::IPlantsParametersDatabase& _plantsParametersDatabase;
};

/// A plant whose level was set shows a sprite of that level: the variant it holds while the level has
/// that many, else a new random one. A level without sprites is a configuration error.
class PlantUpgradeSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      const data::IPlantPrefabsDatabase&, const ecs::core::IRandomProvider&,
                                      const core::PixelSpriteCatalogue&>;
    PlantUpgradeSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                       const data::IPlantPrefabsDatabase& plantPrefabsDatabase,
                       const ecs::core::IRandomProvider& randomProvider, const core::PixelSpriteCatalogue& sprites)
        : AReactiveSystemWithPool(collectorFactory, &GetTrigger),
          _plantPrefabsDatabase(plantPrefabsDatabase),
          _randomProvider(randomProvider),
          _sprites(sprites) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    const data::IPlantPrefabsDatabase& _plantPrefabsDatabase;
    const ecs::core::IRandomProvider& _randomProvider;
    const core::PixelSpriteCatalogue& _sprites;
};

/// A harvested plant (Interacted) that is not on its way out plays "PlantInteract"; the flag goes.
class InteractedAnimationSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&>;
    explicit InteractedAnimationSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory)
        : AReactiveSystemWithPool(collectorFactory, &GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;
};

}  // namespace terrarch::world::settlements
