// The eight systems that keep the units' AI and surroundings consistent from frame to frame: hunger for
// new units, fire under a unit's feet, movement flags after a target change, vision and tile reactions
// after a move, the animation after a task change, the settlement bot's step, and the clean-up after a
// unit's death. Bound in the Normal group but the dead-unit system, which is bound in Low.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class ITimeProvider;
}
namespace terrarch::world::map {
class IMapEntityHolder;
class IVisionService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class ICooldownService;
class ISettlementBotContextsHolder;
class ISettlementBotExecutor;
}  // namespace terrarch::world::settlements

namespace terrarch::world::units {

class IAnimationService;
class IEffectService;
class IUnitDeathStrategy;
class IUnitStateService;

using GameCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::GameEntity>;
using AGameReactiveSystem = ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>;

/// Every new unit that can starve (a MaxHunger above 0) gets the Hunger effect.
class AddHungerEffectUnitSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, IEffectService&>;
    AddHungerEffectUnitSystem(GameCollectorFactory& collectorFactory, IEffectService& effects)
        : AReactiveSystemWithPool(collectorFactory, &AddHungerEffectUnitSystem::GetTrigger), effects_(effects) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IEffectService& effects_;
};

/// After a target change, drops the moving flag of the other kind of target, so that the movement
/// systems head for the new one afresh: a tile target clears MovingToGameEntity, an entity target
/// MovingToTile, a settlement target neither, and a target removed since both.
class MovingFlagsCleanSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&>;
    explicit MovingFlagsCleanSystem(GameCollectorFactory& collectorFactory)
        : AReactiveSystemWithPool(collectorFactory, &MovingFlagsCleanSystem::GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;
};

/// Runs the settlement bot once a frame over every settlement's context.
class SettlementBotSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<settlements::ISettlementBotExecutor&, settlements::ISettlementBotContextsHolder&>;
    SettlementBotSystem(settlements::ISettlementBotExecutor& executor,
                        settlements::ISettlementBotContextsHolder& contexts)
        : executor_(executor), contexts_(contexts) {}
    void Update() override;

  private:
    settlements::ISettlementBotExecutor& executor_;
    settlements::ISettlementBotContextsHolder& contexts_;
};

/// A unit that steps onto a burning tile catches fire (once: a burning unit gets no second effect). A
/// tile that catches fire under a unit standing still does not set it alight here.
class UnitBurningSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, map::IMapEntityHolder&, IEffectService&>;
    UnitBurningSystem(GameCollectorFactory& collectorFactory, map::IMapEntityHolder& tiles, IEffectService& effects)
        : AReactiveSystemWithPool(collectorFactory, &UnitBurningSystem::GetTrigger), tiles_(tiles), effects_(effects) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    map::IMapEntityHolder& tiles_;
    IEffectService& effects_;
};

/// A thinking unit's animation follows its task; swimming, dead and stopped units keep theirs.
class UnitChangeTaskSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, IAnimationService&>;
    UnitChangeTaskSystem(GameCollectorFactory& collectorFactory, IAnimationService& animations)
        : AReactiveSystemWithPool(collectorFactory, &UnitChangeTaskSystem::GetTrigger), animations_(animations) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IAnimationService& animations_;
};

/// The clean-up after a unit's death, in this order: the targets naming it are dropped (but those of
/// units eating from it), its task becomes None, its movement stops (Path too), its own target goes, its
/// cooldowns are forgotten, then every death strategy of its object type runs, in list order.
class UnitDeadSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::IGameUtils&, settlements::ICooldownService&,
                                      std::vector<IUnitDeathStrategy*>>;
    UnitDeadSystem(GameCollectorFactory& collectorFactory, ecs::core::IGameUtils& gameUtils,
                   settlements::ICooldownService& cooldowns, std::vector<IUnitDeathStrategy*> deathStrategies)
        : AReactiveSystemWithPool(collectorFactory, &UnitDeadSystem::GetTrigger),
          gameUtils_(gameUtils),
          cooldowns_(cooldowns),
          deathStrategies_(std::move(deathStrategies)) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    void DropTargetsNaming(ecs::generated::GameEntity& dead);

    ecs::core::IGameUtils& gameUtils_;
    settlements::ICooldownService& cooldowns_;
    std::vector<IUnitDeathStrategy*> deathStrategies_;
};

/// A unit that reached another tile meets what that tile does to it (the unit state service).
class UnitUpdateMapPositionSystem final : public AGameReactiveSystem {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, IUnitStateService&>;
    UnitUpdateMapPositionSystem(GameCollectorFactory& collectorFactory, IUnitStateService& unitState)
        : AReactiveSystemWithPool(collectorFactory, &UnitUpdateMapPositionSystem::GetTrigger), unitState_(unitState) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IUnitStateService& unitState_;
};

/// At its interval, a vision refresh for every unit with vision: a unit's sight is otherwise read again only
/// when it steps onto another tile, so one that stands still (stopped, idle, waiting for work) would never
/// notice a unit, plant or building that came into its sight after its last step.
class UnitVisionSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 0.5f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&, map::IVisionService&>;
    UnitVisionSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                     map::IVisionService& vision)
        : IntervalExecuteSystem(timeProvider, kInterval, "UnitVisionSystem"), gameUtils_(gameUtils), vision_(vision) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    map::IVisionService& vision_;
};

/// Serves the frame's queued vision refreshes.
class UpdateVisionSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<map::IVisionService&>;
    explicit UpdateVisionSystem(map::IVisionService& vision) : vision_(vision) {}
    void Update() override;

  private:
    map::IVisionService& vision_;
};

}  // namespace terrarch::world::units
