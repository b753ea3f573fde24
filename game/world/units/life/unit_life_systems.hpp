// The systems of a unit's life and death: acid damage, regeneration of the fed, death at no health, the
// followers of a dead necromancer, the brains and hunger of the dead, and the animation of moving units.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/life/animation_service.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IMapEntityHolder;
}
namespace terrarch::world::units {

class IDamageService;
class IEffectService;
class IHealthService;

using GameCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::GameEntity>;
using AGameReactiveSystem = ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>;

/// Every second, each unit on the map standing on Acid without AcidImmune takes 2 damage.
class AcidDamageSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 1.0f;
    static constexpr std::int32_t kDamage = 2;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&,
                                      map::IMapEntityHolder&, IEffectService&, IDamageService&>;
    AcidDamageSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                     map::IMapEntityHolder& mapEntityHolder, IEffectService& effectService,
                     IDamageService& damageService)
        : IntervalExecuteSystem(timeProvider, kInterval, "AcidDamageSystem"),
          _gameUtils(gameUtils),
          _mapEntityHolder(mapEntityHolder),
          _effectService(effectService),
          _damageService(damageService) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    map::IMapEntityHolder& _mapEntityHolder;
    IEffectService& _effectService;
    IDamageService& _damageService;
};

/// Every 3 seconds, each unit on the map fed to 70 % of its MaxHunger or more, below its MaxHealth and
/// not lately damaged (no Regeneration cooldown) gains 1 health. A unit without a positive MaxHunger or
/// MaxHealth is skipped.
class FedRegenerationSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 3.0f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&,
                                      settlements::ICooldownService&, IHealthService&>;
    FedRegenerationSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                          settlements::ICooldownService& cooldownService, IHealthService& healthService)
        : IntervalExecuteSystem(timeProvider, kInterval, "FedRegenerationSystem"),
          _gameUtils(gameUtils),
          _cooldownService(cooldownService),
          _healthService(healthService) {}

    /// Fed enough to heal: Hunger / MaxHunger is at least 0.7, compared exactly; false without a positive
    /// MaxHunger.
    static bool IsFed(const ecs::generated::GameEntity& unit);

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    settlements::ICooldownService& _cooldownService;
    IHealthService& _healthService;
};

/// A live unit whose Health drops below 1 becomes Dead and plays its end.
class LowUnitHealthSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, settlements::IDestroyingVisualizeService&>;
    LowUnitHealthSystem(GameCollectorFactory& collectorFactory,
                        settlements::IDestroyingVisualizeService& destroyingVisualizeService)
        : AReactiveSystemWithPool(collectorFactory, &LowUnitHealthSystem::GetTrigger),
          _destroyingVisualizeService(destroyingVisualizeService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// A dead necromancer takes every entity it owns with it.
class DeathChiefSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::IGameUtils&,
                                      settlements::IDestroyingVisualizeService&>;
    DeathChiefSystem(GameCollectorFactory& collectorFactory, ecs::core::IGameUtils& gameUtils,
                     settlements::IDestroyingVisualizeService& destroyingVisualizeService)
        : AReactiveSystemWithPool(collectorFactory, &DeathChiefSystem::GetTrigger),
          _gameUtils(gameUtils),
          _destroyingVisualizeService(destroyingVisualizeService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// A dead entity's brain stops.
class DisableAiFromDeadSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&>;
    explicit DisableAiFromDeadSystem(GameCollectorFactory& collectorFactory)
        : AReactiveSystemWithPool(collectorFactory, &DisableAiFromDeadSystem::GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;
};

/// A dead unit stops starving: its Hunger effect goes.
class RemoveHungerEffectFromDeadSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, IEffectService&>;
    RemoveHungerEffectFromDeadSystem(GameCollectorFactory& collectorFactory, IEffectService& effectService)
        : AReactiveSystemWithPool(collectorFactory, &RemoveHungerEffectFromDeadSystem::GetTrigger),
          _effectService(effectService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IEffectService& _effectService;
};

/// Every frame, each live entity with a Path gets the animation of its task again.
class UpdateMovingAnimationSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IAnimationService&>;
    UpdateMovingAnimationSystem(ecs::core::IGameUtils& gameUtils, IAnimationService& animationService)
        : _gameUtils(gameUtils), _animationService(animationService) {}
    void Update() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    IAnimationService& _animationService;
};

}  // namespace terrarch::world::units
