// Volcanoes: a new one becomes immune to fire and lava and roars; every volcano throws a lump of lava
// every 0.3 s of game time.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {
class IEffectService;
}
namespace terrarch::world::tools {
class IParticleEffectService;
}

namespace terrarch::world::settlements {

/// A volcano that gets its Building flag, unless loaded or destroyed: FireImmune, then LavaImmune, then
/// the "Volcano" sound at its position. A loaded volcano keeps its saved effects and stays silent.
class VolcanoCreatedSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    static constexpr const char* kSound = "Volcano";
    using Inject =
        engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, units::IEffectService&>;
    VolcanoCreatedSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory,
                         units::IEffectService& effectService);

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    units::IEffectService& _effectService;
};

/// Every 0.3 s: each volcano of the buildings group plays BallisticLava 2.75 tiles above its tile; the
/// lump lands as lava where the drop particles put it.
class VolcanoEruptionSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 0.3f;
    static constexpr float kLumpHeight = 2.75f;  // tiles above the volcano's tile
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&,
                                      tools::IParticleEffectService&>;
    VolcanoEruptionSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                          tools::IParticleEffectService& particleEffectService)
        : IntervalExecuteSystem(timeProvider, kInterval, "VolcanoEruptionSystem"),
          _gameUtils(gameUtils),
          _particleEffectService(particleEffectService) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    tools::IParticleEffectService& _particleEffectService;
};

}  // namespace terrarch::world::settlements
